#pragma once
#include <string>

namespace celdana {

// The size a top-level window has when it is not maximised, in pixels of the
// 96-pixels-per-inch layout, and whether it is maximised.
struct WindowPlacement {
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The top-level window of a form.
class Window {
public:
    virtual ~Window() = default;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Close() = 0;  // asks to close, as the system's close command does
    virtual WindowPlacement Placement() const = 0;
    // Before the window is first shown: the size it opens with, centred on
    // the screen, and whether it opens maximised.
    virtual void SetPlacement(const WindowPlacement& placement) = 0;
    // Shows the window now, as it opens, if it is not shown yet.
    virtual void Show() = 0;
};

}  // namespace celdana
