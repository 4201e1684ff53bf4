#pragma once
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <functional>
#include <string>

#include "app/ports/find_dialogs.h"

namespace celdana::win32 {

// The system's modeless find and replace dialogs of one owner window. The
// owner's window procedure hands every message numbered Message() to
// HandleMessage, which raises the find and replace events; the message loop
// gives each message to IsDialogMessage first, so that Tab and Enter work
// inside the dialogs.
class WinFindDialogs : public FindDialogs {
public:
    struct Events {
        std::function<void(FindDialogKind)> find;
        std::function<void(bool all)> replace;
    };

    WinFindDialogs(HWND owner, Events events);
    ~WinFindDialogs() override;
    WinFindDialogs(const WinFindDialogs&) = delete;
    WinFindDialogs& operator=(const WinFindDialogs&) = delete;

    void Show(FindDialogKind kind) override;
    std::string SearchText(FindDialogKind kind) const override;
    void SetSearchText(FindDialogKind kind, const std::string& text) override;
    std::string ReplacementText() const override;
    void SetReplacementText(const std::string& text) override;
    FindDialogOptions Options(FindDialogKind kind) const override;

    static UINT Message();  // FINDMSGSTRING, registered once
    void HandleMessage(LPARAM lp);
    bool IsDialogMessage(MSG* msg) const;
    HWND DialogHandle(FindDialogKind kind) const;  // null while closed

private:
    static constexpr WORD kBufferLength = 512;
    struct Dialog {
        FINDREPLACEW fr{};
        wchar_t findWhat[kBufferLength]{};
        wchar_t replaceWith[kBufferLength]{};
        HWND hwnd = nullptr;
        // Direction, case and whole word as the user last pressed a button
        // (the dialog clears them from fr.Flags when it closes).
        DWORD options = FR_DOWN;
    };
    Dialog& Of(FindDialogKind kind) { return kind == FindDialogKind::Find ? find_ : replace_; }
    const Dialog& Of(FindDialogKind kind) const { return kind == FindDialogKind::Find ? find_ : replace_; }

    HWND owner_;
    Events events_;
    Dialog find_;
    Dialog replace_;
};

}  // namespace celdana::win32
