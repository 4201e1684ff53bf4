/*
 * Runs the spelling dialog from question to answer, and separately finds a form of a path that an
 * ANSI file function can open. Ask builds the template, puts the question and an empty answer in
 * one Estado on its stack, and passes its address to the modal dialog. AlIniciar fills the
 * controls from the question, and DialogProc turns a button or a double click into the answer,
 * then closes. One table of buttons serves both the layout and the handling of commands, so the
 * two cannot drift apart.
 */
#include "win32/spelling/spelling_dialog.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

#include "core/text/cp1252_literal.h"
#include "win32/dialogs/dialog_template.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {
namespace {

using Accion = RespuestaOrtografica::Accion;

constexpr WORD kIdPalabra = 101;
constexpr WORD kIdFrase = 102;
constexpr WORD kIdSugerencias = 103;
constexpr WORD kIdCambiarTodas = 110;
constexpr WORD kIdOmitir = 111;
constexpr WORD kIdOmitirTodas = 112;
constexpr WORD kIdAnadir = 113;

// Layout in dialog units: labels and fields on the left, the buttons in a
// column on the right.
constexpr short kWidth = 290;
constexpr short kHeight = 150;
constexpr short kMargin = 8;
constexpr short kFieldWidth = 190;
// 8 + 190 + 8 puts the buttons at 206. With their width of 76 they end at 282, which leaves the
// same margin of 8 before the right edge at 290.
constexpr short kButtonX = kMargin + kFieldWidth + 8;
constexpr short kButtonWidth = 76;
constexpr short kButtonHeight = 14;

struct Boton {
    WORD id;
    const char* texto;
    Accion accion;
};
// Cambiar (IDOK) is the default button, Cerrar (IDCANCEL) answers Escape.
const std::array<Boton, 6> kBotones{{
    {IDOK, "&Cambiar", Accion::Cambiar},
    {kIdCambiarTodas, "Cambiar &todas", Accion::CambiarTodas},
    {kIdOmitir, "&Omitir", Accion::Omitir},
    {kIdOmitirTodas, "O&mitir todas", Accion::OmitirTodas},
    {kIdAnadir, "&Añadir al diccionario"_cp1252, Accion::Anadir},
    {IDCANCEL, "C&errar", Accion::Cerrar},
}};

// What Ask shares with the dialog procedure. The question is only pointed to and must outlive the
// dialog; the answer is written in place before the dialog closes.
struct Estado {
    const PreguntaOrtografica* pregunta;
    RespuestaOrtografica respuesta;
};

INT_PTR AlIniciar(HWND dialogo, const Estado& estado) {
    const PreguntaOrtografica& p = *estado.pregunta;
    SetDlgItemTextW(dialogo, kIdPalabra, ToWide(p.palabra).c_str());
    SetDlgItemTextW(dialogo, kIdFrase, ToWide(p.frase).c_str());
    HWND lista = GetDlgItem(dialogo, kIdSugerencias);
    // The list has no sorting style, so each row keeps the index of its suggestion in the vector.
    // SugerenciaElegida depends on that match: with LBS_SORT added, the wrong word would be
    // returned.
    for (const std::string& s : p.sugerencias)
        SendMessageW(lista, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(s).c_str()));
    if (p.sugerencias.empty()) {
        // Nothing to change to: the changes are off, Omitir is the default.
        SendMessageW(lista, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"(sin sugerencias)"));
        SendMessageW(lista, LB_SETCURSEL, 0, 0);
        EnableWindow(GetDlgItem(dialogo, IDOK), FALSE);
        EnableWindow(GetDlgItem(dialogo, kIdCambiarTodas), FALSE);
        // DM_SETDEFID moves what Enter presses, but the template already drew IDOK as the default
        // button. The two style messages move the heavy border along with it.
        SendMessageW(dialogo, DM_SETDEFID, kIdOmitir, 0);
        SendMessageW(GetDlgItem(dialogo, IDOK), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        SendMessageW(GetDlgItem(dialogo, kIdOmitir), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        SetFocus(GetDlgItem(dialogo, kIdOmitir));
    } else {
        SendMessageW(lista, LB_SETCURSEL, 0, 0);
        SetFocus(lista);
    }
    // FALSE tells the dialog manager that the focus is already set; with TRUE it would move it to
    // the first control with a tab stop, the word's field.
    return FALSE;
}

// The selected row as a suggestion, or an empty string when there is none. The row "(sin
// sugerencias)" has index 0 while the vector's size is 0, so the range test keeps it from being
// taken for a word.
std::string SugerenciaElegida(HWND dialogo, const PreguntaOrtografica& p) {
    const LRESULT i = SendDlgItemMessageW(dialogo, kIdSugerencias, LB_GETCURSEL, 0, 0);
    if (i == LB_ERR || static_cast<std::size_t>(i) >= p.sugerencias.size()) return {};
    return p.sugerencias[static_cast<std::size_t>(i)];
}

INT_PTR CALLBACK DialogProc(HWND dialogo, UINT msg, WPARAM wp, LPARAM lp) {
    // Nothing may unwind through the dialog manager: a failure closes.
    try {
        if (msg == WM_INITDIALOG) {
            SetWindowLongPtrW(dialogo, DWLP_USER, lp);
            return AlIniciar(dialogo, *reinterpret_cast<Estado*>(lp));
        }
        // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG has stored the pointer.
        // It is still null then, and they get the default handling.
        auto* estado = reinterpret_cast<Estado*>(GetWindowLongPtrW(dialogo, DWLP_USER));
        if (msg != WM_COMMAND || !estado) return FALSE;
        WORD id = LOWORD(wp);
        // A double click on a suggestion changes the word to it.
        if (id == kIdSugerencias) {
            if (HIWORD(wp) != LBN_DBLCLK || estado->pregunta->sugerencias.empty()) return FALSE;
            // From here the double click runs as if Cambiar had been pressed, through the same
            // table and the same test for an enabled button.
            id = IDOK;
        }
        for (const Boton& b : kBotones) {
            if (b.id != id) continue;
            // Commands can arrive without a click on the button, as from the double click above,
            // so a disabled one is checked here and its command swallowed.
            if (!IsWindowEnabled(GetDlgItem(dialogo, id))) return TRUE;
            estado->respuesta.accion = b.accion;
            if (b.accion == Accion::Cambiar || b.accion == Accion::CambiarTodas)
                estado->respuesta.reemplazo = SugerenciaElegida(dialogo, *estado->pregunta);
            EndDialog(dialogo, id);
            return TRUE;
        }
    } catch (const std::exception&) {
        EndDialog(dialogo, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

RespuestaOrtografica WinSpellingDialog::Ask(const PreguntaOrtografica& pregunta) {
    DialogTemplate t(kWidth, kHeight,
                     DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                     ToWide("Ortografía"_cp1252));
    // Each field follows its label, which names it for screen readers.
    t.Add(WS_VISIBLE | SS_LEFT, kMargin, kMargin, kFieldWidth, 8, 0xFFFF, kDialogStatic, nullptr,
          ToWide("No está en el diccionario:"_cp1252).c_str());
    t.Add(WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, kMargin, 18, kFieldWidth, 12,
          kIdPalabra, kDialogEdit, nullptr, L"");
    t.Add(WS_VISIBLE | SS_LEFT, kMargin, 36, kFieldWidth, 8, 0xFFFF, kDialogStatic, nullptr, L"Frase:");
    t.Add(WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, kMargin, 46, kFieldWidth, 12,
          kIdFrase, kDialogEdit, nullptr, L"");
    t.Add(WS_VISIBLE | SS_LEFT, kMargin, 64, kFieldWidth, 8, 0xFFFF, kDialogStatic, nullptr, L"Sugerencias:");
    // The list carries its label as its own (unshown) text too: Wine's
    // oleacc names a list only by its text.
    t.Add(WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, kMargin, 74,
          kFieldWidth, kHeight - 74 - kMargin, kIdSugerencias, kDialogListBox, nullptr, L"Sugerencias:");
    // The buttons go down in steps of 14 + 6 = 20 units: the six start at 8, 28, 48, 68, 88 and
    // 108, and the last ends at 122, inside the height of 150. The order of the table is also the
    // tab order.
    short y = kMargin;
    for (const Boton& b : kBotones) {
        const DWORD estilo = WS_VISIBLE | WS_TABSTOP | (b.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        t.Add(estilo, kButtonX, y, kButtonWidth, kButtonHeight, b.id, kDialogButton, nullptr,
              ToWide(b.texto).c_str());
        y += kButtonHeight + 6;
    }
    Estado estado{&pregunta, {}};
    // The call returns only once the dialog has closed, so the address of a local is good for its
    // whole life. Its result is not used: the answer travels in estado, which keeps its initial
    // value if the dialog could not be created.
    DialogBoxIndirectParamW(instance_, t.Template(), owner_, &DialogProc, reinterpret_cast<LPARAM>(&estado));
    return estado.respuesta;
}

namespace {

// The wide text in the ANSI code page; nothing when a character has no form there.
std::optional<std::string> EnAnsi(const std::wstring& wide) {
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered here rather
    // than reported as impossible to convert.
    if (wide.empty()) return std::string();
    BOOL perdido = FALSE;
    // The first call only measures, and sets perdido when a character had to be replaced by the
    // default one. The second call then fills a string of exactly that size.
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, &perdido);
    if (n <= 0 || perdido) return std::nullopt;
    std::string ansi(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), ansi.data(), n, nullptr,
                        nullptr);
    return ansi;
}

}  // namespace

// Tries the path itself in the ANSI code page, then its short name, and at last gives back the
// UTF-8 text unchanged. A path of plain ASCII passes at the first step without touching the disk.
std::string PathForLibrary(const std::string& utf8) {
    const std::wstring wide = Utf8ToWide(utf8);
    if (auto ansi = EnAnsi(wide)) return *ansi;
    std::wstring corta(MAX_PATH, L'\0');
    const DWORD n = GetShortPathNameW(wide.c_str(), corta.data(), static_cast<DWORD>(corta.size()));
    // On success n is the length without the null. It is 0 when the file does not exist, and the
    // size needed, larger than the buffer, when the short name does not fit; both go on to the
    // last resort.
    if (n > 0 && n < corta.size()) {
        corta.resize(n);
        if (auto ansi = EnAnsi(corta)) return *ansi;
    }
    return utf8;  // the library reports it missing
}

}  // namespace celdana::win32
