/*
 * Turns a menu row's shortcut and marked caption into the text shown to the user and the letter
 * that chooses it.
 */
#include "app/menu_row.h"

#include "app/keys.h"
#include "core/text/ansi_case.h"
#include "core/text/cp1252_literal.h"

namespace celdana {
namespace {

std::string KeyName(std::uint16_t key) {
    if (key >= vk::F1 && key < vk::F1 + 24) return "F" + std::to_string(key - vk::F1 + 1);
    // Letters and digits have virtual-key codes equal to their ASCII characters, so 'G' gives "G".
    return std::string(1, static_cast<char>(key));
}

}  // namespace

std::string ShortcutText(const Shortcut& shortcut) {
    if (shortcut.key == 0) return {};
    std::string text;
    if (shortcut.ctrl) text += "Ctrl+";
    if (shortcut.shift) text += "Mayús+"_cp1252;
    if (shortcut.alt) text += "Alt+";
    return text + KeyName(shortcut.key);
}

std::string CaptionText(std::string_view caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and keeps what follows it; a final "&" marks nothing and stays.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

char AccessKey(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // The unsigned index keeps accented Windows-1252 bytes from becoming negative.
        if (caption[i + 1] != '&')
            return static_cast<char>(kMayusculasAnsi[static_cast<unsigned char>(caption[i + 1])]);
        ++i;  // "&&": a "&" of the text
    }
    return '\0';
}

}  // namespace celdana
