// The keyboard's cell rules without a window: the table, the capital and
// number signs, and the rules by which a character changes with the one
// before it. Each case types its chords at the end of a text.
#include "core/braille/cell_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cell_chords.h"
#include "core/braille/keyboard_cells.h"

namespace celdana::braille {
namespace {

namespace cell = celdana::cell;

// The caret is expected at the end of after once the last chord is typed, so a case cannot
// describe typing that leaves it inside the text.
struct Case {
    const char* note;
    std::string before;  // text, with the caret at its end
    std::vector<std::string_view> chords;
    std::string after;
};

// Types the chords one after the other as the keyboard does: each edit is
// applied, the caret goes after it and the state carries on.
void ExpectTyped(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::string text = c.before;
        // The caret is kept here as a byte offset from 0, while AplicarAcorde takes a position
        // counted from 1, hence the caret + 1 in the call.
        int caret = static_cast<int>(text.size());
        EstadoDeSignos estado;
        for (std::string_view chord : c.chords) {
            const ResultadoDeCelda r = AplicarAcorde(text, caret + 1, estado, chord);
            // The state is taken over before the check for an edit. A capital sign or a first
            // number sign gives no edit, and its pending state would be lost to the next chord if
            // the loop went on first.
            estado = r.estado;
            if (!r.edicion) continue;
            // An edit can delete as well as insert. With "xá" and the chord of ú, one byte at
            // offset 1 is replaced by "[]" and the caret goes to 1 + 2 = 3.
            text.replace(r.edicion->inicio, r.edicion->borrados, r.edicion->insertados);
            caret = static_cast<int>(r.edicion->inicio + r.edicion->insertados.size());
        }
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(caret, static_cast<int>(c.after.size()));
    }
}

// The chords of one case build up one text, so the rules that look at the preceding character
// apply here as well. Reordering can change a result: á directly before ú would come out as [].
TEST(CellRules, TableCells) {
    ExpectTyped({
        {"blank key", "", {" "}, " "},
        {"dots 1-4", "", {"FJ"}, "c"},
        {"letters", "", {"FDK", "F", "FSL", "FDSJKL", "FSKL"}, "hau\\z"},
        {"punctuation", "", {"S", "D", "SL", "DK", "DS", "FDL", "SJK", "J", "K", "L"}, ".,-:;()'@_"},
        {"signs", "", {"JKL", "FDSJL", "DSKL", "DKL"}, "%&=/"},
        {"accented",
         "",
         {"FDJKL", "FDKL", "FDSKL", "DSJL", "SJ", "SJL", "DSJKL"},
         "\xF1\xFC\xE1\xE9\xED\xF3\xFA"},
    });
}

// In CASACa the first two signs raise c, a, s, a. The third takes the count back to 0 but is still
// pending, so it raises one more c and the last a stays small. In CaCa the small a has to clear
// the count, or the second sign would count as two and raise the rest of the word.
TEST(CellRules, Capitals) {
    using namespace cell;
    ExpectTyped({
        {"one capital sign raises one letter", "", {Mayuscula, c, c}, "Cc"},
        {"two capital signs raise the word; the third ends it after one more capital",
         "",
         {Mayuscula, Mayuscula, c, a, s, a, Mayuscula, c, a},
         "CASACa"},
        {"\xF1 is raised", "", {Mayuscula, "FDJKL"}, "\xD1"},
        {"\xE1 is raised", "", {Mayuscula, "FDSKL"}, "\xC1"},
        {"\xFC stays small and uses the sign up",
         "",
         {Mayuscula, "FDKL", a},
         "\xFC"
         "a"},
        {"a non-letter uses the sign up", "", {Mayuscula, "S", a}, ".a"},
        {"a small letter after one capital resets the count", "", {Mayuscula, c, a, Mayuscula, c, a}, "CaCa"},
    });
}

// After the number sign the cells of a to j give 1 to 0. The cell D depends on its place: at the
// start of a line it is the lower digit 1, after the digit 3 it is a comma. A lower digit followed
// by an upper one gets a slash between them, so D and b give 1/2.
TEST(CellRules, Numbers) {
    using namespace cell;
    ExpectTyped({
        {"upper digits", "", {Numero, a, b, c, "DJK"}, "1230"},
        {"period keeps the number", "", {Numero, c, "S", a}, "3.1"},
        {"comma keeps the number", "", {Numero, c, "D", a}, "3,1"},
        {"blank ends the number", "", {Numero, c, Blanco, a}, "3 a"},
        {"period right after the sign keeps it", "x", {Numero, "S", a}, "x.1"},
        {"two number signs type #", "x", {Numero, Numero, a}, "x#a"},
        {"lower digit at a line start", "x\r\n", {Numero, "D"}, "x\r\n1"},
        {"lower then upper digit is a fraction", "x\r\n", {Numero, "D", b}, "x\r\n1/2"},
        {"lower digits go on", "", {Numero, "D", "SKL"}, "10"},
        {"after a digit a lower cell keeps its character", "", {Numero, c, "DSK"}, "3+"},
        {"letter other than a to j ends the number", "x", {Numero, "FS", a}, "xka"},
    });
}

// The same chord DSK gives ¡ at the start of a word, ! after a letter and + after a digit, also
// when a closing parenthesis stands between, as in (3). Some rules reach back: a number typed
// after ¡ turns that ¡ into +, and á followed by ú becomes [].
TEST(CellRules, ContextRules) {
    using namespace cell;
    ExpectTyped({
        {"! at the start", "", {"DSK"}, "\xA1"},
        {"! after a blank", "a ", {"DSK"}, "a \xA1"},
        {"! after a line break", "a\r\n", {"DSK"}, "a\r\n\xA1"},
        {"! after a letter", "a", {"DSK"}, "a!"},
        {"! after a digit", "3", {"DSK"}, "3+"},
        {"! after (3)", "(3)", {"DSK"}, "(3)+"},
        {"! after ) alone", ")", {"DSK"}, ")!"},
        {"? at the start of a word", "a ", {"DL"}, "a \xBF"},
        {"? after a letter", "a", {"DL"}, "a?"},
        {"\xE1 then \xFA", "x", {"FDSKL", "DSJKL"}, "x[]"},
        {"\" then >", "", {"DSL", "SKL"}, "<>"},
        {"} then }", "", {"SK", "SK"}, "{}"},
        {"\" after a digit", "3", {"DSL"}, "3*"},
        {"\xE9 after a digit", "3", {"DSJL"}, "3$"},
        {"number after \xA1", "", {"DSK", Numero, a}, "+1"},
    });
}

// ExpectTyped compares only the final text and caret, so an edit that rewrote more than needed
// would pass there. Here the offset, the number of bytes deleted and the bytes inserted are
// compared themselves. Position 2 in "ab" is offset 1.
TEST(CellRules, EditsTouchOnlyTheInsertionPointAndThePrecedingCharacter) {
    struct EditCase {
        const char* note;
        std::string text;
        int position;
        std::string_view chord;
        EdicionDeCelda edit;
        // An empty value also tells the loop below to expect no edit. For an edit that inserts two
        // characters it is the last one, as ']' for "[]".
        std::optional<char> typed;
    };
    const std::vector<EditCase> cases = {
        {"plain cell in the middle", "ab", 2, "FJ", {1, 0, "c"}, 'c'},
        {"\xE1 then \xFA rewrites the \xE1", "x\xE1y", 3, "DSJKL", {1, 1, "[]"}, ']'},
        {"chord of no cell", "ab", 3, "FDSJKLX", {}, std::nullopt},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.note);
        const ResultadoDeCelda r = AplicarAcorde(c.text, c.position, {}, c.chord);
        if (c.typed) {
            // The assertion leaves the test here if there is no edit, because the next line
            // dereferences the optional.
            ASSERT_TRUE(r.edicion);
            EXPECT_EQ(*r.edicion, c.edit);
        } else {
            EXPECT_FALSE(r.edicion);
        }
        EXPECT_EQ(r.caracter, c.typed);
    }
}

TEST(CellRules, SignsTypeNothingButTheSecondNumberSignTypesHash) {
    EstadoDeSignos estado;
    ResultadoDeCelda r = AplicarAcorde("ab", 2, estado, kSignoNumero);
    EXPECT_FALSE(r.edicion);
    EXPECT_EQ(r.estado.signoPendiente, Signo::Numero);
    // The text and position are those of the first call, since the first sign changed nothing.
    // Only the state passed in makes this sign type a #.
    r = AplicarAcorde("ab", 2, r.estado, kSignoNumero);
    ASSERT_TRUE(r.edicion);
    EXPECT_EQ(*r.edicion, (EdicionDeCelda{1, 0, "#"}));
    // The # is inserted, yet it is not reported as a typed character.
    EXPECT_FALSE(r.caracter);
    EXPECT_EQ(r.estado.signoPendiente, Signo::Ninguno);

    // The state variable has not been changed so far, as the results above went into r, so the
    // count starts from a fresh state.
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        estado = AplicarAcorde("", 1, estado, kSignoMayuscula).estado;
        counts.push_back(estado.cuentaMayusculas);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0}));
    // The count is back at 0 after the third sign, but the sign is still pending, and this is what
    // raises the one letter that follows.
    EXPECT_EQ(estado.signoPendiente, Signo::Mayuscula);
}

TEST(CellTable, EveryCharacterOnceAndEveryLowerDigitACell) {
    std::set<unsigned char> characters;
    for (const CeldaTeclado& celda : kCeldasTeclado) characters.insert(celda.caracter);
    // A character entered twice in the table would be held once in the set, and the sizes would
    // differ.
    EXPECT_EQ(characters.size(), kCeldasTeclado.size());
    for (char digit : kDigitosInferiores) {
        SCOPED_TRACE(digit);
        EXPECT_TRUE(characters.count(static_cast<unsigned char>(digit)));
    }
}

}  // namespace
}  // namespace celdana::braille
