// The real main window, fed real key input, ends with the same text, caret
// and counters as the fake text area fed the same keys: the fakes the
// behaviour tests rely on are honest.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "fakes/main_window_harness.h"
#include "win32/edit_text_area.h"
#include "win32/main_form.h"
#include "win32_test_support.h"

namespace celdana::win32 {
namespace {

struct KeyEvent {
    std::uint16_t vk;
    bool down;
};

// A chord: every key down in order, then up in the release order.
std::vector<KeyEvent> Chord(const std::string& keys, std::string release = "") {
    if (release.empty()) release = keys;
    std::vector<KeyEvent> events;
    for (char k : keys) events.push_back({static_cast<std::uint16_t>(k), true});
    for (char k : release) events.push_back({static_cast<std::uint16_t>(k), false});
    return events;
}

std::vector<KeyEvent> Stroke(std::uint16_t vk) { return {{vk, true}, {vk, false}}; }

std::vector<KeyEvent> Then(std::vector<KeyEvent> a, const std::vector<KeyEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* note;
    std::string text;
    int caret;
    std::vector<KeyEvent> keys;
    std::string expected;  // the text both must end with
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.note; }

class KeyAgreement : public ::testing::TestWithParam<Case> {};

TEST_P(KeyAgreement, RealEditAgreesWithTheFake) {
    const Case& c = GetParam();

    MainWindowHarness fake;
    fake.form.FormCreate();
    fake.memo1.Load(c.text, c.caret);
    for (const KeyEvent& e : c.keys) {
        if (e.down)
            fake.keys.Press(e.vk);
        else
            fake.keys.Release(e.vk);
    }

    MainForm real(GetModuleHandleW(nullptr));
    real.Show(SW_SHOW);
    real.Memo1().SetText(c.text);
    real.Memo1().SetSelStart(c.caret);
    testing::FocusOn(real.Handle(), real.Memo1().Handle());
    for (const KeyEvent& e : c.keys) {
        testing::SendKey(e.vk, e.down);
        testing::Pump(real.Accelerators(), real.Handle(), 10);
    }
    testing::PumpUntil([&] { return real.Memo1().Text() == c.expected; }, real.Accelerators(), real.Handle());

    EXPECT_EQ(fake.memo1.Text(), c.expected);
    EXPECT_EQ(real.Memo1().Text(), c.expected);
    EXPECT_EQ(real.Memo1().SelStart(), fake.memo1.SelStart());
    EXPECT_EQ(real.Form().ColumnaActual(), fake.form.ColumnaActual());
    EXPECT_EQ(real.Form().LineaActual(), fake.form.LineaActual());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAgreement,
    ::testing::Values(
        Case{"overlapping chords released in both orders", "", 0, Then(Chord("FJ", "FJ"), Chord("FJ", "JF")),
             "cc"},
        Case{"a chord inserts at the caret", "hola", 2, Chord("FDS"), "holla"},
        Case{"number sign then digits", "", 0, Then(Chord("SJKL"), Then(Chord("F"), Chord("FD"))), "12"},
        Case{"capital sign", "x", 1, Then(Chord("JL"), Chord("F")), "xA"},
        Case{"blank key", "ab", 1, Chord(" "), "a b"},
        Case{"caret keys across a line break", "ab\r\ncd", 5,
             Then(Stroke(VK_LEFT), Then(Stroke(VK_LEFT), Then(Stroke(VK_LEFT), Stroke(VK_RIGHT)))),
             "ab\r\ncd"},
        Case{"up and down", "abc\r\ndef\r\ng", 6, Then(Stroke(VK_UP), Then(Stroke(VK_DOWN), Stroke(VK_DOWN))),
             "abc\r\ndef\r\ng"},
        Case{"home and end", "abc\r\ndef", 6, Then(Stroke(VK_HOME), Stroke(VK_END)), "abc\r\ndef"},
        Case{"backspace and delete act natively", "hola", 2, Then(Stroke(VK_BACK), Stroke(VK_DELETE)), "ha"},
        Case{"enter inserts a line break", "ab", 2, Stroke(VK_RETURN), "ab\r\n"},
        Case{"new-line chord", "ab", 1, Chord(" JL"), "a\r\nb"},
        Case{"delete-before chord", "abc", 2, Chord(" FD"), "ac"},
        Case{"next and previous word chords", "uno dos tres", 1,
             Then(Chord(" K"), Then(Chord(" K"), Chord(" D"))), "uno dos tres"},
        Case{"end and start of text chords", "ab\r\ncd", 1, Then(Chord(" JKL"), Chord(" FDS")), "ab\r\ncd"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace celdana::win32
