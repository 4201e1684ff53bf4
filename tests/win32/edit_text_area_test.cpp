// The EDIT adapter: the text it reports always matches the control, edits
// are minimal and undoable, and Windows-1252 text survives the round trip.
#include "win32/edit_text_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/documents/encoding.h"
#include "win32_test_support.h"

namespace celdana::win32 {
namespace {

using testing::EditHost;

std::string ControlText(HWND edit) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

TEST(EditTextArea, Windows1252TextRoundTrips) {
    EditHost host;
    EditTextArea area(host.Edit());
    const std::string text =
        "\xBFQu\xE9 tal? \xF1\xD1\xFC \x80 \x93"
        "comillas\x94\r\nfin";
    area.SetText(text);
    EXPECT_EQ(area.Text(), text);
    EXPECT_EQ(ControlText(host.Edit()), text);
}

TEST(EditTextArea, ReplaceSelectionEditsOnlyTheRangeAndIsUndoable) {
    EditHost host;
    EditTextArea area(host.Edit());
    area.SetText("hola mundo");
    area.SetReadOnly(true);  // programmatic edits still apply, as the braille keyboard needs
    area.SetSelStart(4);
    area.ReplaceSelection(" gran");
    EXPECT_EQ(area.Text(), "hola gran mundo");
    EXPECT_EQ(ControlText(host.Edit()), "hola gran mundo");
    EXPECT_EQ(area.SelStart(), 9);
    EXPECT_TRUE(area.Modified());

    area.SetSelStart(0);
    area.SetSelLength(4);
    EXPECT_EQ(area.SelLength(), 4);
    area.ReplaceSelection("adi\xF3s");
    EXPECT_EQ(area.Text(), "adi\xF3s gran mundo");

    area.Undo();  // one step back, although read-only
    EXPECT_EQ(area.Text(), "hola gran mundo");
    EXPECT_TRUE(area.ReadOnly());

    // Adjacent insertions stay separate steps: Undo takes back only the last.
    area.SetSelStart(area.TextLength());
    area.ReplaceSelection("s");
    area.ReplaceSelection("!");
    area.Undo();
    EXPECT_EQ(area.Text(), "hola gran mundos");
}

TEST(EditTextArea, HoldsMoreThanTheDefaultLimit) {
    EditHost host;
    EditTextArea area(host.Edit());
    // 1 MB of 64-character lines, far past the EDIT's default 32 K.
    std::string line(62, 'x');
    line += "\r\n";
    std::string big;
    while (big.size() < (1u << 20)) big += line;
    area.SetText(big);
    area.SetSelStart(static_cast<int>(big.size()));
    area.ReplaceSelection("y");
    EXPECT_EQ(GetWindowTextLengthW(host.Edit()), static_cast<int>(big.size()) + 1);
    EXPECT_EQ(area.TextLength(), static_cast<int>(big.size()) + 1);
}

TEST(EditTextArea, TypingIntoTheControlIsSeenByTheNextRead) {
    EditHost host;
    EditTextArea area(host.Edit());
    area.SetText("ab");
    area.SetSelStart(2);
    EXPECT_EQ(area.Text(), "ab");  // cached
    testing::FocusOn(host.Window(), host.Edit());
    for (std::uint16_t key : {std::uint16_t('C'), std::uint16_t(VK_BACK), std::uint16_t('D')}) {
        testing::SendKey(key, true);
        testing::SendKey(key, false);
    }
    testing::PumpUntil([&] { return area.Text() == "abd"; });
    EXPECT_EQ(area.Text(), "abd");
    SendMessageW(host.Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"otro"));
    EXPECT_EQ(area.Text(), "otro");
}

// The listener hears of every change before it happens, the program's and
// the control's own, and sees the text as it still is.
TEST(EditTextArea, TellsOfEveryChangeBeforeItHappens) {
    EditHost host;
    EditTextArea area(host.Edit());
    std::vector<std::string> seen;
    area.SetBeforeChange([&](int from) { seen.push_back(std::to_string(from) + ":" + area.Text()); });
    area.SetText("abc");
    area.SetSelStart(1);
    area.ReplaceSelection("X");
    area.Undo();
    area.SetSelStart(3);
    area.SetReadOnly(true);
    area.SetReadOnly(false);
    testing::FocusOn(host.Window(), host.Edit());
    testing::SendKey('D', true);
    testing::SendKey('D', false);
    testing::PumpUntil([&] { return area.Text() == "abcd"; });
    // The typed letter comes last; messages the control may act on are told
    // too, each still seeing the old text.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3),
              (std::vector<std::string>{"0:", "1:abc", "0:aXbc"}));
    for (std::size_t i = 3; i < seen.size(); ++i) EXPECT_EQ(seen[i], "0:abc");
}

// A snapshot is the cached text itself, shared: it stays as it was taken
// while the area changes, and messages that change nothing (the caret's
// blink above all, twice a second) neither drop the cache nor tell of a change.
TEST(EditTextArea, SnapshotsStayAsTakenAndIdleMessagesKeepTheCache) {
    EditHost host;
    EditTextArea area(host.Edit());
    area.SetText("hola");
    int changes = 0;
    area.SetBeforeChange([&](int) { ++changes; });
    const auto snapshot = area.TextSnapshot();
    constexpr UINT kCaretBlink = 0x0118;
    for (UINT msg : {kCaretBlink, UINT(WM_TIMER), UINT(WM_GETTEXTLENGTH), UINT(EM_GETSEL)})
        SendMessageW(host.Edit(), msg, 0, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(area.TextSnapshot(), snapshot) << "the cache was dropped";

    area.SetSelStart(4);
    area.ReplaceSelection(" mundo");
    EXPECT_EQ(*snapshot, "hola");
    EXPECT_EQ(area.Text(), "hola mundo");
    EXPECT_EQ(*area.TextSnapshot(), "hola mundo");
    EXPECT_EQ(changes, 1);
}

TEST(EditTextArea, KeyHandlersSeeEveryKeyAndCanSwallowIt) {
    EditHost host;
    EditTextArea area(host.Edit());
    std::string seen;
    area.SetKeyHandlers({
        [&](std::uint16_t& key, ShiftState) { seen += "d" + std::to_string(key) + " "; },
        [&](char& key) {
            seen += std::string("c") + key + " ";
            if (key == 'x') key = 0;
        },
        [&](std::uint16_t& key, ShiftState) { seen += "u" + std::to_string(key) + " "; },
    });
    testing::FocusOn(host.Window(), host.Edit());
    for (std::uint16_t key : {std::uint16_t('A'), std::uint16_t('X')}) {
        testing::SendKey(key, true);
        testing::SendKey(key, false);
    }
    testing::PumpUntil([&] { return seen.size() >= std::string("d65 ca u65 d88 cx u88 ").size(); });
    EXPECT_EQ(seen, "d65 ca u65 d88 cx u88 ");
    EXPECT_EQ(area.Text(), "a");
}

// Characters sent with no key (SendInput with KEYEVENTF_UNICODE, as a screen
// reader types a braille display's cells): a braille cell reaches the cell
// handler as its dots, never the text; any other character reaches the
// handler of sent characters, not that of typed keys.
TEST(EditTextArea, SentBrailleCellsAndCharactersHaveTheirOwnHandlers) {
    EditHost host;
    EditTextArea area(host.Edit());
    std::string seen;
    area.SetKeyHandlers({
        [&](std::uint16_t& key, ShiftState) { seen += "d" + std::to_string(key) + " "; },
        [&](char& key) { seen += std::string("c") + key + " "; },
        [&](std::uint16_t& key, ShiftState) { seen += "u" + std::to_string(key) + " "; },
        [&](unsigned char dots) { seen += "cell" + std::to_string(dots) + " "; },
        [&](char& key) { seen += std::string("sent") + key + " "; },
    });
    testing::FocusOn(host.Window(), host.Edit());
    testing::SendCharacter(0x2801);  // dot 1
    testing::SendCharacter(0x28FF);  // all eight dots
    testing::SendCharacter(L'\xF1');
    testing::SendKey('A', true);
    testing::SendKey('A', false);
    const std::string expected = "d231 cell1 u231 d231 cell63 u231 d231 sent\xF1 u231 d65 ca u65 ";
    testing::PumpUntil([&] { return seen.size() >= expected.size(); });
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(area.Text(), std::string(1, '\xF1') + "a");
}

}  // namespace
}  // namespace celdana::win32

namespace celdana::win32 {
namespace {

// A run without blanks wider than the control wraps at the break points the
// word-break procedure offers inside it, and Ctrl+Left still moves back
// through it.
TEST(EditTextArea, AnOverlongRunWrapsInsideAndCanBeWalkedBack) {
    EditHost host;
    EditTextArea area(host.Edit());
    const std::string run(3000, 'x');
    area.SetText("hola " + run + " fin");
    // Display lines, as the control lists them.
    const auto lineLength = [&](int i) {
        const LRESULT start = SendMessageW(host.Edit(), EM_LINEINDEX, i, 0);
        return static_cast<int>(SendMessageW(host.Edit(), EM_LINELENGTH, start, 0));
    };
    const int lines = static_cast<int>(SendMessageW(host.Edit(), EM_GETLINECOUNT, 0, 0));
    EXPECT_GT(lines, 20);
    for (int i = 1; i + 1 < lines; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(lineLength(i), 0);
        EXPECT_EQ(lineLength(i) % 16, 0);  // broken at the offered points
    }
    testing::FocusOn(host.Window(), host.Edit());
    area.SetSelStart(5 + 2000);
    ASSERT_TRUE(testing::PressKeys({VK_CONTROL, VK_LEFT}));
    EXPECT_LT(area.SelStart(), 5 + 2000);
    EXPECT_GT(area.SelStart(), 5);
}

}  // namespace
}  // namespace celdana::win32
