#pragma once
#include <deque>
#include <string>
#include <vector>

#include "app/ports/pdf_reader.h"

namespace celdana {

// Answers each reading with the next prepared result (the last one again
// when they run out); remembers the passwords it was given.
class FakePdfReader : public PdfReader {
public:
    LecturaPdf Read(const std::string& bytes, const std::string& clave, const LimitesPdf&) override {
        read.push_back(bytes);
        passwords.push_back(clave);
        if (answers.empty()) return {};
        LecturaPdf r = answers.front();
        if (answers.size() > 1) answers.pop_front();
        return r;
    }
    std::deque<LecturaPdf> answers;
    std::vector<std::string> read;
    std::vector<std::string> passwords;
};

}  // namespace celdana
