// The dialog "Ortografía": the misspelt word, its sentence, the suggestions
// and what to do with the word. Built at run time from an in-memory
// template, modal to the main window, like the program's other dialogs.
#pragma once
#include <windows.h>

#include "app/ports/spell_checker.h"

namespace celdana::win32 {

class WinSpellingDialog : public SpellingDialog {
public:
    WinSpellingDialog(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}
    RespuestaOrtografica Ask(const PreguntaOrtografica& pregunta) override;

private:
    HINSTANCE instance_;
    HWND owner_;
};

// The form of a UTF-8 path the C library's fopen opens: the short name of
// an existing file whose long name the ANSI code page cannot hold.
std::string PathForLibrary(const std::string& utf8);

}  // namespace celdana::win32
