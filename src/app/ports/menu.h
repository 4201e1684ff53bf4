#pragma once
#include <string>

namespace celdana {

// State of one menu item as shown on screen.
class MenuItem {
public:
    virtual ~MenuItem() = default;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

// The menu items of a window, by the command id of the menu table.
class Menu {
public:
    virtual ~Menu() = default;
    virtual MenuItem& Item(int id) = 0;
};

}  // namespace celdana
