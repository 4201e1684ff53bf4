#include "app/menu_row.h"

#include "app/keys.h"
#include "core/cp1252_literal.h"

namespace celdana {
namespace {

std::string KeyName(std::uint16_t key) {
    if (key >= vk::F1 && key < vk::F1 + 24) return "F" + std::to_string(key - vk::F1 + 1);
    return std::string(1, static_cast<char>(key));
}

}  // namespace

std::string ShortcutText(const Shortcut& shortcut) {
    if (shortcut.key == 0) return {};
    std::string text;
    if (shortcut.ctrl) text += "Ctrl+";
    if (shortcut.shift) text += "Mayús+"_cp1252;
    return text + KeyName(shortcut.key);
}

}  // namespace celdana
