// The user's guide: a Windows-1252 text with CR LF lines that lists every
// menu command of both windows with the keys the menu tables give, and
// every cell and chord command of the braille keyboard.
#include "app/help/user_guide.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/menu_table.h"
#include "app/moving_text/menu.h"
#include "core/braille/keyboard_cells.h"
#include "core/editing/headings.h"

namespace celdana {
namespace {

// Compares the guide's text with the tables of menu rows and keyboard cells, so that a command,
// key or cell present in a table but not in the guide fails here. This function cuts the text at
// each CR LF and keeps what follows the last one, even if empty, so the list has at least one
// line. The fixture does this for each test, and most tests then look for one line that holds a
// name and its keys together. The moving-text commands are also checked as records, before they
// become lines.
std::vector<std::string> LineasDe(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t desde = 0;
    for (std::size_t fin; (fin = texto.find("\r\n", desde)) != std::string::npos; desde = fin + 2)
        lineas.push_back(texto.substr(desde, fin - desde));
    lineas.push_back(texto.substr(desde));
    return lineas;
}

class UserGuideTest : public ::testing::Test {
protected:
    const std::string guia = GuiaDeCeldana();
    // Members are initialised in the order they are declared, so this one must stay below guia,
    // from which it is built.
    const std::vector<std::string> lineas = LineasDe(guia);

    // The guide's line for a menu row: it names the caption, then its keys.
    void ExpectListed(const char* caption, const Shortcut& shortcut) {
        SCOPED_TRACE(caption);
        const std::string orden = CaptionText(caption) + ": ";
        // A key of zero means the row has no shortcut. The full stop closes the key names, so a
        // longer name that begins alike does not match; "sin teclas" goes without it because a
        // comma follows in the guide.
        const std::string teclas = shortcut.key ? ShortcutText(shortcut) + "." : "sin teclas";
        // The caption may stand anywhere in the line, after an indent or a submenu's name, but the
        // keys must follow it at once. In "  Guardar: Ctrl+G." the caption is found at 2 and is 9
        // bytes long with its colon and space, so the keys are compared from 11.
        const bool listada = std::any_of(lineas.begin(), lineas.end(), [&](const std::string& linea) {
            const std::size_t en = linea.find(orden);
            return en != std::string::npos && linea.compare(en + orden.size(), teclas.size(), teclas) == 0;
        });
        EXPECT_TRUE(listada) << "no line \"" << orden << teclas << "\"";
    }
};

TEST_F(UserGuideTest, IsWindowsTextWithCrLfLinesAndItsTitle) {
    EXPECT_EQ(lineas.front(),
              "Gu\xED"
              "a de Celdana");
    for (std::size_t i = 0; i < guia.size(); ++i) {
        // Read as unsigned, since the range checks below would miss bytes from 80 up where char is
        // signed.
        const unsigned char c = guia[i];
        if (c == '\n') {
            EXPECT_TRUE(i > 0 && guia[i - 1] == '\r') << "bare line feed at " << i;
        }
        if (c == '\r') {
            EXPECT_TRUE(i + 1 < guia.size() && guia[i + 1] == '\n') << "bare return at " << i;
        }
        // No UTF-8 lead byte followed by a continuation byte: the text is
        // Windows-1252, not UTF-8 read as bytes.
        if (c >= 0xC2 && c <= 0xF4 && i + 1 < guia.size()) {
            // In Windows-1252 "configuraci\xF3n" the byte F3 is followed by n, 6E, and passes; the
            // UTF-8 pair C3 B3 for the same letter would be caught.
            const unsigned char siguiente = guia[i + 1];
            EXPECT_FALSE(siguiente >= 0x80 && siguiente <= 0xBF) << "UTF-8 sequence at " << i;
        }
    }
}

TEST_F(UserGuideTest, ListsEveryMenuCommandOfBothWindowsWithItsKeys) {
    // A row that another row names as its parent opens a menu and runs no command, so the guide
    // owes it no line. The parameter is generic because the two windows have different row types.
    auto esMenu = [](auto filas, int id) {
        return std::any_of(filas.begin(), filas.end(), [&](const auto& f) { return f.parent == id; });
    };
    for (const MenuRow<TForm1>& fila : MainMenuTable())
        if (!esMenu(MainMenuTable(), fila.id)) ExpectListed(fila.caption, fila.shortcut);
    for (const MenuRow<TForm2>& fila : MenuMovimientoTable())
        if (!esMenu(MenuMovimientoTable(), fila.id)) ExpectListed(fila.caption, fila.shortcut);
}

TEST_F(UserGuideTest, KeysTakenByAnEarlierItemSayWhichOneRunsAndThatTheMenuReachesThisOne) {
    const auto comandos = ComandosTextoEnMovimiento();
    const auto recuperar = std::find_if(comandos.begin(), comandos.end(), [](const ComandoDeGuia& c) {
        return c.orden == "Recuperar configuraci\xF3n";
    });
    // Stops the test here if the command is gone, as the lines below read through the iterator.
    ASSERT_NE(recuperar, comandos.end());
    // This field holds the caption of the item that answers the shared keys; the finished line
    // must quote it and send the reader to the menu.
    EXPECT_EQ(recuperar->atiende, "P\xE1rrafo anterior");
    EXPECT_NE(LineaDeComando(*recuperar).find("\"P\xE1rrafo anterior\""), std::string::npos);
    EXPECT_NE(LineaDeComando(*recuperar).find("desde el men\xFA"), std::string::npos);
}

// The letters typed after Alt: the menu bar's, then each menu's down to the
// item, submenus included.
TEST_F(UserGuideTest, GivesEachCommandItsAccessKeysFromTheMenuBar) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"  Guardar: Ctrl+G. Desde el men\xFA: Alt+A, G.", "a command with its shortcut"},
        {"  Imprimir Braille > \"PortaThiel\" (COM): Ctrl+1. Desde el men\xFA: Alt+A, I, C.", "in a submenu"},
        {"  Sonido: sin teclas, desde el men\xFA: Alt+E, N.", "without a shortcut"},
        {"  Acerca de \"Celdana\": sin teclas, desde el men\xFA: Alt+U, C.", "under Ayuda"},
    };
    for (const auto& [linea, caso] : casos)
        EXPECT_NE(std::find(lineas.begin(), lineas.end(), linea), lineas.end()) << caso << ": " << linea;
    const auto comandos = ComandosTextoEnMovimiento();
    const auto recuperar = std::find_if(comandos.begin(), comandos.end(), [](const ComandoDeGuia& c) {
        return c.orden == "Recuperar configuraci\xF3n";
    });
    ASSERT_NE(recuperar, comandos.end());
    EXPECT_EQ(recuperar->letras, "Alt+C, R");
}

TEST_F(UserGuideTest, ListsEveryCellSignAndChordCommandOfTheKeyboard) {
    auto tieneLineaCon = [&](const std::string& a, const std::string& b) {
        return std::any_of(lineas.begin(), lineas.end(), [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        });
    };
    for (const auto& celda : braille::kCeldasTeclado) {
        // The row for the blank alone has no visible character to look for.
        if (celda.acorde == " ") continue;
        std::string teclas;
        // Puts a space between the letters but none before the first: the chord FJ becomes "F J"
        // and is looked for as "(F J)".
        for (char t : celda.acorde) (teclas += teclas.empty() ? "" : " ") += t;
        SCOPED_TRACE(teclas);
        EXPECT_TRUE(
            tieneLineaCon("  " + std::string(1, static_cast<char>(celda.caracter)), "(" + teclas + ")"));
    }
    EXPECT_TRUE(tieneLineaCon("Signo de may\xFAscula", "puntos 4-6 (J L)"));
    EXPECT_TRUE(tieneLineaCon("Signo de n\xFAmero", "puntos 3-4-5-6 (S J K L)"));
    EXPECT_TRUE(tieneLineaCon("Tecla en blanco y punto 4 (J)", "l\xEDnea siguiente"));
    EXPECT_TRUE(tieneLineaCon("Tecla en blanco y puntos 1-2 (F D)", "borrar"));
    EXPECT_TRUE(tieneLineaCon("  0: ", "puntos 3-5-6 (S K L)"));
}

TEST_F(UserGuideTest, EachPartStartsWithALineTheHeadingKeysStopAt) {
    int partes = 0;
    for (const std::string& linea : lineas)
        if (linea.rfind("Parte ", 0) == 0) {
            SCOPED_TRACE(linea);
            EXPECT_TRUE(EsTitulo(linea));
            ++partes;
        }
    // Without this the test would pass on a guide in which no line starts with "Parte ".
    EXPECT_GT(partes, 0);
}

}  // namespace
}  // namespace celdana
