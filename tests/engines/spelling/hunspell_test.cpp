// The spell checker against Debian's Hunspell and dictionaries: loading on
// its worker, Windows-1252 words, suggestions, damaged files, and agreement
// with the hunspell command on Spanish text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/help/user_guide.h"
#include "core/spelling/words.h"
#include "core/text/cp1252.h"
#include "core/text/cp1252_literal.h"
#include "engines/spelling/hunspell_spell_checker.h"

namespace celdana {
namespace {

namespace fs = std::filesystem;

// One checker serves the tests that call this, because it lives in a function static: the first
// call starts the load and waits for the worker, and later calls return at once. The flag is set
// whatever the outcome, so a failed load is not tried again and shows only in Current() and
// Failure(). Verdicts the checker has remembered carry over between tests too.
HunspellSpellChecker& Spanish() {
    static HunspellSpellChecker checker;
    static bool loaded = false;
    if (!loaded) {
        checker.Load(CELDANA_DICTIONARIES, "es_ES");
        checker.WaitForLoad();
        loaded = true;
    }
    return checker;
}

// Output of a command line, as text.
std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that cannot be opened gives the same empty text as a command that prints nothing.
    // Only standard output is captured.
    if (!pipe) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST(HunspellSpellChecker, SpanishWordsInWindows1252) {
    HunspellSpellChecker& es = Spanish();
    ASSERT_EQ(es.Current(), SpellChecker::State::Ready) << es.Failure();
    struct Caso {
        std::string palabra;
        bool correcta;
    };
    // Case matters as well as accents: all capitals and an initial capital pass, while capitals
    // scattered inside a word, as in "cAsA", do not.
    const std::vector<Caso> casos = {
        {"árbol"_cp1252, true},  {"arbol", false},         {"camión"_cp1252, true}, {"CAMIÓN"_cp1252, true},
        {"Camión"_cp1252, true}, {"cigüeña"_cp1252, true}, {"niño"_cp1252, true},   {"qeu", false},
        {"casa", true},          {"cAsA", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(es.Check(c.palabra), c.correcta) << c.palabra;
    // The verdict remembered is the same.
    EXPECT_FALSE(es.Check("arbol"));
    // Only the first suggestion is compared, so the order counts: the likeliest word has to come
    // first.
    const auto arbol = es.Suggest("arbol");
    ASSERT_FALSE(arbol.empty());
    EXPECT_EQ(arbol.front(), "árbol"_cp1252);
    const auto qeu = es.Suggest("qeu");
    ASSERT_FALSE(qeu.empty());
    EXPECT_EQ(qeu.front(), "que");
}

TEST(HunspellSpellChecker, MissingOrDamagedFilesLeaveItUnavailableWithAReason) {
    const fs::path folder = fs::temp_directory_path() / "celdana-dictionaries-test";
    fs::create_directories(folder);
    // "roto" has both files, but its .dic does not begin with the word count Hunspell expects.
    // "solo" lacks its .dic, and "es_ES" has neither file in this folder, which also shows that
    // its message uses the language's name instead of the code.
    std::ofstream(folder / "roto.aff") << "SET UTF-8\n";
    std::ofstream(folder / "roto.dic") << "\x01\x02 esto no es un diccionario\n";
    std::ofstream(folder / "solo.aff") << "SET UTF-8\n";
    struct Caso {
        const char* nombre;
        std::string motivo;
    };
    for (const Caso& c :
         {Caso{"roto", "Los archivos del diccionario \"roto\" están dañados."_cp1252},
          Caso{"solo", "No se encuentran los archivos del diccionario \"solo\"."},
          Caso{"es_ES", "No se encuentran los archivos del diccionario \"Español\"."_cp1252}}) {
        HunspellSpellChecker checker;
        checker.Load(folder.string(), c.nombre);
        checker.WaitForLoad();
        EXPECT_EQ(checker.Current(), SpellChecker::State::Unavailable);
        EXPECT_EQ(checker.Failure(), c.motivo);
        EXPECT_TRUE(checker.Check("qeu"));  // nothing is flagged without a dictionary
        EXPECT_TRUE(checker.Suggest("qeu").empty());
    }
    // Listing needs just the pair of files and does not judge their contents: the damaged "roto"
    // appears, "solo" does not.
    EXPECT_EQ(HunspellSpellChecker().Dictionaries(folder.string()), (std::vector<std::string>{"roto"}));
    fs::remove_all(folder);
}

TEST(HunspellSpellChecker, FindsTheDictionariesOfAFolder) {
    const auto names = HunspellSpellChecker().Dictionaries(CELDANA_DICTIONARIES);
    // An assertion, since the next lines index the first two names. Spanish comes before English,
    // so the order is not alphabetical.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "es_ES");
    EXPECT_EQ(names[1], "en_US");
}

// Spanish text: the user's guide, and Spanish manual pages when the
// machine has them (Debian's manpages-es).
std::string Corpus() {
    std::string texto = GuiaDeCeldana();
    const fs::path paginas = "/usr/share/man/es/man1";
    std::error_code error;
    int leidas = 0;
    // With the error code passed, a missing folder yields an empty range instead of an exception,
    // and the guide alone is the corpus.
    for (const auto& e : fs::directory_iterator(paginas, error)) {
        // The counter is compared before it grows, so entries 0 to 59 are read and the sixty-first
        // ends the loop.
        if (leidas++ == 60) break;
        // With -f, zcat passes uncompressed pages through as well. The grep drops lines that start
        // with a dot or a backslash, which are roff requests and not prose.
        texto += Utf8ACp1252(CommandOutput("zcat -f '" + e.path().string() + "' | grep -v '^[.\\\\]'"));
    }
    return texto;
}

// The words the program checks, each once, and those it flags.
TEST(HunspellSpellChecker, AgreesWithTheHunspellCommand) {
    // The shell prints where the command is, or nothing when it is not installed.
    if (CommandOutput("command -v hunspell").empty()) GTEST_SKIP() << "no hunspell command";
    HunspellSpellChecker& es = Spanish();
    const std::string texto = Corpus();
    // Sets merge repeated words and keep both sides in the same byte order, so they can be
    // compared directly.
    std::set<std::string> palabras, nuestras;
    for (const auto& p : ortografia::PalabrasARevisar(texto))
        palabras.insert(texto.substr(static_cast<std::size_t>(p.inicio), static_cast<std::size_t>(p.largo)));
    ASSERT_GT(palabras.size(), 500u);
    for (const std::string& p : palabras)
        if (!es.Check(p)) nuestras.insert(p);

    // The same words, one a line, to `hunspell -l`: it lists those it refuses.
    const fs::path lista = fs::temp_directory_path() / "celdana-agreement.txt";
    {
        // The inner block closes the stream, so the whole list is on disk before hunspell reads
        // it.
        std::ofstream out(lista, std::ios::binary);
        for (const std::string& p : palabras) out << Cp1252AUtf8(p) << "\n";
    }
    const std::string dictionary = std::string(CELDANA_DICTIONARIES) + "/es_ES";
    std::istringstream salida(CommandOutput("hunspell -i UTF-8 -d " + dictionary + " -l " + lista.string()));
    std::set<std::string> suyas;
    for (std::string linea; std::getline(salida, linea);)
        if (!linea.empty()) suyas.insert(Utf8ACp1252(linea));
    EXPECT_EQ(nuestras, suyas);
    // Two empty sets would also be equal; at least one refused word proves that the comparison
    // tested something.
    EXPECT_FALSE(nuestras.empty());

    // Suggestions as `hunspell -a` gives them ("& word n offset: s1, s2"), for
    // the first words refused.
    std::ofstream(lista, std::ios::binary | std::ios::trunc) << [&] {
        std::string s;
        // At most the first forty refused words, in the set's order. The unnamed stream is
        // destroyed at the end of this statement, which flushes the file before the next command
        // reads it.
        int n = 0;
        for (const std::string& p : nuestras)
            if (n++ < 40) s += Cp1252AUtf8(p) + "\n";
        return s;
    }();
    std::istringstream a(CommandOutput("hunspell -i UTF-8 -d " + dictionary + " -a < " + lista.string()));
    int comparadas = 0;
    for (std::string linea; std::getline(a, linea);) {
        // Just the refused words matter: "&" marks one with suggestions, "#" one without. The
        // banner, the blank lines and the accepted words are passed over.
        if (linea.empty() || (linea[0] != '&' && linea[0] != '#')) continue;
        std::istringstream campos(linea.substr(2));
        std::string palabra;
        campos >> palabra;
        std::vector<std::string> esperadas;
        // For "#" the expected list stays empty, so Suggest must return nothing either.
        if (linea[0] == '&') {
            // From "& qeu 2 0: que, quo" this keeps "que, quo"; the loop splits it at the comma
            // and drops the leading space, giving "que" and "quo".
            const std::string resto = linea.substr(linea.find(": ") + 2);
            std::istringstream lista_s(resto);
            for (std::string s; std::getline(lista_s, s, ',');) {
                if (!s.empty() && s[0] == ' ') s.erase(0, 1);
                const std::string w = Utf8ACp1252(s);
                // A suggestion whose Windows-1252 form holds a question mark is not expected from
                // Suggest.
                if (w.find('?') == std::string::npos) esperadas.push_back(w);
            }
        }
        EXPECT_EQ(es.Suggest(Utf8ACp1252(palabra)), esperadas) << palabra;
        ++comparadas;
    }
    // Without this, output in which no line matched would pass with nothing compared.
    EXPECT_GT(comparadas, 10);
    fs::remove(lista);
}

}  // namespace
}  // namespace celdana
