/*
 * Asks for one value in a modal dialog whose controls depend on a description: a list to pick
 * from, or a text field that may be read-only, masked or numeric with arrows. Show builds the
 * template and passes a DialogState through the dialog's creation parameter; OnInit fills the
 * controls from it, and OK stores the answer there before ending the dialog. A list answers with
 * the index of the chosen item as text, a field with its contents.
 */
#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <vector>

#include "win32/dialogs/dialog_template.h"
#include "win32/documents/encoding.h"
#include "win32/moving_text/adapters.h"

namespace celdana::win32 {
namespace {

// Control ids of the dialog.
constexpr WORD kIdPrompt = 100;
constexpr WORD kIdField = 101;
constexpr WORD kIdArrows = 102;
constexpr WORD kIdList = 103;

// Layout in dialog units (4 per average character width, 8 per character
// height): client width 45 characters, margins 2, the field 41 characters
// wide, buttons 12.5 by 1.75 characters at 9.5 and 23.
constexpr short kWidth = 180;
constexpr short kMargin = 8;
// The client width less both margins: 180 - 2 * 8.
constexpr short kFieldWidth = 164;
constexpr short kFieldTop = 19;  // 5 pixels below the one-line prompt
constexpr short kFieldHeight = 12;
constexpr short kListHeight = 10;  // 17 pixels: one item
constexpr short kButtonsTop = 40;  // 15 pixels below the field
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kHeight = 62;  // 13 pixels below the buttons

// Lives in Show's frame, which is enough because the modal call returns only after the dialog has
// ended.
struct DialogState {
    const DescripcionDeDialogo* description;
    std::optional<std::string> answer;
};

// The reported length may be larger than the real one, so the count actually copied decides where
// the text ends. The extra place is for the terminator.
std::string ControlText(HWND control) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    return FromWide(text.data(), copied);
}

// Returns FALSE because it sets the focus itself; TRUE would let the dialog manager move it to the
// first tab stop.
INT_PTR OnInit(HWND dialog, DialogState& state) {
    const DescripcionDeDialogo& d = *state.description;
    if (d.MuestraLista()) {
        HWND list = GetDlgItem(dialog, kIdList);
        // The list has no sorting style, so positions in it match those in elementos and can serve
        // as the answer.
        for (const std::string& item : d.elementos)
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(d.indice), 0);
        SetFocus(list);
        return FALSE;
    }
    HWND field = GetDlgItem(dialog, kIdField);
    // Limits what the user types, not text set by the program.
    SendMessageW(field, EM_LIMITTEXT, 255, 0);
    if (d.forma == DescripcionDeDialogo::Forma::Numero) {
        HWND arrows = GetDlgItem(dialog, kIdArrows);
        // The range goes in before the position, which the control would otherwise clamp to its
        // default range.
        SendMessageW(arrows, UDM_SETRANGE32, static_cast<WPARAM>(d.minimo), static_cast<LPARAM>(d.maximo));
        // The 0 is the delay in seconds, so the step applies from the first click: with an
        // increment of 5, 10 goes to 15.
        UDACCEL step{0, static_cast<UINT>(d.incremento)};
        SendMessageW(arrows, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        // Setting the position also writes the number into the field. A text that is not a number
        // makes stoi throw, and DialogProc then cancels the dialog.
        SendMessageW(arrows, UDM_SETPOS32, 0, static_cast<LPARAM>(std::stoi(d.texto)));
    } else {
        SetWindowTextW(field, ToWide(d.texto).c_str());
    }
    SetFocus(field);
    // Selects the whole text, so that typing replaces it.
    SendMessageW(field, EM_SETSEL, 0, -1);
    return FALSE;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    // Nothing may unwind through the dialog manager: a failure cancels.
    try {
        if (msg == WM_INITDIALOG) {
            // Stored before OnInit so that commands raised while the controls are filled find the
            // state; messages that come before this one see null and are left to the dialog
            // manager.
            SetWindowLongPtrW(dialog, DWLP_USER, lp);
            return OnInit(dialog, *reinterpret_cast<DialogState*>(lp));
        }
        auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (msg == WM_COMMAND && state) {
            if (LOWORD(wp) == IDOK) {
                if (state->description->MuestraLista()) {
                    const LRESULT selected = SendDlgItemMessageW(dialog, kIdList, LB_GETCURSEL, 0, 0);
                    // With the third item selected the answer is "2"; with no selection it is "0".
                    state->answer = std::to_string(selected == LB_ERR ? 0 : selected);
                } else {
                    state->answer = ControlText(GetDlgItem(dialog, kIdField));
                }
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            // Escape and the caption's close button arrive here too, as IDCANCEL.
            if (LOWORD(wp) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
        }
    } catch (const std::exception&) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

std::optional<std::string> RunTimeChoiceDialog::Show(const std::string& caption, const std::string& prompt,
                                                     const DescripcionDeDialogo& description) {
    // The up-down class must be registered before a template names it, or the dialog cannot be
    // created.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);

    DialogTemplate t(kWidth, kHeight,
                     DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                     ToWide(caption));
    t.Add(WS_VISIBLE | SS_LEFT, kMargin, kMargin, kFieldWidth, 8, kIdPrompt, kDialogStatic, nullptr,
          ToWide(prompt));
    if (description.MuestraLista()) {
        // The list also carries the prompt as its own (unshown) text: Windows'
        // oleacc names a list by the label before it, Wine's only by its text.
        t.Add(WS_VISIBLE | WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, kMargin, kFieldTop,
              kFieldWidth, kListHeight, kIdList, kDialogListBox, nullptr, ToWide(prompt));
    } else {
        DWORD style = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
        if (description.soloLectura) style |= ES_READONLY;
        if (description.oculto) style |= ES_PASSWORD;
        if (description.forma == DescripcionDeDialogo::Forma::Numero) style |= ES_NUMBER;
        t.Add(style, kMargin, kFieldTop, kFieldWidth, kFieldHeight, kIdField, kDialogEdit, nullptr, L"");
        // The arrows must directly follow the field, since UDS_AUTOBUDDY pairs them with the
        // control before them. Their size can be zero because UDS_ALIGNRIGHT places them at the
        // field's right edge.
        if (description.forma == DescripcionDeDialogo::Forma::Numero)
            t.Add(WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_WRAP |
                      UDS_NOTHOUSANDS,
                  0, 0, 0, 0, kIdArrows, 0, UPDOWN_CLASSW, L"");
    }
    // The two buttons are centred as a pair: 38 + 50 + a gap of 4 + 50 leaves 38 of the 180 units
    // on the right.
    t.Add(WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 38, kButtonsTop, kButtonWidth, kButtonHeight, IDOK,
          kDialogButton, nullptr, L"&Aceptar");
    t.Add(WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 92, kButtonsTop, kButtonWidth, kButtonHeight, IDCANCEL,
          kDialogButton, nullptr, L"Cancelar");

    DialogState state{&description, std::nullopt};
    const INT_PTR result = DialogBoxIndirectParamW(instance_, t.Template(), owner_, &DialogProc,
                                                   reinterpret_cast<LPARAM>(&state));
    // A dialog that could not be created returns -1 or 0 and so counts as cancelled.
    if (result != IDOK) return std::nullopt;
    return state.answer;
}

}  // namespace celdana::win32
