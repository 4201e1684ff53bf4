// A fake of the system's printers: the ones listed, and each job sent.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app_error.h"
#include "app/ports/printers.h"

namespace celdana {

class FakePrinters : public Printers {
public:
    struct Job {
        std::string printer;
        std::string document;
        std::string bytes;
        bool operator==(const Job&) const = default;
    };

    std::vector<std::string> List() override {
        ++listed;
        if (listError) throw AppError(*listError);
        return printers;
    }
    std::optional<std::string> SendRaw(const std::string& printer, const std::string& document,
                                       std::string_view bytes) override {
        jobs.push_back({printer, document, std::string(bytes)});
        if (const auto it = refusals.find(printer); it != refusals.end()) return it->second;
        return std::nullopt;
    }

    std::vector<std::string> printers;
    std::optional<std::string> listError;         // List raises it
    std::map<std::string, std::string> refusals;  // printer -> the system's reason
    std::vector<Job> jobs;                        // every job sent, taken or not
    int listed = 0;
};

}  // namespace celdana
