// The moving-text window with real controls under Wine: its size, menu and
// keys, the self-painting label far beyond GDI coordinates, and the choice
// dialog built at run time.
#include "win32/moving_text/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/moving_text/menu.h"
#include "fakes/fake_ports.h"
#include "win32/documents/encoding.h"
#include "win32/edit_text_area.h"
#include "win32/moving_text/adapters.h"
#include "win32/moving_text/moving_label.h"
#include "win32/win32_test_support.h"

namespace celdana::win32 {
namespace {

using testing::Pump;
using testing::SendKey;

const std::string kDocumento = "Uno dos.\r\nTres cuatro.\r\nCinco seis siete.";

struct OpenForm {
    explicit OpenForm(std::string texto = kDocumento)
        : form(GetModuleHandleW(nullptr), nullptr, sounds,
               DatosDelEditor{std::move(texto), "C:\\Docs\\carta.txt", "Courier New", 13,
                              "C:\\no\\such.ini"}) {
        form.Create();
        ShowWindow(form.Handle(), SW_SHOW);
        testing::FocusOn(form.Handle(), form.Memo1().Handle());
        Pump();
    }
    void Keys(std::initializer_list<std::uint16_t> keys) {
        EXPECT_TRUE(testing::PressKeys(keys, form.Accelerators(), form.Handle()))
            << "the window did not take its keys";
    }
    std::string Caption() {
        wchar_t text[256] = {};
        GetWindowTextW(form.Handle(), text, 256);
        return FromWide(text);
    }
    FakeSoundPlayer sounds;
    MovingTextForm form;
};

TEST(MovingTextForm, WindowMenuAndKeys) {
    OpenForm f;
    RECT outer{};
    GetWindowRect(f.form.Handle(), &outer);
    const int dpi = f.form.Dpi();
    EXPECT_EQ(outer.right - outer.left, MulDiv(620, dpi, 96));
    EXPECT_EQ(outer.bottom - outer.top, MulDiv(460, dpi, 96));
    EXPECT_EQ(f.Caption(), "TF13 V1 carta.txt - Texto en movimiento");
    HMENU bar = GetMenu(f.form.Handle());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 17);

    // Ctrl+Shift+R is "Párrafo anterior": from entry 0 back to the last.
    f.Keys({VK_CONTROL, VK_SHIFT, 'R'});
    EXPECT_EQ(f.form.Form().IndiceParrafo(), 3);
    // Ctrl+Right on Memo1: the next paragraph, wrapping to 0.
    f.Keys({VK_CONTROL, VK_RIGHT});
    EXPECT_EQ(f.form.Form().IndiceParrafo(), 0);
    // Down alone: a bigger font.
    f.Keys({VK_DOWN});
    EXPECT_EQ(f.form.Label().FontSize(), 15);

    // Space starts; each step moves the label left by the word's measured width.
    f.Keys({VK_SPACE});
    EXPECT_EQ(f.sounds.Names().back(), "Alto");
    const std::int64_t start = f.form.Label().Left();
    EXPECT_EQ(start, f.form.ClientWidth());
    f.form.Form().Repetir1();
    f.form.Form().Repetir1();
    GdiTextMeasure medida(f.form.Handle());
    const std::int64_t esperado =
        medida.Measure("Courier New", 15, "Uno ").width + medida.Measure("Courier New", 15, "dos.|").width;
    EXPECT_EQ(start - f.form.Label().Left(), esperado);
    EXPECT_EQ(SendMessageW(f.form.Handle(), kLabelLeftMessage, 0, 0), f.form.Label().Left());
    f.form.Form().Repetir2();
    EXPECT_EQ(f.Caption(), "25% carta.txt - Texto en movimiento");  // position 10 of 39

    f.Keys({VK_ESCAPE});
    EXPECT_EQ(f.sounds.Names().back(), "Afirmativo");
    EXPECT_FALSE(IsWindowVisible(f.form.Label().Handle()));

    // F1 shows the help in place of the text; Escape leaves it.
    f.Keys({VK_F1});
    EXPECT_TRUE(IsWindowVisible(f.form.Memo2().Handle()));
    EXPECT_EQ(GetFocus(), f.form.Memo2().Handle());
    f.Keys({VK_ESCAPE});
    EXPECT_FALSE(IsWindowVisible(f.form.Memo2().Handle()));
    EXPECT_EQ(f.Caption(), "Texto en movimiento");
}

// Alt with an arrow arrives as a system key: Down and Up change the face,
// Right and Left the speed. Releasing Alt leaves the menu bar closed, so the
// next Down is the window's key again.
TEST(MovingTextForm, AltWithArrowsChangesFaceAndSpeed) {
    OpenForm f;
    if (SystemFontList().Fonts().size() < 2) GTEST_SKIP() << "one screen font: nothing to change to";
    const int face = f.form.Form().IndiceFuente();
    f.Keys({VK_MENU, VK_DOWN});
    EXPECT_NE(f.form.Form().IndiceFuente(), face);
    f.Keys({VK_MENU, VK_UP});
    EXPECT_EQ(f.form.Form().IndiceFuente(), face);
    f.Keys({VK_MENU, VK_RIGHT});
    EXPECT_EQ(f.form.Form().IndiceVelocidad(), 2);
    f.Keys({VK_MENU, VK_LEFT});
    EXPECT_EQ(f.form.Form().IndiceVelocidad(), 1);
    EXPECT_EQ(GetFocus(), f.form.Memo1().Handle());
    f.Keys({VK_DOWN});
    EXPECT_EQ(f.form.Label().FontSize(), 15);
}

TEST(MovingLabel, PaintsTheVisiblePartOfALineBeyondGdiCoordinates) {
    OpenForm f;
    MovingLabel& label = f.form.Label();
    label.SetFontSize(100);
    // A line of some hundred million pixels, far wider than a window position
    // (16 bits) or GDI's 27-bit drawing space. The width of a word depends on
    // the font the machine gives for "Courier New", so the number of words
    // comes from the width measured here.
    GdiTextMeasure medida(f.form.Handle());
    const std::int64_t palabra = medida.Measure("Courier New", 100, "palabra ").width;
    ASSERT_GT(palabra, 0);
    const std::int64_t palabras = (std::int64_t{1} << 27) / palabra + 1;
    std::string texto;
    texto.reserve(static_cast<std::size_t>(palabras) * 8);
    for (std::int64_t i = 0; i < palabras; ++i) texto += "palabra ";
    label.SetText(texto);
    label.FitToText();
    ASSERT_GT(label.Width(), std::int64_t{1} << 26);
    label.SetColor(0x000000);
    label.SetFontColor(0xFFFFFF);
    label.SetVisible(true);

    const std::int64_t pasos = palabras - palabras / 10;  // near the end of the line
    label.SetLeft(-pasos * palabra);
    UpdateWindow(label.Handle());
    EXPECT_EQ(label.FirstPaintedCharacter(), static_cast<std::size_t>(pasos * 8));

    // The band shows the label's colours where it is, and the text's colour somewhere.
    HDC dc = GetDC(label.Handle());
    RECT band{};
    GetClientRect(label.Handle(), &band);
    bool fondo = false, letra = false;
    for (int x = 0; x < band.right; x += 3) {
        const COLORREF c = GetPixel(dc, x, band.bottom / 2);
        fondo |= c == RGB(0, 0, 0);
        letra |= c == RGB(255, 255, 255);
    }
    ReleaseDC(label.Handle(), dc);
    EXPECT_TRUE(fondo);
    EXPECT_TRUE(letra);

    // Back to the start: the first character again.
    label.SetLeft(0);
    UpdateWindow(label.Handle());
    EXPECT_EQ(label.FirstPaintedCharacter(), 0u);
}

// Runs `script` once the dialog with that caption is on screen.
std::function<void(HWND)> gScript;
std::wstring gCaption;

void CALLBACK WhenDialogShows(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dialog = FindWindowW(L"#32770", gCaption.c_str());
    if (!dialog) return;
    KillTimer(nullptr, id);
    SetForegroundWindow(dialog);
    gScript(dialog);
}

std::optional<std::string> ShowDialog(const std::string& caption, const std::string& valor,
                                      std::function<void(HWND)> script) {
    gScript = std::move(script);
    gCaption = ToWide(caption);
    SetTimer(nullptr, 0, 100, &WhenDialogShows);
    RunTimeChoiceDialog dialogo(GetModuleHandleW(nullptr), nullptr);
    const auto leida = LeerDescripcionDeDialogo(valor);
    return dialogo.Show(caption, "", std::get<DescripcionDeDialogo>(leida));
}

void Press(std::uint16_t key) {
    SendKey(key, true);
    SendKey(key, false);
}

TEST(RunTimeChoiceDialog, ListOfFifteenDownFourTimesAccepts) {
    int items = 0;
    RECT client{}, units{0, 0, 180, 62};
    const auto answer =
        ShowDialog("Seleccione",
                   "[2 i 0 \"Muy baja 20|Baja 20|Normal 20|Alta 20|Muy alta 20|Muy baja 40|Baja 40|Normal 40|"
                   "Alta 40|Muy alta 40|Muy baja 80|Baja 80|Normal 80|Alta 80|Muy alta 80\"]",
                   [&](HWND dialog) {
                       items = static_cast<int>(SendDlgItemMessageW(dialog, 103, LB_GETCOUNT, 0, 0));
                       GetClientRect(dialog, &client);
                       MapDialogRect(dialog, &units);
                       for (int i = 0; i < 4; ++i) Press(VK_DOWN);
                       Press(VK_RETURN);
                   });
    EXPECT_EQ(items, 15);
    EXPECT_EQ(client.right, units.right);  // 180 x 62 dialog units
    EXPECT_EQ(client.bottom, units.bottom);
    EXPECT_EQ(answer, std::optional<std::string>("4"));
}

TEST(RunTimeChoiceDialog, FieldsNumbersAndCancel) {
    LONG_PTR style = 0;
    const auto cancelled = ShowDialog("Solo", "[0 r]Solo lectura", [&](HWND dialog) {
        style = GetWindowLongPtrW(GetDlgItem(dialog, 101), GWL_STYLE);
        Press(VK_ESCAPE);
    });
    EXPECT_FALSE(cancelled.has_value());
    EXPECT_TRUE(style & ES_READONLY);

    const auto typed = ShowDialog("Nombre", "", [](HWND) {
        for (const char c : std::string("LECTURA")) Press(static_cast<std::uint16_t>(c));
        Press(VK_RETURN);
    });
    EXPECT_EQ(typed, std::optional<std::string>("lectura"));

    // 1 to 5 wrapping: up from the start value 1 goes 2, 3; down thrice wraps to 5.
    const auto number = ShowDialog("Numero", "[1 mn1mx5in1]3", [](HWND) {
        Press(VK_UP);
        Press(VK_UP);
        for (int i = 0; i < 3; ++i) Press(VK_DOWN);
        Press(VK_RETURN);
    });
    EXPECT_EQ(number, std::optional<std::string>("5"));
}

}  // namespace
}  // namespace celdana::win32

namespace celdana::win32 {
namespace {

void PutOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* data = static_cast<wchar_t*>(GlobalLock(block));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, data);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

TEST(MovingTextForm, PastesTenMegabytesAndIgnoresAnEmptyClipboard) {
    OpenForm f;
    ASSERT_TRUE(OpenClipboard(f.form.Handle()));
    EmptyClipboard();
    CloseClipboard();
    f.Keys({VK_CONTROL, 'V'});
    EXPECT_EQ(f.form.Form().NombreTexto(), "carta.txt");

    std::wstring grande;
    while (grande.size() < 10u * 1024 * 1024) grande += L"Diez megas de texto pegado. ";
    PutOnClipboard(f.form.Handle(), grande);
    f.Keys({VK_CONTROL, 'V'});
    EXPECT_EQ(f.form.Form().NombreTexto(), "(Portapapeles)");
    EXPECT_GT(f.form.Label().Text().size(), 10u * 1024 * 1024 - 100);
    EXPECT_EQ(f.Caption(), "TF13 V1 (Portapapeles) - Texto en movimiento");
}

TEST(MovingTextForm, ATickUnderItsOwnDialogLeavesTheFocusThere) {
    OpenForm f;
    // A dialog of the window disables it; the focus is elsewhere.
    HWND other = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    EnableWindow(f.form.Handle(), FALSE);
    testing::FocusOn(other, other);
    f.form.Form().EnviarTextoAEtiqueta();  // what the end of the text runs on a tick
    EXPECT_EQ(GetFocus(), other);
    EnableWindow(f.form.Handle(), TRUE);
    DestroyWindow(other);
}

}  // namespace
}  // namespace celdana::win32
