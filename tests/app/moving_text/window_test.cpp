// The moving-text window through fakes: opening, stepping, progress, start,
// pause, stop, keys, help and the presentation commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/lines.h"
#include "fakes/fake_moving_ports.h"
#include "fakes/main_window_harness.h"

namespace celdana {
namespace {

// Has 34 characters and six words; the positions, widths and percentages expected below are worked
// out from these.
const std::string kDocumento = "Hola mundo. Texto largo de prueba.";

TEST(MovingTextOpen, ShortDocumentShowsTheDemonstrationText) {
    MovingTextHarness h("corto");
    h.Open();
    // Five characters are too few to be worth moving, so the built-in text takes the document's
    // place, and its name takes the file's place in the caption.
    EXPECT_EQ(h.form->NombreTexto(), "(Texto demostraci\xF3n)");
    EXPECT_EQ(h.label.text.size(), 216u);
    // After the leading 1, each entry is the position, counted from 1, of a full stop that ends a
    // paragraph. One paragraph of 216 characters therefore gives 1 and 216.
    EXPECT_EQ(h.form->InicioParrafos(), (std::vector<int>{1, 216}));
    EXPECT_EQ(h.window.caption, "TF13 V1 (Texto demostraci\xF3n) - Texto en movimiento");
    EXPECT_EQ(h.label.fontName, "Courier New");
    // The text waits just past the right edge of the window and comes in from there.
    EXPECT_EQ(h.label.left, h.client.width);
    EXPECT_EQ(h.label.width, 216 * 13 / 2);  // fitted to the text
    EXPECT_EQ(h.label.color, 0xFFFFFFu);
    EXPECT_EQ(h.label.fontColor, 0x000000u);
    // The two timers are independent: the one that refreshes the caption runs from the opening,
    // the one that moves the text waits for the start command.
    EXPECT_FALSE(h.movementTimer.running);
    EXPECT_TRUE(h.progressTimer.running);
    EXPECT_EQ(h.progressTimer.interval, 1000);
    EXPECT_TRUE(h.memo1.Focused());
    EXPECT_EQ(h.form->IndiceFuente(), 3);  // Verdana in Arial, courier New, Tahoma, Verdana
}

TEST(MovingTextOpen, LongerDocumentShowsItselfWithItsFileName) {
    MovingTextHarness h(kDocumento);
    h.Open();
    EXPECT_EQ(h.form->NombreTexto(), "carta.txt");
    EXPECT_EQ(h.label.text, kDocumento);
    EXPECT_EQ(h.window.caption, "TF13 V1 carta.txt - Texto en movimiento");
}

TEST(MovingTextSteps, EachTickMovesTheLabelLeftByOneMeasuredWord) {
    MovingTextHarness h(kDocumento);
    h.Open();
    h.Key(vk::Space);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Alto"}));
    ASSERT_TRUE(h.movementTimer.running);
    EXPECT_EQ(h.movementTimer.interval, 1000);

    // The expected position is added up word by word, so an error in one step shows at that word
    // and not only at the end.
    std::int64_t left = h.label.left;
    for (const std::string palabra : {"Hola ", "mundo. ", "Texto "}) {
        h.Ticks(1);
        // The word is measured together with the blank after it. Without the blank the steps would
        // fall short of the label's real width, a little more with each word.
        left -= MedidaFalsa(13, palabra).width;
        EXPECT_EQ(h.label.left, left) << palabra;
        EXPECT_EQ(h.measure.measured.back(), "Courier New:" + palabra);
    }
    EXPECT_EQ(h.form->PalabrasRecorridas(), 3);
    // The words passed have 5 + 7 + 6 = 18 characters, so the next one begins at 19; 19 * 100 / 34
    // is 55.9, cut to 55. The caption changes on the progress timer's tick, not on the movement's.
    h.progressTimer.Tick();
    EXPECT_EQ(h.window.caption, "55% carta.txt - Texto en movimiento");  // position 19 of 34

    // Pause keeps the place; continue goes on from the same word.
    h.Key(vk::Space);
    EXPECT_FALSE(h.movementTimer.running);
    h.progressTimer.Tick();
    EXPECT_EQ(h.window.caption, "55% carta.txt - Texto en movimiento");
    h.Key(vk::Space);
    h.Ticks(1);
    // "largo " is the fourth word: the pause has neither lost one nor repeated one.
    EXPECT_EQ(h.measure.measured.back(), "Courier New:largo ");

    // Stop, then start: the first word again.
    h.sounds.Clear();
    // Unlike a pause, stopping hides the label, puts it back at the right edge and forgets the
    // place; the caption shows size and speed again.
    h.Key(vk::Escape);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Afirmativo"}));
    EXPECT_FALSE(h.label.visible);
    EXPECT_EQ(h.label.left, h.client.width);
    EXPECT_EQ(h.window.caption, "TF13 V1 carta.txt - Texto en movimiento");
    // With the text already stopped there is nothing to do, and the key answers with the refusal
    // sound.
    h.Key(vk::Escape);
    EXPECT_EQ(h.sounds.Names().back(), "Negativo");
    h.Key(vk::Space);
    EXPECT_TRUE(h.label.visible);
    h.Ticks(1);
    EXPECT_EQ(h.measure.measured.back(), "Courier New:Hola ");
}

TEST(MovingTextSteps, TheStepAfterTheLastWordStartsTheTextAgain) {
    MovingTextHarness h("uno dos tres cuatro");
    h.Open();
    h.Key(vk::Space);
    // Four ticks use up the four words. The fifth finds none left, so it moves nothing: it resets
    // the count and the position, and the timer goes on running.
    h.Ticks(4);
    EXPECT_EQ(h.form->PalabrasRecorridas(), 4);
    h.sounds.Clear();
    h.Ticks(1);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Alto"}));
    EXPECT_EQ(h.form->PalabrasRecorridas(), 0);
    EXPECT_EQ(h.label.left, h.client.width);
    EXPECT_TRUE(h.movementTimer.running);
}

TEST(MovingTextSteps, ATextWithoutWordLettersNeverMovesAndNeverHangs) {
    MovingTextHarness h("123 456, 789 !!");
    h.Open();
    h.Key(vk::Space);
    h.sounds.Clear();
    // Digits and punctuation make no word, so each tick finds the end at once and prepares the
    // text again: three ticks, three start sounds. A search that looped until it found a word
    // would never return.
    h.Ticks(3);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>(3, "Alto")));
    EXPECT_EQ(h.label.left, h.client.width);
}

TEST(MovingTextSteps, ALabelPastTheLeftEdgeEndsTheText) {
    MovingTextHarness h(kDocumento);
    h.Open();
    h.Key(vk::Space);
    // Puts the whole label out of sight on the left while all its words are still unread, so the
    // restart can only come from the position check.
    h.label.left = -h.label.width - 1;
    h.sounds.Clear();
    h.Ticks(1);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Alto"}));
    EXPECT_EQ(h.label.left, h.client.width);
}

TEST(MovingTextFocus, ATickUnderAModalDialogLeavesTheFocusAlone) {
    MovingTextHarness h("uno dos tres");
    h.Open();
    h.Key(vk::Space);
    h.Unfocus();
    h.client.mayTakeFocus = false;
    // Ticks 1 to 3 pass the words, the fourth restarts the text and the fifth passes the first
    // word again. The next five ticks include another restart, this time with the focus allowed.
    h.Ticks(5);  // passes the end of the text: Preparation runs again
    EXPECT_FALSE(h.memo1.Focused());
    h.client.mayTakeFocus = true;
    h.Ticks(5);
    EXPECT_TRUE(h.memo1.Focused());
}

// The keys of Memo1 by modifiers: none, Ctrl alone, any other.
TEST(MovingTextKeys, ArrowsByModifiers) {
    // One key press and the whole state expected after it, so that a key which also changes
    // something else fails too.
    struct Case {
        std::uint16_t key;
        ShiftState shift;
        int tamano, top, fuente, velocidad;
        const char* nota;
    };
    // Start: size 13, top 100, font index 3 (Verdana), speed 1.
    const std::vector<Case> cases = {
        {vk::Down, shift::None, 15, 100, 3, 1, "Down: bigger"},
        {vk::Down, shift::Ctrl, 13, 110, 3, 1, "Ctrl+Down: lower"},
        {vk::Down, shift::Shift, 13, 100, 0, 1, "Shift+Down: next face, wrapping"},
        {vk::Down, shift::Ctrl | shift::Shift, 13, 100, 0, 1, "Ctrl+Shift+Down: next face"},
        {vk::Up, shift::None, 11, 100, 3, 1, "Up: smaller"},
        {vk::Up, shift::Ctrl, 13, 90, 3, 1, "Ctrl+Up: higher"},
        {vk::Up, shift::Alt, 13, 100, 2, 1, "Alt+Up: previous face"},
        {vk::Right, shift::None, 13, 100, 3, 2, "Right: faster"},
        {vk::Right, shift::Shift, 13, 100, 3, 2, "Shift+Right: faster"},
        {vk::Left, shift::None, 13, 100, 3, 10, "Left: slower, wrapping"},
        {vk::Left, shift::Ctrl | shift::Alt, 13, 100, 3, 10, "Ctrl+Alt+Left: slower"},
    };
    // Each case gets a new window, so no key builds on the one before. Top is set to 100 to leave
    // room for a step of 10 either way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nota);
        MovingTextHarness h(kDocumento);
        h.Open();
        h.label.top = 100;
        h.Key(c.key, c.shift);
        EXPECT_EQ(h.label.fontSize, c.tamano);
        EXPECT_EQ(h.label.top, c.top);
        EXPECT_EQ(h.form->IndiceFuente(), c.fuente);
        EXPECT_EQ(h.form->IndiceVelocidad(), c.velocidad);
    }
}

TEST(MovingTextKeys, CtrlArrowsChooseParagraphs) {
    MovingTextHarness h("Uno dos.\r\nTres cuatro.\r\nCinco seis.");
    h.Open();
    // The stored text has "|" for each line break: "Uno dos." ends at 8, "Tres cuatro." fills 10
    // to 21 and "Cinco seis." 23 to 33. The entries are the full stops at 8, 21 and 33.
    EXPECT_EQ(h.form->InicioParrafos(), (std::vector<int>{1, 8, 21, 33}));
    h.Key(vk::Right, shift::Ctrl);
    // A chosen paragraph is shown with everything after it, not alone.
    EXPECT_EQ(h.form->TextoParrafo(), "Tres cuatro.|Cinco seis.");
    EXPECT_EQ(h.label.text, "Tres cuatro.|Cinco seis.");
    h.Key(vk::Left, shift::Ctrl);
    EXPECT_EQ(h.form->IndiceParrafo(), 0);
    h.sounds.Clear();
    // Going back from index 0 wraps to the last entry, 3. Only the wrap makes a sound; the step
    // from 1 to 0 above it was silent.
    h.Key(vk::Left, shift::Ctrl);
    EXPECT_EQ(h.form->IndiceParrafo(), 3);
    EXPECT_EQ(h.form->TextoParrafo(), "");  // the final full stop: the whole text
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Afirmativo"}));
}

TEST(MovingTextParagraphs, DemonstrationTextNextShowsAllThenWraps) {
    MovingTextHarness h;
    h.Open();
    // The demonstration text has just the entries 1 and 216, so the first step already reaches the
    // final full stop and the second wraps to 0.
    h.form->ParrafoSiguiente1Click();
    EXPECT_EQ(h.form->IndiceParrafo(), 1);
    EXPECT_EQ(h.label.text.size(), 216u);
    h.form->ParrafoSiguiente1Click();
    EXPECT_EQ(h.form->IndiceParrafo(), 0);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Afirmativo"}));
}

TEST(MovingTextHelp, InAndOut) {
    MovingTextHarness h(kDocumento);
    h.Open();
    h.Key(vk::Space);
    h.Key(vk::F1);  // not a key of Memo1: the menu's F1 runs the handler
    h.form->MenuCommand(AyudaMovimiento);
    // Opening the help halts the text and swaps the two memos; the hidden one must not keep the
    // focus, or Escape would not reach Memo2KeyDown.
    EXPECT_FALSE(h.movementTimer.running);
    EXPECT_TRUE(h.memo2.Visible());
    EXPECT_TRUE(h.memo2.Focused());
    EXPECT_FALSE(h.memo1.Visible());
    EXPECT_EQ(NumeroDeLineas(h.memo2.Text()), 4);  // three lines and the empty last one
    EXPECT_EQ(h.window.caption, "Ayuda - Texto en movimiento");
    EXPECT_EQ(h.prompts.beeps, (std::vector<unsigned>{0x42}));
    h.sounds.Clear();
    // A second request while the help is open is refused instead of opening it again.
    h.form->MenuCommand(AyudaMovimiento);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Negativo"}));

    std::uint16_t otra = 'A';
    h.form->Memo2KeyDown(otra, shift::None);
    EXPECT_TRUE(h.memo2.Visible());
    std::uint16_t escape = vk::Escape;
    // The focus is taken away first, so that finding it on Memo1 below proves that closing the
    // help gives it back.
    h.Unfocus();
    h.form->Memo2KeyDown(escape, shift::None);
    EXPECT_FALSE(h.memo2.Visible());
    EXPECT_TRUE(h.memo1.Visible());
    EXPECT_TRUE(h.memo1.Focused());
    EXPECT_EQ(h.window.caption, "Texto en movimiento");
    EXPECT_EQ(h.prompts.beeps.back(), 0x40u);
}

TEST(MovingTextPresentation, WrapArounds) {
    MovingTextHarness h(kDocumento);
    h.Open();
    // Sizes run from 8 to 100 in steps of 2 and wrap at both ends, with a sound for each wrap.
    // After the change the label is twice the size high, and as wide as 34 characters * 100 =
    // 3400.
    h.label.fontSize = 100;
    h.form->AumentarFuente1Click();
    EXPECT_EQ(h.label.fontSize, 8);
    h.form->DisminuirFuente1Click();
    EXPECT_EQ(h.label.fontSize, 100);
    EXPECT_EQ(h.label.height, 200);
    EXPECT_EQ(h.label.width, static_cast<std::int64_t>(kDocumento.size()) * 100);
    EXPECT_EQ(h.window.caption, "TF100 V1 carta.txt - Texto en movimiento");
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Afirmativo", "Afirmativo"}));

    // Odd sizes stay odd until a jump; growing keeps the label inside.
    h.label.fontSize = 99;
    // 99 + 2 is 101, past the limit, so the size jumps to 8 and is even from then on.
    h.label.top = 300;
    h.form->AumentarFuente1Click();
    EXPECT_EQ(h.label.fontSize, 8);
    h.label.fontSize = 9;
    h.form->AumentarFuente1Click();
    EXPECT_EQ(h.label.fontSize, 11);
    // 97 grows to 99, which makes the label 198 high. At top 300 it would pass the bottom, so it
    // is moved up until it ends one pixel inside.
    h.label.fontSize = 97;
    h.label.top = 300;
    h.form->AumentarFuente1Click();
    EXPECT_EQ(h.label.top, h.client.height - 198 - 1);

    h.sounds.Clear();
    // There are ten speeds: nine presses go from 1 to 10 and the tenth wraps to 1, with the one
    // sound.
    for (int i = 0; i < 10; ++i) h.form->AumentarVelocidad1Click();
    EXPECT_EQ(h.form->IndiceVelocidad(), 1);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Afirmativo"}));
    // Starts the text, so that the new speed can be seen to reach a running timer at once: speed 2
    // waits 898 ms where speed 1 waits 1000.
    h.form->Pausa1Click();
    h.form->AumentarVelocidad1Click();
    EXPECT_EQ(h.movementTimer.interval, 898);
    EXPECT_TRUE(h.movementTimer.running);
    h.form->Pausa1Click();
    h.form->DisminuirVelocidad1Click();
    EXPECT_FALSE(h.movementTimer.running);  // a change while paused does not start the text
    EXPECT_EQ(h.form->IntervaloMovimiento(), 1000);

    // The background starts at colour 16, the last, and wraps to 1; the text colour goes from 1 to
    // 2.
    h.form->CambiarColorDeFondo1Click();
    EXPECT_EQ(h.form->IndiceColorFondo(), 1);
    EXPECT_EQ(h.label.color, 0x000000u);
    h.form->CambiarColorDeTexto1Click();
    EXPECT_EQ(h.label.fontColor, 0x800000u);

    // The negative exchanges the two colours, and the caption names what the next click will do,
    // so it must change in both directions.
    h.form->NegativoNormal1Click();
    EXPECT_EQ(h.label.color, 0x800000u);
    EXPECT_EQ(h.menu.Item(NegativoNormal1).caption, "&Normal");
    h.form->NegativoNormal1Click();
    EXPECT_EQ(h.label.color, 0x000000u);
    EXPECT_EQ(h.menu.Item(NegativoNormal1).caption, "&Negativo");

    // A step of 10 up from 5 would leave the window, so the label goes to the bottom; one step
    // down from there wraps to 0.
    h.label.top = 5;
    h.label.height = 20;
    h.form->SubirTexto1Click();
    EXPECT_EQ(h.label.top, h.client.height - 20 - 1);
    h.form->BajarTexto1Click();
    EXPECT_EQ(h.label.top, 0);
}

TEST(MovingTextPresentation, AFaceChangeKeepsTheWordCount) {
    MovingTextHarness h(kDocumento);
    h.Open();
    h.Key(vk::Space);
    h.Ticks(2);
    // The font index is 3 at the opening whatever face the label has, so the next face is index 0,
    // Arial, and not the one after Courier New.
    h.form->CambiarFuente1Click();
    EXPECT_EQ(h.label.fontName, "Arial");
    EXPECT_EQ(h.label.fontSize, 13);
    EXPECT_EQ(h.form->PalabrasRecorridas(), 2);
    h.Ticks(1);
    // The third word follows the two already passed, now measured in the new face; the old width
    // would move the label by the wrong distance.
    EXPECT_EQ(h.measure.measured.back(), "Arial:Texto ");
}

TEST(MovingTextPaste, ClipboardTextReplacesTheText) {
    MovingTextHarness h(kDocumento);
    h.Open();
    h.form->Pegar1Click();  // empty clipboard: nothing
    EXPECT_EQ(h.form->NombreTexto(), "carta.txt");
    EXPECT_TRUE(h.sounds.played.empty());

    // Started first, to show that pasting stops a running text instead of going on with the new
    // one.
    h.Key(vk::Space);
    h.clipboard.text = "Pegado uno.\r\nPegado dos.";
    h.form->Pegar1Click();
    EXPECT_FALSE(h.movementTimer.running);
    EXPECT_EQ(h.label.text, "Pegado uno.|Pegado dos.");
    EXPECT_EQ(h.form->InicioParrafos(), (std::vector<int>{1, 11, 23}));
    EXPECT_EQ(h.window.caption, "TF13 V1 (Portapapeles) - Texto en movimiento");
}

// Words of thousands of letters: the label holds them whole, each step
// moves over one whole word, and the braille lines cut them at the line's
// length.
TEST(MovingTextPaste, WordsOfThousandsOfLettersStayWhole) {
    MovingTextHarness h(kDocumento);
    h.Open();
    const std::string a(5000, 'a'), b(5001, 'b'), c(4999, 'c');
    // The line break here follows no full stop, so it ends no paragraph and the label has a blank
    // for it, not a "|".
    h.clipboard.text = a + " " + b + "\r\n" + c + ".";
    h.form->Pegar1Click();
    EXPECT_EQ(h.label.text, a + " " + b + " " + c + ".");
    ASSERT_EQ(h.form->LineasBraille().size(), 250u + 251u + 250u);
    EXPECT_EQ(h.form->LineasBraille()[250], std::string(20, 'b'));
    EXPECT_EQ(h.form->LineasBraille()[500], "b");
    EXPECT_EQ(h.form->LineasBraille().back(), std::string(19, 'c') + ".");

    // Cleared so that only the three steps are compared. The last word is measured without its
    // full stop.
    h.measure.measured.clear();
    h.Key(vk::Space);
    h.Ticks(3);
    EXPECT_EQ(h.measure.measured, (std::vector<std::string>{"Courier New:" + a + " ",
                                                            "Courier New:" + b + " ", "Courier New:" + c}));
}

TEST(MovingTextMenu, EveryItemHasItsKeysAndHandler) {
    int items = 0;
    for (const MenuRow<TForm2>& e : MenuMovimientoTable()) {
        // Captions of the menu bar and the row that only opens a submenu run nothing, so they need
        // neither keys nor a handler. A new command row changes the count below.
        if (e.parent == SinMenu || e.id == ModoLineaBraille1) continue;
        ++items;
        EXPECT_NE(e.handler, nullptr) << e.caption;
        EXPECT_NE(e.shortcut.key, 0) << e.caption;
    }
    EXPECT_EQ(items, 22);
    // The first of the two rows with Ctrl+Shift+R is "PÃ¡rrafo anterior".
    for (const MenuRow<TForm2>& e : MenuMovimientoTable()) {
        if (e.shortcut.key == 'R' && e.shortcut.ctrl && e.shortcut.shift) {
            EXPECT_EQ(e.id, ParrafoAnterior1);
            break;
        }
    }
}

}  // namespace
}  // namespace celdana

namespace celdana {
namespace {

TEST(TextoEnMovimientoClick, OpensTheWindowWithTheDocumentAndItsFont) {
    MainWindowHarness h;
    h.form.FormCreate();
    h.memo1.SetText("Un documento largo.");
    h.memo1.SetFontSize(16);
    h.form.MenuCommand(TextoEnMovimiento1);
    ASSERT_EQ(h.movingText.opened.size(), 1u);
    // A reference into the fake's record, valid while no further window is opened.
    const DatosDelEditor& d = h.movingText.opened[0];
    EXPECT_EQ(d.texto, "Un documento largo.");
    EXPECT_EQ(d.nombreArchivo, "C:\\Celdana\\texto.txt");
    EXPECT_EQ(d.fuente, "Courier New");
    EXPECT_EQ(d.tamanoFuente, 16);
    EXPECT_EQ(d.rutaConfiguracion, "C:\\Celdana\\Celdana.ini");
}

TEST(MovingTextDpi, LayoutGrowsWithThePixelDensity) {
    MovingTextHarness h("Un documento largo.");
    // 192 is twice the usual 96 dots per inch. It is set before Open, so the whole layout is made
    // at that density.
    h.client.dpi = 192;
    h.Open();
    h.form->AumentarFuente1Click();
    // Size 13 grows to 15. Height 2 * 15 and width 19 * 15 are both doubled, to 60 and 570, and
    // the step of 10 becomes 20, from 100 to 120.
    EXPECT_EQ(h.label.height, 4 * 15);
    EXPECT_EQ(h.label.width, 2 * 19 * 15);
    h.label.top = 100;
    h.form->BajarTexto1Click();
    EXPECT_EQ(h.label.top, 120);
}

}  // namespace
}  // namespace celdana
