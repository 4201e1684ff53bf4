#pragma once
#include <windows.h>

#include "app/ports/rich_text.h"

namespace celdana::win32 {

// RTF read through a hidden rich-text control (EditorRTF): the control
// parses the document, its plain text is taken back with CR LF breaks.
class RichEditReader : public RichTextReader {
public:
    explicit RichEditReader(HWND richEdit) : richEdit_(richEdit) {}
    std::string PlainTextOfRtf(const std::string& rtf) override;

private:
    HWND richEdit_;
};

}  // namespace celdana::win32
