#pragma once
#include <stdexcept>
#include <string>

namespace celdana {

// A failure the program reports to the user through the standard error
// report: its own Spanish messages, or the system's message for file errors.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace celdana
