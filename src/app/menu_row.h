// The rows a window's menu is made of, for every window: the Windows layer
// builds the menu bar and the accelerators from them, the window's
// MenuCommand runs them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/ports/menu.h"

namespace celdana {

// A key combination that runs a menu command.
struct Shortcut {
    std::uint16_t key = 0;  // virtual-key code; 0 for none
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// The shortcuts of the menu tables.
namespace shortcut_keys {
constexpr Shortcut Ctrl(std::uint16_t key) { return {key, true, false}; }
constexpr Shortcut CtrlShift(std::uint16_t key) { return {key, true, true}; }
constexpr Shortcut Alone(std::uint16_t key) { return {key, false, false}; }
constexpr Shortcut Alt(std::uint16_t key) { return {key, false, false, true}; }
}  // namespace shortcut_keys

// "Ctrl+Mayús+G" style text of a shortcut, as shown beside the caption.
std::string ShortcutText(const Shortcut& shortcut);

// A caption marks its access key, the letter that chooses it with Alt or
// inside its open menu, with "&" before it ("&Archivo" is Alt+A); "&&"
// stands for a "&" of the text. Captions carry their marks wherever they
// are set; this is the caption as it is shown and as a screen reader says it.
std::string CaptionText(std::string_view caption);
// The caption's access key in capitals ('A' for "&Archivo"); '\0' when it
// has none.
char AccessKey(std::string_view caption);

// One row of a window's menu table (parents before children, in display
// order); rows name the fields they set (designated initialisers) and leave
// the others at these defaults. Of two rows with the same shortcut the first
// one gets the keys.
template <typename Form>
struct MenuRow {
    int id = 0;
    int parent = 0;            // 0 for the menu bar's own popups
    const char* caption = "";  // Windows-1252, with its access key marked: "&Guardar"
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
