#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace celdana {

// The printers the system knows, local and network, and jobs sent to them
// through the system's spooler. Printer names are Windows-1252, as the
// program's other texts (a character outside it shows as "?").
class Printers {
public:
    virtual ~Printers() = default;
    // The names of the system's printers, in the system's order. Raises
    // AppError with the system's message when it cannot list them.
    virtual std::vector<std::string> List() = 0;
    // Sends the bytes as one job of the data type "RAW", which the printer
    // takes as they are (no driver turns them into print), named `document`
    // in the printer's queue. Nothing when the spooler took the whole job;
    // otherwise the system's reason, in its words.
    virtual std::optional<std::string> SendRaw(const std::string& printer, const std::string& document,
                                               std::string_view bytes) = 0;
};

}  // namespace celdana
