#include "win32/dialogs/key_prompt_dialog.h"

#include <commctrl.h>

#include "win32/dialogs/dialog_template.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

constexpr WORD kIdPrompt = 100;
constexpr UINT_PTR kSubclassId = 1;
// The key's code travels back as the dialog's result, above the button ids.
constexpr INT_PTR kKeyResult = 0x1000;

// Layout in dialog units: the prompt on one line, the button below it.
constexpr short kWidth = 180;
constexpr short kMargin = 8;
constexpr short kButtonTop = 24;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kHeight = 46;

// The focused button wants every key, so that the dialog manager neither
// presses it with the space bar or Enter nor moves the focus with Tab; the
// first key going down (not a repeat of a key held from before) ends the
// dialog with its code. The mouse still presses the button.
LRESULT CALLBACK KeyTaker(HWND button, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    switch (msg) {
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (lp & (1 << 30)) return 0;  // auto-repeat
            EndDialog(GetParent(button), kKeyResult + static_cast<INT_PTR>(wp & 0xFFFF));
            return 0;
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_KEYUP:
        case WM_SYSKEYUP: return 0;
        case WM_NCDESTROY: RemoveWindowSubclass(button, &KeyTaker, kSubclassId); break;
        default: break;
    }
    return DefSubclassProc(button, msg, wp, lp);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_INITDIALOG) {
        HWND button = GetDlgItem(dialog, IDCANCEL);
        SetWindowSubclass(button, &KeyTaker, kSubclassId, 0);
        SetFocus(button);
        return FALSE;
    }
    if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

std::optional<std::uint16_t> KeyPromptDialog::AskKey(const std::string& caption, const std::string& prompt) {
    DialogTemplate t(kWidth, kHeight,
                     DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                     ToWide(caption));
    t.Add(WS_VISIBLE | SS_LEFT, kMargin, kMargin, kWidth - 2 * kMargin, 8, kIdPrompt, kDialogStatic, nullptr,
          ToWide(prompt));
    t.Add(WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, (kWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth,
          kButtonHeight, IDCANCEL, kDialogButton, nullptr, L"Cancelar");
    const INT_PTR result = DialogBoxIndirectParamW(instance_, t.Template(), owner_, &DialogProc, 0);
    if (result < kKeyResult) return std::nullopt;
    return static_cast<std::uint16_t>(result - kKeyResult);
}

}  // namespace celdana::win32
