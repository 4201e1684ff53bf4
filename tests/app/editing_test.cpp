// Find and replace, headings, the space filter and the clipboard commands of
// the main window, through fake dialogs, clipboard and message boxes.
// Strings hold Windows-1252 bytes: \xF1 ñ, \xF3 ó, \xFA ú.
#include <gtest/gtest.h>

#include "app/app_error.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

using Kind = FindDialogKind;

class EditingTest : public ::testing::Test {
protected:
    std::vector<std::string> Sounds() { return h.sounds.Names(); }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& b : h.prompts.boxes) texts.push_back(b.text);
        return texts;
    }
    std::string Selection() {
        return h.memo1.Text().substr(static_cast<std::size_t>(h.memo1.SelStart()),
                                     static_cast<std::size_t>(h.memo1.SelLength()));
    }
    MainWindowHarness h;
};

using Strings = std::vector<std::string>;

// ---- Find ----

TEST_F(EditingTest, EmptyTextRefusesFindCommandsEvenWithSoundOff) {
    h.SetSound(false);
    h.form.Find1Click();
    h.form.FindNext1Click();
    h.form.Replace1Click();
    EXPECT_EQ(Sounds(), (Strings{"Negativo", "Negativo", "Negativo"}));
    EXPECT_TRUE(h.findDialogs.shown.empty());
}

TEST_F(EditingTest, FindTakesTheRestOfTheLineAtAWordStart) {
    struct Case {
        int caret;
        const char* expected;  // the dialog's text afterwards
    };
    for (const Case& c :
         {Case{0, "uno dos"}, Case{4, "dos"}, Case{5, "antes"}, Case{7, "antes"}, Case{9, "tres"}}) {
        SCOPED_TRACE(c.caret);
        h.findDialogs.searchText[Kind::Find] = "antes";
        h.memo1.Load("uno dos\r\ntres", c.caret);
        h.form.Find1Click();
        EXPECT_EQ(h.findDialogs.searchText[Kind::Find], c.expected);
        EXPECT_EQ(h.findDialogs.shown.back(), Kind::Find);
    }
}

TEST_F(EditingTest, FoundTextIsSelectedWithAfirmativoAndCopiedToTheReplaceDialog) {
    h.SetSound(false);  // these answers sound in any case
    h.memo1.Load("la casa y la casa", 0);
    h.findDialogs.searchText[Kind::Find] = "CASA";
    h.form.Find(Kind::Find);
    EXPECT_EQ(h.memo1.SelStart(), 3);
    EXPECT_EQ(Selection(), "casa");
    EXPECT_EQ(h.findDialogs.searchText[Kind::Replace], "CASA");
    h.form.FindNext1Click();
    EXPECT_EQ(h.memo1.SelStart(), 13);
    EXPECT_EQ(Sounds(), (Strings{"Afirmativo", "Afirmativo"}));

    h.form.FindNext1Click();  // no more: the message, the selection stays
    EXPECT_EQ(Boxes(), (Strings{"Finaliz\xF3 la b\xFAsqueda de \"CASA\""}));
    EXPECT_EQ(h.prompts.boxes[0].caption, "Celdana");
    EXPECT_EQ(h.prompts.boxes[0].flags, box::Ok | box::IconInformation);
    EXPECT_EQ(h.memo1.SelStart(), 13);
}

TEST_F(EditingTest, ParagraphMarkFindsALineBreakAndStaysConvertedInTheFindDialog) {
    h.memo1.Load(
        "del a\xF1o\r\nEl d\xED"
        "a",
        0);
    h.findDialogs.searchText[Kind::Find] = "a\xF1o^pEl";
    h.form.Find(Kind::Find);
    EXPECT_EQ(Selection(), "a\xF1o\r\nEl");
    EXPECT_EQ(h.findDialogs.searchText[Kind::Find], "a\xF1o\r\nEl");

    // A mark at either end of the text.
    for (const char* text : {"^pEl", "a\xF1o^p", "^p"}) {
        SCOPED_TRACE(text);
        h.memo1.Load(
            "del a\xF1o\r\nEl d\xED"
            "a",
            0);
        h.findDialogs.searchText[Kind::Find] = text;
        h.form.Find(Kind::Find);
        EXPECT_NE(Selection().find("\r\n"), std::string::npos);
    }
}

TEST_F(EditingTest, EmptySearchTextOpensTheFindDialog) {
    h.memo1.Load("abc", 1);
    h.form.Find(Kind::Find);
    EXPECT_EQ(h.findDialogs.shown, (std::vector<Kind>{Kind::Find}));
    EXPECT_TRUE(h.sounds.played.empty());
}

TEST_F(EditingTest, OptionsOfTheAskingDialogAreUsed) {
    h.memo1.Load("Casa casa", 9);
    h.findDialogs.searchText[Kind::Find] = "Casa";
    h.findDialogs.options[Kind::Find] = {false, true, false};  // up, match case
    h.form.Find(Kind::Find);
    EXPECT_EQ(h.memo1.SelStart(), 0);
}

// ---- Replace ----

TEST_F(EditingTest, ReplaceAllIsOneUndoableEditWithItsCountAndTheCaretBack) {
    h.memo1.Load("a casa A\r\nla", 5);
    h.findDialogs.searchText[Kind::Replace] = "a";
    h.findDialogs.replacementText = "A";
    h.form.Replace(true);
    EXPECT_EQ(h.memo1.Text(), "A cAsA A\r\nlA");
    EXPECT_EQ(Boxes(), (Strings{"Se efectuaron 5 reemplazos"}));
    EXPECT_EQ(h.memo1.SelStart(), 5);
    EXPECT_TRUE(h.memo1.Modified());
    h.memo1.Undo();
    EXPECT_EQ(h.memo1.Text(), "a casa A\r\nla");
}

TEST_F(EditingTest, ReplaceAllWithNothingFoundReportsZeroAndTheReplacementHoldingTheTextEnds) {
    h.memo1.Load("uno", 0);
    h.findDialogs.searchText[Kind::Replace] = "x";
    h.findDialogs.replacementText = "y";
    h.form.Replace(true);
    h.findDialogs.searchText[Kind::Replace] = "u";
    h.findDialogs.replacementText = "uu";
    h.form.Replace(true);
    EXPECT_EQ(Boxes(), (Strings{"Se efectuaron 0 reemplazos", "Se efectuaron 1 reemplazos"}));
    EXPECT_EQ(h.memo1.Text(), "uuno");
}

TEST_F(EditingTest, ReplaceAllWithParagraphMarksRestoresTheDialogTexts) {
    h.memo1.Load("uno\r\ndos\r\ntres", 0);
    h.findDialogs.searchText[Kind::Replace] = "^p";
    h.findDialogs.replacementText = " ^p ";
    h.form.Replace(true);
    EXPECT_EQ(h.memo1.Text(), "uno \r\n dos \r\n tres");
    EXPECT_EQ(h.findDialogs.searchText[Kind::Replace], "^p");
    EXPECT_EQ(h.findDialogs.replacementText, " ^p ");
}

TEST_F(EditingTest, EqualTextsAreAnError) {
    h.memo1.Load("casa", 2);
    h.findDialogs.searchText[Kind::Replace] = "casa";
    h.findDialogs.replacementText = "casa";
    try {
        h.form.Replace(true);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Error: textos en reemplazo y b\xFAsqueda son iguales");
    }
    EXPECT_EQ(h.memo1.Text(), "casa");
    EXPECT_EQ(h.memo1.SelStart(), 0);  // the caret move is not undone
}

TEST_F(EditingTest, SingleReplacementReplacesTheNextMatch) {
    h.memo1.Load("casa, casa", 0);
    h.findDialogs.searchText[Kind::Replace] = "CASA";
    h.findDialogs.replacementText = "cosa";
    h.form.Replace(false);
    EXPECT_EQ(h.memo1.Text(), "cosa, casa");
    EXPECT_EQ(Sounds(), (Strings{"Afirmativo"}));
    EXPECT_TRUE(Boxes().empty());

    // The selection holds the last match: nothing further is found, the
    // selected one is replaced and the message names the text.
    h.memo1.SetSelStart(6);
    h.memo1.SetSelLength(4);
    h.form.Replace(false);
    EXPECT_EQ(h.memo1.Text(), "cosa, cosa");
    EXPECT_EQ(Boxes(), (Strings{"No se encontr\xF3 \"CASA\""}));
}

// After Find, Reemplazar replaces the occurrence the user has selected and
// selects the next one; a selection that is not an occurrence under the
// dialog's options is not replaced.
TEST_F(EditingTest, ReplaceAfterFindReplacesTheSelectedOccurrenceAndSelectsTheNext) {
    struct Case {
        const char* text;
        int selStart, selLength;
        const char* search;
        FindDialogOptions options;
        const char* expected;
        int nextSelected;  // -1: none further, the not-found message
    };
    const Case cases[] = {
        {"uno dos uno dos uno", 0, 3, "uno", {}, "X dos uno dos uno", 6},
        {"uno dos uno dos uno", 8, 3, "UNO", {}, "uno dos X dos uno", 14},
        {"uno dos uno", 8, 3, "uno", {}, "uno dos X", -1},
        // With match case the selected "Uno" is no occurrence: the next is replaced.
        {"Uno uno uno", 0, 3, "uno", {true, true, false}, "Uno X uno", 6},
        // Whole word: the selected "uno" inside "unos" is no occurrence.
        {"unos uno uno", 0, 3, "uno", {true, false, true}, "unos X uno", 7},
        // A pattern: the selection fits the mask.
        {"casas casa", 0, 4, "cas*", {}, "Xs casa", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.search);
        h.prompts.boxes.clear();
        h.memo1.Load(c.text, c.selStart);
        h.memo1.SetSelLength(c.selLength);
        h.findDialogs.searchText[Kind::Replace] = c.search;
        h.findDialogs.options[Kind::Replace] = c.options;
        h.findDialogs.replacementText = "X";
        h.form.Replace(false);
        EXPECT_EQ(h.memo1.Text(), c.expected);
        if (c.nextSelected < 0) {
            EXPECT_EQ(Boxes(), (Strings{std::string("No se encontr\xF3 \"") + c.search + "\""}));
        } else {
            EXPECT_EQ(h.memo1.SelStart(), c.nextSelected);
            EXPECT_EQ(h.memo1.SelLength(), static_cast<int>(std::string(c.search).size()));
            EXPECT_TRUE(Boxes().empty());
        }
    }
}

// ---- Headings ----

TEST_F(EditingTest, HeadingMovesWithTheirSounds) {
    h.memo1.Load("Indice\r\nCap\xEDtulo 1\r\ntexto\r\nCap\xEDtulo 2\r\nfin", 0);
    h.form.CabeceraSiguienteClick();
    EXPECT_EQ(h.memo1.SelStart(), 8);  // the start of the heading's line
    EXPECT_EQ(h.form.LineaActual(), 1);
    h.form.CabeceraSiguienteClick();
    EXPECT_EQ(h.form.LineaActual(), 3);
    h.form.CabeceraSiguienteClick();  // none below
    h.form.CabeceraAnteriorClick();
    EXPECT_EQ(h.form.LineaActual(), 1);
    EXPECT_EQ(Sounds(), (Strings{"Afirmativo", "Afirmativo", "Negativo", "Afirmativo"}));

    h.sounds.Clear();
    h.SetSound(false);
    h.form.CabeceraAnteriorClick();
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(EditingTest, HeadingsStartFromTheCaretsLineInEitherMode) {
    for (bool braille : {true, false}) {
        SCOPED_TRACE(braille);
        h.SetBraille(braille);
        h.memo1.Load("En 2008\r\n2\r\ntexto\r\n3\r\nfin", 0);
        h.keys.Type(vk::Down);  // to the heading's line, by the key alone
        h.keys.Type(vk::Down);
        h.form.CabeceraAnteriorClick();
        EXPECT_EQ(h.memo1.SelStart(), 9);  // on "2" itself, not inside "2008"
        h.form.CabeceraSiguienteClick();
        EXPECT_EQ(h.memo1.SelStart(), 19);  // the start of "3"
    }
}

// ---- Space filter ----

TEST_F(EditingTest, FilterIsOneEditKeepsTheCaretOffsetAndSoundsEvenWithSoundOff) {
    h.SetSound(false);
    h.memo1.Load("     a   b   \r\nya", 14);
    h.form.FiltroClick();
    EXPECT_EQ(h.memo1.Text(), "  a b\r\nya");
    EXPECT_EQ(h.memo1.SelStart(), 9);  // the same offset, clamped to the shorter text
    h.memo1.Undo();
    EXPECT_EQ(h.memo1.Text(), "     a   b   \r\nya");
    h.memo1.Load("  ya limpio", 3);
    h.memo1.SetModified(false);
    h.form.FiltroClick();
    h.memo1.Load("", 0);
    h.form.FiltroClick();
    EXPECT_EQ(Sounds(), (Strings{"Afirmativo", "Negativo", "Negativo"}));
    EXPECT_FALSE(h.memo1.Modified());
}

// ---- Clipboard ----

TEST_F(EditingTest, ClipboardCommandsAnswerAndKeepBrailleModeReadOnly) {
    h.memo1.Load("hola mundo", 0);
    h.memo1.SetReadOnly(true);  // the braille keyboard is on
    h.form.EditCopy();          // nothing selected
    h.memo1.SetSelLength(4);
    h.form.EditCopy();
    EXPECT_EQ(h.memo1.clipboard, "hola");
    h.form.EditCut();
    EXPECT_EQ(h.memo1.Text(), " mundo");
    EXPECT_TRUE(h.memo1.ReadOnly());
    h.form.EditCut();  // nothing selected
    h.form.EditPaste();
    EXPECT_EQ(h.memo1.Text(), "hola mundo");
    EXPECT_TRUE(h.memo1.ReadOnly());
    h.form.EditSelectAll();
    EXPECT_EQ(h.memo1.SelLength(), 10);
    h.memo1.clipboard = "HOLA MUNDO";  // same length as the selection it replaces
    h.form.EditPaste();
    EXPECT_EQ(h.memo1.Text(), "HOLA MUNDO");
    h.form.EditUndo();
    EXPECT_EQ(h.memo1.Text(), "hola mundo");
    EXPECT_EQ(Sounds(), (Strings{"Negativo", "Afirmativo", "Afirmativo", "Negativo", "Afirmativo",
                                 "Afirmativo", "Negativo"}));
}

TEST_F(EditingTest, PasteWithoutTextAndTypewriterModeStayWritable) {
    h.SetBraille(false);
    h.memo1.Load("abc", 3);
    h.memo1.clipboard.clear();  // empty, or a picture: no text to paste
    h.form.EditPaste();
    EXPECT_FALSE(h.memo1.ReadOnly());
    h.memo1.Load("", 0);
    h.form.EditSelectAll();
    EXPECT_EQ(Sounds(), (Strings{"Negativo", "Negativo"}));
    h.sounds.Clear();
    h.SetSound(false);
    h.form.EditPaste();
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace
}  // namespace celdana
