// Dialogs built at run time: an in-memory template laid out in dialog units
// (4 per average character width, 8 per character height) in the shell's
// dialog font, shown with DialogBoxIndirectParamW.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace celdana::win32 {

// The atoms of the standard control classes in a dialog template.
constexpr WORD kDialogButton = 0x0080, kDialogEdit = 0x0081, kDialogStatic = 0x0082, kDialogListBox = 0x0083;

// An in-memory dialog template: DLGTEMPLATE, then DLGITEMTEMPLATEs, each
// followed by its class, title and creation data, DWORD-aligned.
class DialogTemplate {
public:
    DialogTemplate(short width, short height, DWORD style, const std::wstring& title) {
        Dword(style);
        Dword(0);  // extended style
        countAt_ = words_.size();
        Word(0);           // number of items, filled in by Add
        Word(0), Word(0);  // x, y: centred by DS_CENTER
        Word(static_cast<WORD>(width));
        Word(static_cast<WORD>(height));
        Word(0);  // no menu
        Word(0);  // the standard dialog class
        String(title);
        Word(8);  // DS_SETFONT: point size and face
        String(L"MS Shell Dlg");
    }

    void Add(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom, const wchar_t* className,
             const std::wstring& text) {
        if (words_.size() % 2) Word(0);  // DWORD alignment
        Dword(style | WS_CHILD);
        Dword(0);
        Word(static_cast<WORD>(x)), Word(static_cast<WORD>(y)), Word(static_cast<WORD>(cx)),
            Word(static_cast<WORD>(cy));
        Word(id);
        if (className) {
            String(className);
        } else {
            Word(0xFFFF);
            Word(atom);
        }
        String(text);
        Word(0);  // no creation data
        ++words_[countAt_];
    }

    const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Word(WORD w) { words_.push_back(w); }
    void Dword(DWORD d) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void String(const std::wstring& s) {
        for (const wchar_t c : s) Word(static_cast<WORD>(c));
        Word(0);
    }

    std::vector<WORD> words_;
    std::size_t countAt_ = 0;
};

}  // namespace celdana::win32
