// The system's find and replace dialogs under Wine: texts and options typed
// into the real dialogs reach the program as find and replace events.
#include "win32/dialogs/find_dialogs.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <vector>

#include "win32/win32_test_support.h"

namespace celdana::win32 {
namespace {

// Texts go into the system's dialogs through WinFindDialogs or straight into their controls, and a
// button press comes back as a message to the owner window. OwnerProc hands that message to the
// object under test, which calls the fixture's event lambdas, and these fill the vectors the tests
// compare. The pointer is global because a window procedure has no fixture to reach; it must be
// set after the dialogs object exists and cleared before it dies.
WinFindDialogs* gDialogs = nullptr;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WinFindDialogs::Message() && gDialogs) {
        gDialogs->HandleMessage(lp);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

class FindDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"CeldanaFindOwner";
        // The second test registers the same class again; that call fails harmlessly, since the
        // first registration lasts as long as the process.
        RegisterClassW(&wc);
        owner_ = CreateWindowExW(0, wc.lpszClassName, L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                 300, nullptr, nullptr, wc.hInstance, nullptr);
        dialogs_ = std::make_unique<WinFindDialogs>(
            owner_, WinFindDialogs::Events{[this](FindDialogKind k) { finds.push_back(k); },
                                           [this](bool all) { replaces.push_back(all); }});
        gDialogs = dialogs_.get();
    }
    void TearDown() override {
        // The pointer goes first, so a message arriving during destruction falls through to
        // DefWindowProcW instead of a dying object. The owner window outlives the dialogs object
        // that was given its handle.
        gDialogs = nullptr;
        dialogs_.reset();
        DestroyWindow(owner_);
        testing::Pump(nullptr, nullptr, 5);
    }
    // Presses a button of an open dialog as a click would.
    void Press(FindDialogKind kind, int button) {
        // SendMessageW returns after the dialog has handled the command; the pump then delivers
        // whatever was posted as a result, so callers can check the vectors at once.
        SendMessageW(dialogs_->DialogHandle(kind), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        testing::Pump();
    }

    HWND owner_ = nullptr;
    std::unique_ptr<WinFindDialogs> dialogs_;
    std::vector<FindDialogKind> finds;
    std::vector<bool> replaces;
};

TEST_F(FindDialogsTest, FindNextCarriesTheTypedTextAndOptions) {
    dialogs_->SetSearchText(FindDialogKind::Find, "hola");
    dialogs_->Show(FindDialogKind::Find);
    HWND dialog = dialogs_->DialogHandle(FindDialogKind::Find);
    ASSERT_NE(dialog, nullptr);
    wchar_t shown[64]{};
    GetDlgItemTextW(dialog, edt1, shown, 64);
    EXPECT_STREQ(shown, L"hola");

    SetDlgItemTextW(dialog, edt1, L"a\u00F1o");
    CheckDlgButton(dialog, chx2, BST_CHECKED);  // match case
    Press(FindDialogKind::Find, IDOK);          // Find Next
    EXPECT_EQ(finds, (std::vector<FindDialogKind>{FindDialogKind::Find}));
    // The wide text comes back as one Windows-1252 byte per character: U+00F1 is 0xF1.
    EXPECT_EQ(dialogs_->SearchText(FindDialogKind::Find), "a\xF1o");
    const FindDialogOptions o = dialogs_->Options(FindDialogKind::Find);
    EXPECT_TRUE(o.matchCase);
    EXPECT_FALSE(o.wholeWord);
    EXPECT_TRUE(o.down);

    // The program changes the text while the dialog is open: it shows it.
    dialogs_->SetSearchText(FindDialogKind::Find, "otro");
    GetDlgItemTextW(dialog, edt1, shown, 64);
    EXPECT_STREQ(shown, L"otro");

    // Tab and Enter belong to the dialog.
    MSG tab{GetDlgItem(dialog, edt1), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(dialogs_->IsDialogMessage(&tab));

    Press(FindDialogKind::Find, IDCANCEL);
    EXPECT_EQ(dialogs_->DialogHandle(FindDialogKind::Find), nullptr);
}

TEST_F(FindDialogsTest, ReplaceAndReplaceAllButtons) {
    dialogs_->Show(FindDialogKind::Replace);
    HWND dialog = dialogs_->DialogHandle(FindDialogKind::Replace);
    ASSERT_NE(dialog, nullptr);
    SetDlgItemTextW(dialog, edt1, L"de");
    SetDlgItemTextW(dialog, edt2, L"d\u00E9");
    Press(FindDialogKind::Replace, psh1);  // Replace
    Press(FindDialogKind::Replace, psh2);  // Replace All
    Press(FindDialogKind::Replace, IDOK);  // Find Next
    // The flag tells the two buttons apart: false for one replacement, true for all. Find Next in
    // this dialog adds to finds, not here.
    EXPECT_EQ(replaces, (std::vector<bool>{false, true}));
    EXPECT_EQ(finds, (std::vector<FindDialogKind>{FindDialogKind::Replace}));
    EXPECT_EQ(dialogs_->SearchText(FindDialogKind::Replace), "de");
    EXPECT_EQ(dialogs_->ReplacementText(), "d\xE9");
    EXPECT_TRUE(dialogs_->Options(FindDialogKind::Replace).down);

    // As with the search text, a change made while the dialog is open must appear in its control.
    dialogs_->SetReplacementText("x");
    wchar_t shown[16]{};
    GetDlgItemTextW(dialog, edt2, shown, 16);
    EXPECT_STREQ(shown, L"x");
}

}  // namespace
}  // namespace celdana::win32
