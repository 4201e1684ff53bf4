#pragma once
#include <string>

namespace celdana {

// The system shell: opens a program, document or address (Windows-1252) with
// the default verb, with the main window as owner.
class Shell {
public:
    virtual ~Shell() = default;
    // True when the shell reported success.
    virtual bool Open(const std::string& target, const std::string& parameters) = 0;
};

}  // namespace celdana
