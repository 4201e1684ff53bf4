/*
 * Tests the conversion between double and text with a decimal comma. NumeroATexto writes at most
 * 15 significant digits and switches to an exponent for very large or small magnitudes;
 * TextoANumero reads such text back or gives no value when the text as a whole is not a number.
 * The last test joins the two and compares texts, not doubles.
 */
#include "core/text/decimal_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(DecimalComma, NumeroATexto) {
    struct Case {
        double value;
        std::string expected;
        const char* note;
    };
    // Fixed notation covers magnitudes from 0,00001 up to 15 integer digits; 1e15 has 16 and
    // becomes "1E15". The sum 0.1 + 0.2 is stored as about 0.30000000000000004, and the stray 4
    // lies beyond the 15th digit, hence "0,3".
    const std::vector<Case> cases = {
        {1.5, "1,5", "one and a half with a comma"},
        {-1.5, "-1,5", "negative"},
        {0.0, "0", "zero"},
        {100.0, "100", "no decimals, no trailing zeros"},
        {0.1 + 0.2, "0,3", "15 significant digits hide binary noise"},
        {1.0 / 3.0, "0,333333333333333", "cut to 15 significant digits"},
        {2.0 / 3.0, "0,666666666666667", "rounded at the 15th digit"},
        {1234.5678, "1234,5678", "ordinary decimal"},
        {123456789012345.0, "123456789012345", "15 integer digits stay fixed"},
        {1e15, "1E15", "16 integer digits use the exponent"},
        {1.5e20, "1,5E20", "exponent with decimals"},
        {0.00001, "0,00001", "the smallest fixed magnitude"},
        {0.000001, "1E-6", "below 0,00001 uses the exponent"},
        {-1.25e-7, "-1,25E-7", "negative small"},
        {std::numeric_limits<double>::infinity(), "INF", "infinity"},
        {-std::numeric_limits<double>::infinity(), "-INF", "minus infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", "not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // Comparing text also lets the NaN row work, since a NaN never equals itself.
        EXPECT_EQ(NumeroATexto(c.value), c.expected);
    }
}

TEST(DecimalComma, TextoANumero) {
    struct Case {
        std::string text;
        std::optional<double> expected;
        const char* note;
    };
    const std::vector<Case> cases = {
        {"1,5", 1.5, "decimal comma"},
        {"-2,25", -2.25, "minus sign"},
        {"+3", 3.0, "plus sign"},
        {"  7  ", 7.0, "blanks around"},
        {"1,5E3", 1500.0, "exponent"},
        {"2e-2", 0.02, "lower-case exponent with sign"},
        {",5", 0.5, "no integer digits"},
        {"5,", 5.0, "no decimal digits"},
        {"1.5", std::nullopt, "the point is not the decimal separator"},
        {"", std::nullopt, "empty"},
        {",", std::nullopt, "no digits"},
        {"1,5x", std::nullopt, "trailing garbage"},
        {"inf", std::nullopt, "no infinity"},
        {"nan", std::nullopt, "no NaN"},
        {"0x10", std::nullopt, "no hexadecimal"},
        {"1e", std::nullopt, "exponent without digits"},
        {"--1", std::nullopt, "two signs"},
        {"1 000", std::nullopt, "no digit grouping"},
        {"1e400", std::nullopt, "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // The comparison is exact, so "2e-2" must give the very double of the literal 0.02, not a
        // close neighbour.
        EXPECT_EQ(TextoANumero(c.text), c.expected);
    }
}

TEST(DecimalComma, TextWrittenReadsBackToTheSameText) {
    // 1.0 / 7.0 is written as "0,142857142857143", which reads back as a slightly different
    // double. Up to 15 digits survive the trip through a double, so the second text still matches
    // the first.
    for (double v : {1.5, -0.001, 1.0 / 7.0, 6.02214076e23, 9.1e-31, 42.0}) {
        SCOPED_TRACE(v);
        const std::string texto = NumeroATexto(v);
        const auto leido = TextoANumero(texto);
        // An assertion that stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(leido.has_value());
        EXPECT_EQ(NumeroATexto(*leido), texto);
    }
}

}  // namespace
}  // namespace celdana
