// The _cp1252 literal: UTF-8 source text becomes the program's Windows-1252
// bytes at compile time, and a character outside the code page is refused
// by the compiler.
#include "core/text/cp1252_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace celdana {
namespace {

// Whether the literal S would compile: its conversion is a constant.
template <Utf8Literal S>
concept FitsWindows1252 = requires {
    typename std::integral_constant<std::size_t, cp1252_literal::Length(S.View())>;
};

static_assert(std::string_view("Hora no válida para el día de hoy."_cp1252) ==
              "Hora no v\xE1lida para el d\xED"
              "a de hoy.");
// The bytes 0x80 to 0x9F hold typographic signs, not Latin-1's controls.
static_assert(std::string_view("€ “comillas” – …"_cp1252) ==
              "\x80 \x93"
              "comillas\x94 \x96 \x85");
static_assert(std::string_view("¿Qué año? ÁÉÍÓÚÜÑ"_cp1252) ==
              "\xBFQu\xE9 a\xF1o? \xC1\xC9\xCD\xD3\xDA\xDC\xD1");
static_assert(std::string_view(""_cp1252).empty());
// Usable where a constant is needed, as in the menu tables.
constexpr const char* kCaption = "Edición"_cp1252;
static_assert(kCaption[5] == '\xF3' && kCaption[7] == '\0');

static_assert(FitsWindows1252<"ñandú ÿ Œ Ž">);
static_assert(!FitsWindows1252<"日本語">, "no Windows-1252 byte");
static_assert(!FitsWindows1252<"Ā">, "Latin Extended-A beyond the page");
static_assert(!FitsWindows1252<"v\xE1lida">, "an escaped byte is not UTF-8");
static_assert(!FitsWindows1252<"\xC3">, "a sequence cut short");

TEST(Cp1252Literal, EqualsTheRunTimeConversion) {
    struct Case {
        const char* literal;
        std::string utf8;
    };
    const Case cases[] = {
        {"Hora no válida para el día de hoy."_cp1252, "Hora no válida para el día de hoy."},
        {"«Configuración» ‘uno’ • ™ Š š Ÿ"_cp1252, "«Configuración» ‘uno’ • ™ Š š Ÿ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(std::string(c.literal), Utf8ACp1252(c.utf8));
        EXPECT_EQ(Cp1252AUtf8(c.literal), c.utf8);
    }
}

}  // namespace
}  // namespace celdana
