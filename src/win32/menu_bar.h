// A window's menu bar and accelerator table built from the rows of a menu
// table (parents before children, in display order).
#pragma once
#include <windows.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "win32/check.h"
#include "win32/encoding.h"

namespace celdana::win32 {

struct MenuBar {
    HMENU bar = nullptr;
    HACCEL accelerators = nullptr;
    std::map<int, std::string> shortcutTexts;  // by command id, as shown after the caption
};

// Rows have id, parent (0 for the bar's own popups), caption, shortcut and
// startsEnabled, and may have startsChecked. Of two rows with the same keys
// the first one gets them.
template <typename Row>
MenuBar BuildMenuBar(std::span<const Row> rows) {
    MenuBar menu;
    menu.bar = Check(CreateMenu(), "CreateMenu");
    std::map<int, HMENU> popups;
    std::vector<ACCEL> accels;
    for (const Row& row : rows) {
        HMENU parent = row.parent == 0 ? menu.bar : popups.at(row.parent);
        const bool isPopup =
            std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.parent == row.id; });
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
            if constexpr (requires { row.startsChecked; })
                if (row.startsChecked) flags |= MF_CHECKED;
            if (!row.startsEnabled) flags |= MF_GRAYED;
            Check(AppendMenuW(parent, flags, static_cast<UINT_PTR>(row.id), text.c_str()), "AppendMenuW");
        }
        menu.shortcutTexts[row.id] = keys;
        if (row.shortcut.key != 0) {
            BYTE virt = FVIRTKEY;
            if (row.shortcut.ctrl) virt |= FCONTROL;
            if (row.shortcut.shift) virt |= FSHIFT;
            accels.push_back(ACCEL{virt, row.shortcut.key, static_cast<WORD>(row.id)});
        }
    }
    menu.accelerators = Check(CreateAcceleratorTableW(accels.data(), static_cast<int>(accels.size())),
                              "CreateAcceleratorTableW");
    return menu;
}

}  // namespace celdana::win32
