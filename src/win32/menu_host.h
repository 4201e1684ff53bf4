// A window's menu bar and accelerator table, built from the rows of its menu
// table (parents before children, in display order), and the menu port over
// them.
#pragma once
#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/menu_row.h"
#include "win32/check.h"
#include "win32/documents/encoding.h"
#include "win32/win_ports.h"

namespace celdana::win32 {

class MenuHost {
public:
    template <typename Form>
    MenuHost(HWND window, std::span<const MenuRow<Form>> rows);
    ~MenuHost() {
        if (accelerators_) DestroyAcceleratorTable(accelerators_);
    }
    MenuHost(const MenuHost&) = delete;
    MenuHost& operator=(const MenuHost&) = delete;

    WinMenu& Menu() { return *menu_; }
    HACCEL Accelerators() const { return accelerators_; }

    // The command of a WM_COMMAND sent by a menu item or an accelerator;
    // nothing for a control's notification.
    static std::optional<int> CommandOf(WPARAM wp, LPARAM lp) {
        if (lp != 0) return std::nullopt;
        return LOWORD(wp);
    }

private:
    HACCEL accelerators_ = nullptr;
    std::unique_ptr<WinMenu> menu_;
};

template <typename Form>
MenuHost::MenuHost(HWND window, std::span<const MenuRow<Form>> rows) {
    HMENU bar = Check(CreateMenu(), "CreateMenu");
    std::map<int, HMENU> popups;
    std::map<int, std::string> shortcutTexts;
    std::vector<ACCEL> accels;
    for (const MenuRow<Form>& row : rows) {
        HMENU parent = row.parent == 0 ? bar : popups.at(row.parent);
        const bool isPopup =
            std::ranges::any_of(rows, [&](const MenuRow<Form>& r) { return r.parent == row.id; });
        const std::string keys = ShortcutText(row.shortcut);
        const std::wstring text =
            ToWide(keys.empty() ? std::string(row.caption) : row.caption + ("\t" + keys));
        if (isPopup) {
            HMENU popup = Check(CreatePopupMenu(), "CreatePopupMenu");
            popups[row.id] = popup;
            Check(AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), text.c_str()),
                  "AppendMenuW");
            // Popups are addressed by id too, so that their state can be set.
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_ID;
            info.wID = static_cast<UINT>(row.id);
            Check(SetMenuItemInfoW(parent, GetMenuItemCount(parent) - 1, TRUE, &info), "SetMenuItemInfoW");
        } else {
            UINT flags = MF_STRING;
            if (row.startsChecked) flags |= MF_CHECKED;
            if (!row.startsEnabled) flags |= MF_GRAYED;
            Check(AppendMenuW(parent, flags, static_cast<UINT_PTR>(row.id), text.c_str()), "AppendMenuW");
        }
        shortcutTexts[row.id] = keys;
        // Of two rows with the same keys the first one gets them.
        if (row.shortcut.key != 0) {
            BYTE virt = FVIRTKEY;
            if (row.shortcut.ctrl) virt |= FCONTROL;
            if (row.shortcut.shift) virt |= FSHIFT;
            if (row.shortcut.alt) virt |= FALT;
            accels.push_back(ACCEL{virt, row.shortcut.key, static_cast<WORD>(row.id)});
        }
    }
    accelerators_ = Check(CreateAcceleratorTableW(accels.data(), static_cast<int>(accels.size())),
                          "CreateAcceleratorTableW");
    Check(SetMenu(window, bar), "SetMenu");
    menu_ = std::make_unique<WinMenu>(bar, std::move(shortcutTexts));
    for (const MenuRow<Form>& row : rows)
        if (!row.startsVisible) menu_->Item(row.id).SetVisible(false);
}

}  // namespace celdana::win32
