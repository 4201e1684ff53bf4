// The Windows side of the small ports the moving-text window uses.
#pragma once
#include <windows.h>

#include "app/ports/choice_dialog.h"
#include "app/ports/clipboard.h"
#include "app/ports/font_list.h"
#include "app/ports/text_measure.h"

namespace celdana::win32 {

// GetTextExtentPoint32 on the screen, in the font at a window's monitor density.
class GdiTextMeasure : public TextMeasure {
public:
    explicit GdiTextMeasure(HWND window) : window_(window) {}
    TextExtent Measure(const std::string& fontName, int fontSize, const std::string& text) override;

private:
    HWND window_;
};

// The screen font faces, each once, in alphabetical order.
class SystemFontList : public FontList {
public:
    std::vector<std::string> Fonts() const override;
};

// The clipboard's Unicode text as Windows-1252.
class WinClipboard : public Clipboard {
public:
    explicit WinClipboard(HWND owner) : owner_(owner) {}
    std::string Text() const override;

private:
    HWND owner_;
};

// The input and choice dialog, built at run time as an in-memory dialog
// template laid out in dialog units, modal to its owner.
class RunTimeChoiceDialog : public ChoiceDialog {
public:
    RunTimeChoiceDialog(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}
    std::optional<std::string> Show(const std::string& caption, const std::string& prompt,
                                    const DescripcionDeDialogo& description) override;

private:
    HINSTANCE instance_;
    HWND owner_;
};

}  // namespace celdana::win32
