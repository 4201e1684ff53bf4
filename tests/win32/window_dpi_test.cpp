// Both windows answer a change of monitor density the same way: they take
// the rectangle the system suggests and lay out their contents again.
#include <gtest/gtest.h>

#include "fakes/fake_ports.h"
#include "win32/edit_text_area.h"
#include "win32/main_form.h"
#include "win32/moving_text/form.h"
#include "win32_test_support.h"

namespace celdana::win32 {
namespace {

void ExpectTakesTheSuggestedRectangle(HWND window, HWND textArea) {
    const RECT suggested{40, 30, 40 + 700, 30 + 520};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    EXPECT_EQ(now.right, suggested.right);
    EXPECT_EQ(now.bottom, suggested.bottom);
    EXPECT_TRUE(IsWindow(textArea));
}

TEST(WindowDpi, MainWindowTakesTheSuggestedRectangle) {
    MainForm form(GetModuleHandleW(nullptr));
    form.Show(SW_SHOW);
    testing::Pump();
    ExpectTakesTheSuggestedRectangle(form.Handle(), form.Memo1().Handle());
    // At the same density the document fills the new client area, inside
    // its 5-pixel margins.
    RECT client{};
    GetClientRect(form.Handle(), &client);
    RECT document{};
    GetWindowRect(form.Memo1().Handle(), &document);
    EXPECT_EQ(document.right - document.left, client.right - 2 * 5);
    EXPECT_EQ(document.bottom - document.top, client.bottom - 2 * 5);
}

TEST(WindowDpi, MovingTextWindowTakesTheSuggestedRectangle) {
    FakeSoundPlayer sounds;
    MovingTextForm form(GetModuleHandleW(nullptr), nullptr, sounds,
                        DatosDelEditor{"Uno dos.", "C:\\carta.txt", "Courier New", 13, "C:\\no\\such.ini"});
    form.Create();
    ShowWindow(form.Handle(), SW_SHOW);
    testing::Pump();
    ExpectTakesTheSuggestedRectangle(form.Handle(), form.Memo2().Handle());
    RECT help{};
    GetClientRect(form.Memo2().Handle(), &help);
    EXPECT_GT(help.right, 650);  // the help fills the wider client area
}

}  // namespace
}  // namespace celdana::win32
