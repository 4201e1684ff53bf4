/*
 * Keeps one find and one replace dialog, each with its own FINDREPLACEW and text buffers, and
 * turns their messages into the owner's events. The system dialogs are modeless and keep using
 * those structures after Show returns, so this object must outlive them. Button presses come back
 * through HandleMessage, which saves the options and then calls the event; a closing dialog only
 * clears its window handle, and its texts stay for the next Show.
 */
#include "win32/dialogs/find_dialogs.h"

#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>

#include "app/app_error.h"
#include "core/text/cp1252_literal.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

// Copies text into a fixed dialog buffer, cut to fit.
void Store(wchar_t* buffer, WORD length, const std::string& text) {
    const std::wstring wide = ToWide(text);
    // One place is kept for the terminator: a buffer of 512 takes at most 511 characters.
    const std::size_t n = std::min<std::size_t>(wide.size(), length - 1u);
    std::copy_n(wide.data(), n, buffer);
    buffer[n] = L'\0';
}

}  // namespace

WinFindDialogs::WinFindDialogs(HWND owner, Events events) : owner_(owner), events_(std::move(events)) {
    for (Dialog* d : {&find_, &replace_}) {
        d->fr.lStructSize = sizeof d->fr;
        d->fr.hwndOwner = owner_;
        d->fr.lpstrFindWhat = d->findWhat;
        d->fr.wFindWhatLen = kBufferLength;
        d->fr.Flags = FR_DOWN;
    }
    replace_.fr.lpstrReplaceWith = replace_.replaceWith;
    replace_.fr.wReplaceWithLen = kBufferLength;
}

WinFindDialogs::~WinFindDialogs() {
    // Windows destroys owned windows along with their owner, so a stored handle may already be
    // dead here.
    for (Dialog* d : {&find_, &replace_})
        if (d->hwnd && IsWindow(d->hwnd)) DestroyWindow(d->hwnd);
}

UINT WinFindDialogs::Message() {
    static const UINT message = RegisterWindowMessageW(FINDMSGSTRINGW);
    return message;
}

void WinFindDialogs::Show(FindDialogKind kind) {
    Dialog& d = Of(kind);
    // An open dialog is brought forward instead of created again, because its structure is in use.
    if (d.hwnd && IsWindow(d.hwnd)) {
        ShowWindow(d.hwnd, SW_SHOW);
        SetActiveWindow(d.hwnd);
        return;
    }
    // The user's choices of the last press stay: closing the dialog has
    // cleared them from its flags.
    d.fr.Flags = d.options;
    d.hwnd = kind == FindDialogKind::Find ? FindTextW(&d.fr) : ReplaceTextW(&d.fr);
    if (!d.hwnd) {
        const DWORD error = CommDlgExtendedError();
        throw AppError("No se pudo abrir el diálogo de búsqueda (error "_cp1252 + std::to_string(error) + ")");
    }
}

std::string WinFindDialogs::SearchText(FindDialogKind kind) const { return FromWide(Of(kind).findWhat); }

void WinFindDialogs::SetSearchText(FindDialogKind kind, const std::string& text) {
    Dialog& d = Of(kind);
    Store(d.findWhat, kBufferLength, text);
    // An open dialog does not watch the buffer, so its edit control is updated as well.
    if (d.hwnd) SetDlgItemTextW(d.hwnd, edt1, d.findWhat);
}

std::string WinFindDialogs::ReplacementText() const { return FromWide(replace_.replaceWith); }

void WinFindDialogs::SetReplacementText(const std::string& text) {
    Store(replace_.replaceWith, kBufferLength, text);
    if (replace_.hwnd) SetDlgItemTextW(replace_.hwnd, edt2, replace_.replaceWith);
}

FindDialogOptions WinFindDialogs::Options(FindDialogKind kind) const {
    const DWORD flags = Of(kind).fr.Flags;
    // The replace dialog has no direction buttons: it always searches down.
    return {kind == FindDialogKind::Replace || (flags & FR_DOWN) != 0, (flags & FR_MATCHCASE) != 0,
            (flags & FR_WHOLEWORD) != 0};
}

void WinFindDialogs::HandleMessage(LPARAM lp) {
    auto* fr = reinterpret_cast<FINDREPLACEW*>(lp);
    const FindDialogKind kind = fr == &replace_.fr ? FindDialogKind::Replace : FindDialogKind::Find;
    // The pointer identifies the dialog; one that matches neither structure is ignored before the
    // kind chosen above is used.
    if (fr != &find_.fr && fr != &replace_.fr) return;
    // The window is on its way out, so the handle is dropped and the next Show creates a new
    // dialog.
    if (fr->Flags & FR_DIALOGTERM) {
        Of(kind).hwnd = nullptr;
        return;
    }
    // Saved before the events run, and without the button bits, so that a press such as
    // FR_FINDNEXT is not passed to the next Show.
    Of(kind).options = fr->Flags & (FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD);
    if ((fr->Flags & FR_FINDNEXT) && events_.find) events_.find(kind);
    if ((fr->Flags & FR_REPLACE) && events_.replace) events_.replace(false);
    if ((fr->Flags & FR_REPLACEALL) && events_.replace) events_.replace(true);
}

bool WinFindDialogs::IsDialogMessage(MSG* msg) const {
    // A message taken by a dialog is already dispatched; the caller must not translate or dispatch
    // it again.
    for (const Dialog* d : {&find_, &replace_})
        if (d->hwnd && ::IsDialogMessageW(d->hwnd, msg)) return true;
    return false;
}

HWND WinFindDialogs::DialogHandle(FindDialogKind kind) const { return Of(kind).hwnd; }

}  // namespace celdana::win32
