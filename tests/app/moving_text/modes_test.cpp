// The braille line mode and the saved presentations of the moving-text
// window, and the choice dialog's refusal of malformed descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_error.h"
#include "app/choice_dialog.h"
#include "core/ini.h"
#include "core/moving_text/presentation_settings.h"
#include "fakes/fake_moving_ports.h"

namespace celdana {
namespace {

// The line lists expected below follow from where the blanks of this text fall: it has 65
// characters and eleven words, so a change of wording changes the lines, the intervals and the
// percentage.
const std::string kTexto = "Esta es la primera frase. La segunda, completa el primer p\xE1rrafo.";

TEST(BrailleLineMode, SwitchConfigureAndShowLines) {
    MovingTextHarness h(kTexto);
    h.Open();
    // Lines are filled with whole words up to 20 characters: "Esta es la primera" has 18, and
    // "frase." would make it 25. The lines are already there before the mode is switched on.
    EXPECT_EQ(h.form->LineasBraille(), (std::vector<std::string>{"Esta es la primera", "frase. La segunda,",
                                                                 "completa el primer", "p\xE1rrafo."}));
    EXPECT_FALSE(h.menu.Item(CfgModoLineaBraille1).visible);

    h.form->MenuCommand(ModoLineaBrailleActivo1);
    EXPECT_TRUE(h.menu.Item(ModoLineaBrailleActivo1).checked);
    // The paragraph command is disabled while the mode is on, and MenuCommand respects that: the
    // index stays 0 although the test calls the form directly.
    EXPECT_FALSE(h.menu.Item(ParrafoSiguiente1).enabled);
    EXPECT_TRUE(h.menu.Item(CfgModoLineaBraille1).visible);
    h.form->MenuCommand(ParrafoSiguiente1);  // disabled: its key does nothing
    EXPECT_EQ(h.form->IndiceParrafo(), 0);

    // The answer is queued first because the command asks the dialog before it returns. It is a
    // position counted from 0 in a list of 15, so 7 is the eighth entry: 40 characters a line and
    // 1200 ms a word.
    h.choiceDialog.answers.push_back("7");  // "Normal 40"
    h.form->MenuCommand(CfgModoLineaBraille1);
    ASSERT_EQ(h.choiceDialog.shown.size(), 1u);
    EXPECT_EQ(h.choiceDialog.shown[0].caption,
              "Seleccione una configuraci\xF3n (velocidad y caracteres por l\xEDnea):");
    EXPECT_EQ(h.choiceDialog.shown[0].description.elementos.size(), 15u);
    EXPECT_EQ(h.form->CaracteresPorLinea(), 40);
    EXPECT_EQ(h.form->MilisegundosPorPalabra(), 1200);
    // The first line now has 37 characters, and "completa" would make it 46. The last word keeps a
    // line of its own, although "completa el primer" with it would have only 27.
    EXPECT_EQ(h.form->LineasBraille(), (std::vector<std::string>{"Esta es la primera frase. La segunda,",
                                                                 "completa el primer", "p\xE1rrafo."}));
    EXPECT_TRUE(h.memoLinea.Visible());
    EXPECT_TRUE(h.memoLinea.Focused());
    EXPECT_FALSE(h.label.visible);

    // Cleared here so that the list checked below holds just the sounds of the start and of the
    // first tick.
    h.sounds.Clear();
    std::uint16_t key = vk::Space;
    h.form->MemoModoLineaBrailleKeyDown(key, shift::None);
    // Space starts the timer with a wait of 1000 ms, and the first line appears on the tick. After
    // that the interval depends on the line just shown: seven words at 1200 ms give 8400 ms.
    EXPECT_EQ(h.movementTimer.interval, 1000);
    h.Ticks(1);
    EXPECT_EQ(h.memoLinea.Text(), "Esta es la primera frase. La segunda,");
    EXPECT_EQ(h.movementTimer.interval, 7 * 1200);
    EXPECT_EQ(h.form->IndiceLineaBraille(), 1);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Alto", "Afirmativo"}));
    h.progressTimer.Tick();
    EXPECT_EQ(h.window.caption, "33% carta.txt - Texto en movimiento");

    key = vk::Down;
    h.form->MemoModoLineaBrailleKeyDown(key, shift::None);
    h.form->MemoModoLineaBrailleKeyDown(key, shift::None);  // already at the last line
    EXPECT_EQ(h.form->IndiceLineaBraille(), 2);
    h.Ticks(1);
    EXPECT_EQ(h.memoLinea.Text(), "p\xE1rrafo.");
    EXPECT_EQ(h.form->IndiceLineaBraille(), 0);  // the lines repeat
    // Up at the first line does not wrap to the last one.
    key = vk::Up;
    h.form->MemoModoLineaBrailleKeyDown(key, shift::None);
    EXPECT_EQ(h.form->IndiceLineaBraille(), 0);

    // The first Escape stops the text; the second finds nothing to stop and is refused. The
    // caption loses its percentage and, in this mode, shows no font size or speed.
    key = vk::Escape;
    h.sounds.Clear();
    h.form->MemoModoLineaBrailleKeyDown(key, shift::None);
    h.form->MemoModoLineaBrailleKeyDown(key, shift::None);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Afirmativo", "Negativo"}));
    EXPECT_EQ(h.window.caption, "carta.txt - Texto en movimiento");
}

TEST(BrailleLineMode, AShorterListStartsAgainFromTheFirstLine) {
    MovingTextHarness h(kTexto);
    h.Open();
    h.form->MenuCommand(ModoLineaBrailleActivo1);
    h.form->Pausa1Click();
    h.Ticks(3);
    EXPECT_EQ(h.form->IndiceLineaBraille(), 3);
    h.choiceDialog.answers.push_back("12");  // 80 characters: one line and the last word
    h.form->MenuCommand(CfgModoLineaBraille1);
    h.Ticks(1);
    EXPECT_EQ(h.memoLinea.Text(), "Esta es la primera frase. La segunda, completa el primer");
    h.choiceDialog.answers.push_back(std::nullopt);  // cancelled: nothing changes
    h.form->MenuCommand(CfgModoLineaBraille1);
    EXPECT_EQ(h.form->CaracteresPorLinea(), 80);
}

// Each test begins with an open window and no settings file in the fake file store; a test that
// needs sections writes the file itself.
class SavedPresentationsTest : public ::testing::Test {
protected:
    SavedPresentationsTest() { h.Open(); }
    // Parses the stored file anew on each call, so it shows what the last command wrote. It needs
    // the file to exist: at() throws when the key is absent.
    IniDocument Settings() { return IniDocument(h.files.files.at(MovingTextHarness::kIni)); }
    MovingTextHarness h{kTexto};
};

TEST_F(SavedPresentationsTest, SaveRecallAndDelete) {
    h.files.files[MovingTextHarness::kIni] = "[Celdana]\r\nSonido=1\r\n";
    // Size and height are set on the label itself, and saving reads them from there: they come
    // back below as TFuente=30 and ATexto=40.
    h.label.fontSize = 30;
    h.label.top = 40;
    h.form->AumentarVelocidad1Click();
    h.form->CambiarColorDeFondo1Click();  // 16 -> 1, black
    h.form->NegativoNormal1Click();
    h.sounds.Clear();
    h.choiceDialog.answers.push_back("Lectura");
    h.form->MenuCommand(GuardarConfiguracion1);
    EXPECT_EQ(h.choiceDialog.shown.back().caption, "Nombre para la configuraci\xF3n:");
    ASSERT_EQ(h.prompts.boxes.size(), 1u);
    // The section name is the typed name after the prefix "Texto en movimiento.", which keeps
    // presentations apart from the main window's section in the same file.
    EXPECT_EQ(h.prompts.boxes[0].text, "Texto en movimiento.Lectura");
    EXPECT_TRUE(h.sounds.played.empty());
    // The whole section is compared as one string, so the order of the keys and the CRLF line ends
    // count too. CFondo and CTexto are both 1, which the recall of defaults further down relies
    // on.
    const std::string esperado =
        "[Texto en "
        "movimiento.Lectura]\r\nNFuente=3\r\nTFuente=30\r\nCFondo=1\r\nCTexto=1\r\nVMovimiento=2\r\n"
        "ATexto=40\r\nNegativo=1\r\n";
    EXPECT_NE(h.files.files.at(MovingTextHarness::kIni).find(esperado), std::string::npos);

    // The same name in another case: refused, nothing written.
    const std::string antes = h.files.files.at(MovingTextHarness::kIni);
    // A typed name that already has the prefix does not get it a second time, and case is ignored.
    // Otherwise this would count as a new name and be saved.
    h.choiceDialog.answers.push_back("TEXTO EN MOVIMIENTO.Lectura");
    h.form->MenuCommand(GuardarConfiguracion1);
    EXPECT_EQ(h.prompts.boxes.back().text, "Ya existe una configuraci\xF3n con ese nombre.");
    EXPECT_EQ(h.prompts.boxes.back().flags, box::Ok | box::IconWarning);
    EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Negativo"}));
    EXPECT_EQ(h.files.files.at(MovingTextHarness::kIni), antes);

    // Recall lists every section by its short name.
    h.label.fontSize = 12;
    h.label.top = 0;
    // Size and height were changed above so that the recalled 30 and 40 can only come from the
    // file. Position 1 is "Lectura", after "Celdana" at 0.
    h.choiceDialog.answers.push_back("1");
    h.form->RecuperarConfiguracion1Click();
    EXPECT_EQ(h.choiceDialog.shown.back().description.elementos,
              (std::vector<std::string>{"Celdana", "Lectura"}));
    EXPECT_EQ(h.label.fontSize, 30);
    EXPECT_EQ(h.label.top, 40);
    EXPECT_EQ(h.form->IndiceVelocidad(), 2);
    EXPECT_TRUE(h.form->EnNegativo());
    EXPECT_EQ(h.window.caption, "TF30 V2 carta.txt - Texto en movimiento");

    // Recalling the main window's section gives the defaults of each key,
    // and the window's own colours rather than black on black.
    h.choiceDialog.answers.push_back("0");
    h.form->RecuperarConfiguracion1Click();
    // The default size of a recall is 10, not the 13 the window opened with; every value of the
    // earlier presentation is replaced, the negative included.
    EXPECT_EQ(h.label.fontSize, 10);
    EXPECT_EQ(h.form->IndiceColorFondo(), 16);
    EXPECT_EQ(h.form->IndiceColorTexto(), 1);
    EXPECT_EQ(h.label.color, 0xFFFFFFu);
    EXPECT_EQ(h.label.fontColor, 0x000000u);
    EXPECT_EQ(h.form->IndiceVelocidad(), 1);
    EXPECT_EQ(h.label.top, 0);
    EXPECT_FALSE(h.form->EnNegativo());

    h.choiceDialog.answers.push_back("1");
    h.form->EliminarConfiguracion1Click();
    // Deleting lists the full section names, where recalling drops the prefix, but the positions
    // are the same in both lists.
    EXPECT_EQ(h.choiceDialog.shown.back().description.elementos,
              (std::vector<std::string>{"Celdana", "Texto en movimiento.Lectura"}));
    EXPECT_FALSE(Settings().SectionExists("Texto en movimiento.Lectura"));
    EXPECT_TRUE(Settings().SectionExists("Celdana"));
}

TEST_F(SavedPresentationsTest, BlanksAroundANameAreNotPartOfIt) {
    h.files.files[MovingTextHarness::kIni] = "[Celdana]\r\nSonido=1\r\n";
    // Gives the saved section a colour of its own, so that the recall of "Lectura" below can be
    // told from that of "Vieja" by its 2 against 7.
    h.form->CambiarColorDeTexto1Click();  // 1 -> 2
    h.choiceDialog.answers.push_back("Lectura ");
    h.form->GuardarConfiguracion1Click();
    EXPECT_EQ(h.prompts.boxes.back().text, "Texto en movimiento.Lectura");
    h.choiceDialog.answers.push_back(" Lectura");  // the same name again: refused
    h.form->GuardarConfiguracion1Click();
    EXPECT_EQ(h.prompts.boxes.back().text, "Ya existe una configuraci\xF3n con ese nombre.");
    EXPECT_EQ(SeccionesDelArchivo(h.files.files.at(MovingTextHarness::kIni)),
              (std::vector<std::string>{"Celdana", "Texto en movimiento.Lectura"}));

    // A header written with blanks inside its brackets, as older files have
    // it, is recalled and deleted by its name.
    h.files.files[MovingTextHarness::kIni] += "[Texto en movimiento.Vieja ]\r\nTFuente=20\r\nCTexto=7\r\n";
    h.choiceDialog.answers.push_back("2");
    h.form->RecuperarConfiguracion1Click();
    EXPECT_EQ(h.choiceDialog.shown.back().description.elementos,
              (std::vector<std::string>{"Celdana", "Lectura", "Vieja"}));
    EXPECT_EQ(h.label.fontSize, 20);
    EXPECT_EQ(h.form->IndiceColorTexto(), 7);
    h.choiceDialog.answers.push_back("1");
    h.form->RecuperarConfiguracion1Click();
    EXPECT_EQ(h.form->IndiceColorTexto(), 2);
    // Deletes from the end of the list backwards: "Vieja" at 2 goes first, so "Lectura" is still
    // at 1 for the second command.
    h.choiceDialog.answers.push_back("2");
    h.form->EliminarConfiguracion1Click();
    h.choiceDialog.answers.push_back("1");
    h.form->EliminarConfiguracion1Click();
    EXPECT_EQ(SeccionesDelArchivo(h.files.files.at(MovingTextHarness::kIni)),
              std::vector<std::string>{"Celdana"});
}

TEST_F(SavedPresentationsTest, NamesThatWouldBreakTheFileAreRefused) {
    // Such a name would become part of a section header: a "]" would close it early, and a line
    // break would cut it in two.
    for (const std::string nombre : {"a]b", "[x", "a|b", "di \"hola\"", "dos\r\nlineas", "tab\tulado"}) {
        SCOPED_TRACE(nombre);
        h.sounds.Clear();
        h.choiceDialog.answers.push_back(nombre);
        h.form->GuardarConfiguracion1Click();
        EXPECT_EQ(h.sounds.Names(), (std::vector<std::string>{"Negativo"}));
        EXPECT_EQ(h.prompts.boxes.back().caption, "Texto en movimiento");
        // No file existed before, so a count of 0 shows that a refused save does not even create
        // one.
        EXPECT_EQ(h.files.files.count(MovingTextHarness::kIni), 0u);
    }
}

TEST_F(SavedPresentationsTest, NoSectionsNoDialog) {
    // No answers are queued: both commands must report the empty list in a message box before they
    // reach the dialog.
    h.form->RecuperarConfiguracion1Click();
    h.form->EliminarConfiguracion1Click();
    ASSERT_EQ(h.prompts.boxes.size(), 2u);
    EXPECT_EQ(h.prompts.boxes[0].text, "No hay configuraciones guardadas.");
    EXPECT_EQ(h.prompts.boxes[1].flags, box::Ok | box::IconStop);
    EXPECT_TRUE(h.choiceDialog.shown.empty());
}

TEST_F(SavedPresentationsTest, RecallOutOfRangeValuesAndAnIndexOutsideTheList) {
    h.files.files[MovingTextHarness::kIni] =
        "[Texto en movimiento.Rara]\r\nTFuente=102\r\nATexto=5000\r\nNFuente=-3\r\nCFondo=40\r\n";
    // Each bad value is handled in its own way: size 102, above the largest of 100, falls back to
    // 10; top 5000 is pulled up to fit a label 20 high; font index -3 becomes 0.
    h.choiceDialog.answers.push_back("0");
    h.form->RecuperarConfiguracion1Click();
    EXPECT_EQ(h.label.fontSize, 10);
    EXPECT_EQ(h.label.top, h.client.height - 20 - 1);  // at the bottom, inside the window
    EXPECT_EQ(h.form->IndiceFuente(), 0);
    // Size 44 marks the state: had position 7 recalled anything from this list of one section, the
    // size would be 10 again.
    h.label.fontSize = 44;
    h.choiceDialog.answers.push_back("7");
    h.form->RecuperarConfiguracion1Click();
    EXPECT_EQ(h.label.fontSize, 44);
    h.choiceDialog.answers.push_back("5");
    h.form->EliminarConfiguracion1Click();
    EXPECT_TRUE(Settings().SectionExists("Texto en movimiento.Rara"));
}

TEST(DialogoDeSeleccion, AnswersAndRefusals) {
    FakeChoiceDialog dialogo;
    std::string valor = "Lectura";
    dialogo.answers.push_back("Otra");
    // The last argument goes both ways: it carries the description in and the answer out. An
    // accepted answer returns 1.
    EXPECT_EQ(DialogoDeSeleccion(dialogo, "T", "", valor), 1);
    EXPECT_EQ(valor, "Otra");
    EXPECT_EQ(dialogo.shown.back().description.texto, "Lectura");

    // The bracketed part sets options and is taken off the text. No answer is queued for this
    // call, which returns 2 and leaves the bare text in valor.
    valor = "[0 r]Solo lectura";
    EXPECT_EQ(DialogoDeSeleccion(dialogo, "T", "", valor), 2);
    EXPECT_EQ(valor, "Solo lectura");
    EXPECT_TRUE(dialogo.shown.back().description.soloLectura);

    // A malformed description is reported by an exception and not by a return value, so callers
    // cannot mistake it for a refusal by the user.
    valor = "[7 \"a\"]";
    EXPECT_THROW(DialogoDeSeleccion(dialogo, "T", "", valor), AppError);
}

// Screen readers name a field by the label before it: a dialog given no
// prompt labels its field with its question.
TEST(DialogoDeSeleccion, TheFieldIsLabelledWithThePromptOrElseTheQuestion) {
    FakeChoiceDialog dialogo;
    std::string valor;
    DialogoDeSeleccion(dialogo, "Guardar configuraci\xF3n", "", valor);
    EXPECT_EQ(dialogo.shown.back().prompt, "Guardar configuraci\xF3n");
    DialogoDeSeleccion(dialogo, "T", "Nombre:", valor);
    EXPECT_EQ(dialogo.shown.back().prompt, "Nombre:");
}

}  // namespace
}  // namespace celdana
