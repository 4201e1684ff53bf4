// The rows a window's menu is made of, for every window: the Windows layer
// builds the menu bar and the accelerators from them, the window's
// MenuCommand runs them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "app/ports/menu.h"

namespace celdana {

// A key combination that runs a menu command.
struct Shortcut {
    std::uint16_t key = 0;  // virtual-key code; 0 for none
    bool ctrl = false;
    bool shift = false;
};

// The shortcuts of the menu tables.
namespace shortcut_keys {
constexpr Shortcut Ctrl(std::uint16_t key) { return {key, true, false}; }
constexpr Shortcut CtrlShift(std::uint16_t key) { return {key, true, true}; }
constexpr Shortcut Alone(std::uint16_t key) { return {key, false, false}; }
}  // namespace shortcut_keys

// "Ctrl+Mayús+G" style text of a shortcut, as shown beside the caption.
std::string ShortcutText(const Shortcut& shortcut);

// One row of a window's menu table (parents before children, in display
// order); rows name the fields they set (designated initialisers) and leave
// the others at these defaults. Of two rows with the same shortcut the first
// one gets the keys.
template <typename Form>
struct MenuRow {
    int id = 0;
    int parent = 0;            // 0 for the menu bar's own popups
    const char* caption = "";  // Windows-1252
    Shortcut shortcut{};
    void (Form::*handler)() = nullptr;  // nullptr for popups and items without one
    bool autoCheck = false;             // checks and unchecks itself before its handler runs
    bool startsChecked = false;
    bool startsEnabled = true;
    bool startsVisible = true;
};

// A command chosen by menu or shortcut: a disabled item does nothing; a
// self-checking item toggles, then the row's handler runs.
template <typename Form>
void RunMenuCommand(std::span<const MenuRow<Form>> rows, Menu& menu, Form& form, int id) {
    const auto row = std::ranges::find(rows, id, &MenuRow<Form>::id);
    if (row == rows.end()) return;
    MenuItem& item = menu.Item(id);
    if (!item.Enabled()) return;
    if (row->autoCheck) item.SetChecked(!item.Checked());
    if (row->handler) (form.*(row->handler))();
}

}  // namespace celdana
