// The execute-line command and the reminder it arms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_error.h"
#include "core/commands/calculator.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

// GoogleTest builds a new fixture for each test, but all calls within one test share the same
// window. An armed reminder, recorded shell calls and sounds therefore carry over from one case to
// the next.
class LineCommandsTest : public ::testing::Test {
protected:
    // Clears the boxes before the click, so afterwards they are those of this call alone. Sounds
    // and shell calls are not cleared; a test that counts them must do so itself.
    void Ejecutar(const std::string& texto, int caret) {
        h.memo1.SetText(texto);
        h.memo1.SetSelStart(caret);
        h.prompts.boxes.clear();
        h.form.Ejecutar1Click();
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> textos;
        for (const auto& b : h.prompts.boxes) textos.push_back(b.text);
        return textos;
    }
    MainWindowHarness h;
};

TEST_F(LineCommandsTest, CalculationReplacesTheLineItWasReadFrom) {
    struct Case {
        const char* text;
        int caret;
        const char* after;
        int caretAfter;
        const char* note;
    };
    // Parentheses are solved first and the solved form is what stays in the line: 2*(3+4) becomes
    // 2*7=14. The rest runs from left to right without precedence, so 2+3*4 is 5*4=20. The caret
    // ends behind the result: in the second case the line starts at 5 and "4*5=20" has 6
    // characters, giving 11.
    const std::vector<Case> cases = {
        {"2*(3+4)", 7, "2*7=14", 6, "caret at the end"},
        {"2+3\r\n4*5", 5, "2+3\r\n4*5=20", 11, "caret at the start of the second line: the first stays"},
        {"x\r\n  2+3*4  \r\ny", 4, "x\r\n2+3*4=20\r\ny", 11, "blanks of the line go"},
        {"3*3\r\n\r\nz", 5, "3*3=9\r\n\r\nz", 5, "empty line below takes the line above"},
        {"2,5*2", 5, "2,5*2=5", 7, "a decimal comma, as results are written"},
        {"10/4=2,5\r\n2,5*2", 15, "10/4=2,5\r\n2,5*2=5", 17, "a result typed again"},
        {"(2+3", 0, "=", 1, "invalid expression"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        Ejecutar(c.text, c.caret);
        EXPECT_EQ(h.memo1.Text(), c.after);
        EXPECT_EQ(h.memo1.SelStart(), c.caretAfter);
        ASSERT_EQ(h.prompts.boxes.size(), 1u);
        EXPECT_EQ(h.prompts.boxes[0].caption, "Celdana");
        EXPECT_EQ(h.prompts.boxes[0].flags, box::Ok | box::IconInformation);
        EXPECT_TRUE(h.sounds.played.empty());
    }
    // Only the boxes of the last case are left here: the invalid expression shows a bare "=", the
    // same as its line.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"="});
}

TEST_F(LineCommandsTest, ReminderIsArmedOnlyForATimeStillToCome) {
    h.clock.now = {9, 0};
    struct Case {
        const char* line;
        const char* box;
        int armed;
    };
    // The digits are compared with the clock as hours times 100 plus minutes, so at 9:00 the limit
    // is 900. 1299 passes although no clock shows it, while 2400 and 9999 are refused. A refused
    // time also disarms: "7" follows an armed 1430 and leaves 0. The Spanish texts are split after
    // \xED because the a would otherwise be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"1430", "Aviso activado.", 1430},
        {"14:30", "Aviso activado.", 1430},
        {"7",
         "Hora no v\xE1lida para el d\xED"
         "a de hoy.",
         0},                              // 00:07 has gone
        {"900", "Aviso activado.", 900},  // the current minute
        {"1299", "Aviso activado.", 1299},
        {"99:99",
         "Hora no v\xE1lida para el d\xED"
         "a de hoy.",
         0},
        {"2400",
         "Hora no v\xE1lida para el d\xED"
         "a de hoy.",
         0},
        {"2 + 3", "Aviso activado.", 2},  // split at the first blank: the command is 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // 2 means 00:02, which at 9:00 would be refused just as 7 was.
        if (std::string(c.line) == "2 + 3") h.clock.now = {0, 1};
        Ejecutar(c.line, 0);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(h.form.HoraAviso(), c.armed);
        EXPECT_EQ(h.memo1.Text(), c.line);  // the document stays
    }
    // Midnight is the exception to accepting the current minute: 0 is also the value for no
    // reminder, so it cannot be armed.
    h.clock.now = {0, 0};
    Ejecutar("0", 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Hora no v\xE1lida para el d\xED"
                                                "a de hoy."});
    EXPECT_EQ(h.form.HoraAviso(), 0);
}

TEST_F(LineCommandsTest, ReminderUsesTheRegionalTimeSeparator) {
    h.clock.timeSeparator = ".";
    Ejecutar("14.30", 0);
    EXPECT_EQ(h.form.HoraAviso(), 1430);
}

TEST_F(LineCommandsTest, UnreadableReminderKeepsTheOldOne) {
    Ejecutar("1430", 0);
    struct Case {
        const char* line;
        const char* error;
    };
    // These lines raise an AppError and leave the armed 1430 alone, unlike a readable time that is
    // refused, which sets it to 0. "::" has no digits once the separators are gone, and
    // 99999999999 does not fit in 32 bits.
    for (const Case& c : {Case{"",
                               "La l\xEDnea actual est\xE1 vac\xED"
                               "a."},
                          Case{"   ",
                               "La l\xEDnea actual est\xE1 vac\xED"
                               "a."},
                          Case{"::", "'::' no es una hora v\xE1lida."},
                          Case{"99999999999", "'99999999999' no es una hora v\xE1lida."}}) {
        SCOPED_TRACE(c.line);
        h.memo1.SetText(c.line);
        try {
            h.form.Ejecutar1Click();
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(h.form.HoraAviso(), 1430);
    }
}

TEST_F(LineCommandsTest, LongLineIsCalculatedWhole) {
    std::string linea;
    for (int i = 0; i < 25000; ++i) linea += "(1)+";
    linea += "0";  // 100 001 characters
    Ejecutar("x\r\n" + linea, 3);
    // The sum is 25000 ones plus 0. The part before "=" comes from ResolverParentesis itself, so
    // this test checks that nothing is cut off, not how parentheses are solved.
    EXPECT_EQ(h.memo1.Text(), "x\r\n" + ResolverParentesis(linea) + "=25000");
}

TEST_F(LineCommandsTest, ReminderFiresOnceAtItsMinute) {
    h.form.FormCreate();
    h.clock.now = {14, 0};
    Ejecutar("14:30", 0);
    h.prompts.boxes.clear();
    h.clock.now = {14, 29};
    h.Ticks(3);
    EXPECT_TRUE(h.prompts.boxes.empty());
    h.clock.now = {14, 30};
    // Five ticks within the same minute must give a single box, which works because firing sets
    // the reminder back to 0.
    h.Ticks(5);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Es la hora."});
    EXPECT_EQ(h.form.HoraAviso(), 0);

    // 1299 fires at 13:00; a new reminder replaces the old one.
    h.clock.now = {12, 0};
    Ejecutar("1299", 0);
    Ejecutar("1230", 0);
    h.prompts.boxes.clear();
    // 1230 is the armed time now, and the clock jumps past it. The box must still come, so a tick
    // does not have to fall in the exact minute.
    h.clock.now = {13, 0};
    h.Ticks(1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Es la hora."});
    h.prompts.boxes.clear();
    h.Ticks(1);
    EXPECT_TRUE(h.prompts.boxes.empty());
}

TEST_F(LineCommandsTest, DateAnswersItsWeekday) {
    Ejecutar("25/12/2008", 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Jueves, 25/12/2008."});
    h.clock.dateSeparator = "-";
    h.clock.shortDateFormat = "yyyy-MM-dd";
    Ejecutar("2008-12-25", 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Jueves, 2008-12-25."});
    // With the date separator set to "-", this is answered with a date error; it must not fall
    // through to the calculator or the shell.
    h.memo1.SetText("31-02-2008");
    try {
        h.form.Ejecutar1Click();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "'31-02-2008' no es una fecha v\xE1lida.");
    }
}

TEST_F(LineCommandsTest, NotADateIsACalculation) {
    // With a one-digit day and month the slashes are divisions, taken from left to right: 1/1 is
    // 1, and 1/2008 is 0,000498007968.
    Ejecutar("1/1/2008", 0);
    EXPECT_EQ(h.memo1.Text(), "1/1/2008=0,000498007968");
}

TEST_F(LineCommandsTest, AnythingElseGoesToTheShell) {
    h.SetSound(true);
    h.window.caption = "texto.txt - Celdana";
    Ejecutar("notepad c:\\texto.txt", 0);
    // The line is split at its first blank into command and arguments.
    EXPECT_EQ(h.shell.calls, (std::vector<FakeShell::Call>{{"notepad", "c:\\texto.txt"}}));
    EXPECT_EQ(h.sounds.Names(), std::vector<std::string>{"Afirmativo"});
    EXPECT_TRUE(h.prompts.boxes.empty());

    h.sounds.Clear();
    h.shell.succeeds = false;
    Ejecutar("\"c:\\no hay\\nada.exe\"", 0);
    // Blanks inside quotes do not split: the quoted path stays whole, quotes included, and the
    // arguments are empty. Calls pile up over the test, hence back().
    EXPECT_EQ(h.shell.calls.back(), (FakeShell::Call{"\"c:\\no hay\\nada.exe\"", ""}));
    ASSERT_EQ(h.prompts.boxes.size(), 1u);
    EXPECT_EQ(h.prompts.boxes[0].text, "Error: no es posible ejecutar.");
    // The error box takes the caption of the window, file name included, whereas a calculation
    // shows plain "Celdana".
    EXPECT_EQ(h.prompts.boxes[0].caption, "texto.txt - Celdana");
    EXPECT_EQ(h.prompts.boxes[0].flags, box::Ok | box::IconStop);
    EXPECT_TRUE(h.sounds.played.empty());  // no "Afirmativo" after a failure

    h.shell.succeeds = true;
    h.SetSound(false);
    Ejecutar("www.example.org", 0);
    EXPECT_TRUE(h.sounds.played.empty());

    // Not one number per operand: no calculation, the text stays as typed.
    Ejecutar("1,2,3+1", 0);
    EXPECT_EQ(h.shell.calls.back(), (FakeShell::Call{"1,2,3+1", ""}));
    EXPECT_EQ(h.memo1.Text(), "1,2,3+1");
}

}  // namespace
}  // namespace celdana
