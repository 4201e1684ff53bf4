#include "core/spelling/review_walk.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace celdana::ortografia {
namespace {

// Words spelt wrong in these tests are those of this set.
struct Diccionario {
    std::set<std::string, std::less<>> malas;
    bool operator()(std::string_view palabra) const { return !malas.contains(palabra); }
};

std::string Texto(const std::string& texto, const Palabra& p) {
    return texto.substr(static_cast<std::size_t>(p.inicio), static_cast<std::size_t>(p.largo));
}

// The words a walk stops at when every one is left as it is.
std::vector<std::string> Paradas(const std::string& texto, int caret, const Diccionario& d) {
    Recorrido r(texto, caret);
    std::vector<std::string> paradas;
    while (auto p = r.Siguiente(texto, d)) {
        paradas.push_back(Texto(texto, *p));
        r.Omitida(*p);
    }
    return paradas;
}

TEST(Recorrido, FromTheCaretToTheEndThenFromTheStartBackToIt) {
    const Diccionario d{{"aa", "bb", "cc", "dd"}};
    const std::string texto = "aa bien bb bien cc bien dd";
    struct Caso {
        int caret;
        std::vector<std::string> paradas;
    };
    const std::vector<Caso> casos = {
        {0, {"aa", "bb", "cc", "dd"}},
        {8, {"bb", "cc", "dd", "aa"}},
        {9, {"bb", "cc", "dd", "aa"}},   // inside a word: from its start
        {26, {"dd", "aa", "bb", "cc"}},  // just after a word: from its start {16, {"cc", "dd", "aa", "bb"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Paradas(texto, c.caret, d), c.paradas) << c.caret;
}

TEST(Recorrido, NoErrorsEndsAtOnceAndSaysSo) {
    const std::string texto = "todo bien";
    Recorrido r(texto, 4);
    EXPECT_FALSE(r.Siguiente(texto, Diccionario{}));
    EXPECT_FALSE(r.HuboErrores());
    EXPECT_FALSE(r.Siguiente(texto, Diccionario{}));
}

TEST(Recorrido, AChangeMovesTheEndOfTheWalkWithTheText) {
    // Caret after "xx": the walk finds "yy", then wraps to "xx", changed to
    // a longer word before the origin, and must still stop at the origin.
    Diccionario d{{"xx", "yy"}};
    std::string texto = "xx bien yy fin";
    Recorrido r(texto, 3);
    auto p = r.Siguiente(texto, d);
    ASSERT_TRUE(p);
    EXPECT_EQ(Texto(texto, *p), "yy");
    texto.replace(8, 2, "yo");
    r.Cambiada(*p, 2);
    p = r.Siguiente(texto, d);
    ASSERT_TRUE(p);
    EXPECT_EQ(Texto(texto, *p), "xx");
    EXPECT_TRUE(r.DioLaVuelta());
    texto.replace(0, 2, "equis");
    r.Cambiada(*p, 5);
    EXPECT_EQ(r.Origen(), 6);
    EXPECT_FALSE(r.Siguiente(texto, d));
    EXPECT_TRUE(r.HuboErrores());
    EXPECT_EQ(texto, "equis bien yo fin");
}

TEST(Recorrido, OmitAllIsTheCheckerSayingYes) {
    Diccionario d{{"qeu"}};
    const std::string texto = "qeu y qeu y qeu";
    Recorrido r(texto, 0);
    auto p = r.Siguiente(texto, d);
    ASSERT_TRUE(p);
    d.malas.clear();  // "Omitir todas"
    r.Omitida(*p);
    EXPECT_FALSE(r.Siguiente(texto, d));
}

TEST(CambiarTodas, WholeWordsOfTheSameCaseOnly) {
    struct Caso {
        std::string texto, palabra, reemplazo, esperado;
        std::vector<int> inicios;
    };
    const std::vector<Caso> casos = {
        {"qeu dijo qeu, y qeuso Qeu", "qeu", "que", "que dijo que, y qeuso Qeu", {0, 9}},
        {"ab ab", "ab", "abcd", "abcd abcd", {0, 3}},
        {"nada", "ab", "x", "nada", {}},
        {"ab1 ab", "ab", "x", "ab1 x", {4}},
    };
    for (Caso c : casos) {
        EXPECT_EQ(CambiarTodas(c.texto, c.palabra, c.reemplazo), c.inicios) << c.esperado;
        EXPECT_EQ(c.texto, c.esperado);
    }
}

TEST(Recorrido, ChangeAllBeforeAndAfterTheOrigin) {
    Diccionario d{{"qeu"}};
    std::string texto = "qeu bien qeu bien qeu";
    Recorrido r(texto, 9);
    auto p = r.Siguiente(texto, d);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->inicio, 9);
    const auto inicios = CambiarTodas(texto, "qeu", "quien");
    r.CambiadasTodas(inicios, 3, 5);
    d.malas.clear();
    EXPECT_EQ(r.Origen(), 11);
    EXPECT_FALSE(r.Siguiente(texto, d));
}

}  // namespace
}  // namespace celdana::ortografia
