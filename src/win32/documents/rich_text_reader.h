#pragma once
#include <windows.h>

#include <functional>
#include <utility>

#include "app/ports/rich_text.h"

namespace celdana::win32 {

// RTF read through a hidden rich-text control (EditorRTF): the control
// parses the document, its plain text is taken back with CR LF breaks.
// The control is asked for when the first document needs it.
class RichEditReader : public RichTextReader {
public:
    explicit RichEditReader(std::function<HWND()> richEdit) : richEdit_(std::move(richEdit)) {}
    explicit RichEditReader(HWND richEdit) : richEdit_([richEdit] { return richEdit; }) {}
    std::string PlainTextOfRtf(const std::string& rtf) override;

private:
    std::function<HWND()> richEdit_;
};

}  // namespace celdana::win32
