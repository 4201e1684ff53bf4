// Every caption of both windows' menus carries one access key, and no two
// captions of one menu (or of the menu bar) share one: without it Alt and a
// letter, and a letter inside an open menu, reach nothing, and Windows has no
// first-letter fallback. A row added without its "&" fails here.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/moving_text/menu.h"
#include "app/moving_text/window.h"

namespace celdana {
namespace {

// How many "&" mark a key in the caption ("&&" is a "&" of the text).
int AccessKeyMarks(std::string_view caption) {
    int marks = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (i + 1 < caption.size() && caption[i + 1] == '&') {
            ++i;
            continue;
        }
        if (i + 1 == caption.size() || caption[i + 1] == ' ') return -1;  // marks nothing
        ++marks;
    }
    return marks;
}

template <typename Form>
void ExpectOneUniqueAccessKeyPerCaption(std::span<const MenuRow<Form>> rows) {
    std::map<std::pair<int, char>, std::string> taken;  // (menu, key) -> caption
    for (const MenuRow<Form>& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(AccessKeyMarks(row.caption), 1) << "a caption needs exactly one access key";
        const char key = AccessKey(row.caption);
        if (key == '\0') continue;
        const auto [at, added] = taken.try_emplace({row.parent, key}, row.caption);
        EXPECT_TRUE(added) << "the key " << key << " is also \"" << at->second << "\"'s in the same menu";
    }
}

TEST(MenuAccessKeys, EveryCaptionOfTheMainWindowHasOneKeyOfItsOwnInItsMenu) {
    ExpectOneUniqueAccessKeyPerCaption(MainMenuTable());
}

TEST(MenuAccessKeys, EveryCaptionOfTheMovingTextWindowHasOneKeyOfItsOwnInItsMenu) {
    ExpectOneUniqueAccessKeyPerCaption(MenuMovimientoTable());
}

// The menu bars as a Spanish Windows program has them.
TEST(MenuAccessKeys, MenuBarsOpenWithTheUsualLetters) {
    std::string main, moving;
    for (const MenuRow<TForm1>& row : MainMenuTable())
        if (row.parent == 0) main += AccessKey(row.caption);
    for (const MenuRow<TForm2>& row : MenuMovimientoTable())
        if (row.parent == 0) moving += AccessKey(row.caption);
    EXPECT_EQ(main, "AEOFU");  // Archivo, Edición, Ortografía, Fuente, Ayuda
    EXPECT_EQ(moving, "VCU");  // Varios, Configuración, Ayuda
}

// The caption shown and read, and the key it marks; captions changed at run
// time keep a key (the font item's and the negative item's).
TEST(MenuAccessKeys, CaptionTextDropsTheMarkAndAccessKeyReadsIt) {
    struct Case {
        const char* caption;
        const char* text;
        char key;
    };
    for (const Case& c :
         {Case{"&Archivo", "Archivo", 'A'}, Case{"Ay&uda", "Ayuda", 'U'},
          Case{"Guardar &como...", "Guardar como...", 'C'}, Case{"Copiar && &pegar", "Copiar & pegar", 'P'},
          Case{"Sin tecla", "Sin tecla", '\0'}, Case{"\xC9&xito", "\xC9xito", 'X'},
          Case{"&\xE9xito", "\xE9xito", '\xC9'}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(CaptionText(c.caption), c.text);
        EXPECT_EQ(AccessKey(c.caption), c.key);
    }
}

}  // namespace
}  // namespace celdana
