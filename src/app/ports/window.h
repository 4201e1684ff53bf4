#pragma once
#include <string>

namespace celdana {

// The top-level window of a form.
class Window {
public:
    virtual ~Window() = default;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Close() = 0;  // asks to close, as the system's close command does
};

}  // namespace celdana
