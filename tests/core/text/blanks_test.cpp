/*
 * Checks how NormalizarEspacios shortens runs of blanks: its three numbers cap the leading, inner
 * and trailing run, in that order, and a run within its cap stays as it is. A table fixes the edge
 * cases, then one long random line is compared with a second computation of the 2, 1, 0 rule.
 */
#include "core/text/blanks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace celdana {
namespace {

TEST(NormalizarEspacios, CutsBlankRunsToTheirLimits) {
    struct Case {
        int a, b, c;
        std::string text;
        std::string expected;
        const char* note;
    };
    // With 3, 2, 2 a text with four blanks in each place keeps three in front, two inside and two
    // behind. A text of blanks alone becomes empty even under 5, 5, 5.
    const std::vector<Case> cases = {
        {2, 1, 0, "     a   b   ", "  a b", "the callers' limits"},
        {2, 1, 0, "    ", "", "blanks only"},
        {5, 5, 5, "    ", "", "blanks only, whatever the limits"},
        {2, 1, 0, "a\tb", "a\tb", "a tab but no blank: unchanged"},
        {2, 1, 0, "\t  a\t", "\t a\t", "tabs are ordinary characters"},
        {2, 1, 0, "a  \r\n  b", "a \r\n b", "line breaks are ordinary characters"},
        {2, 1, 0, " a", " a", "fewer leading blanks than the limit"},
        {2, 1, 0, "", "", "empty text"},
        {0, 0, 0, "  a b  ", "ab", "all limits zero"},
        {3, 2, 2, "    a    b    ", "   a  b  ", "other limits"},
        {2, 1, 0, "a b", "a b", "already tidy"},
        {-1, -1, -1, " a  b ", "ab", "negative limits keep no blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(NormalizarEspacios(c.a, c.b, c.c, c.text), c.expected);
    }
}

TEST(NormalizarEspacios, LongRandomLineMatchesRunByRunRewrite) {
    // Cross-check against a direct rewrite of the rule for 2, 1, 0: keep a blank
    // only when it does not follow another blank.
    std::mt19937 gen(7);
    std::string text;
    // About two thirds of the characters are blanks, so long runs are common; the fixed seed gives
    // the same line each time.
    for (int i = 0; i < 5000; ++i) text += (gen() % 3 == 0) ? 'x' : ' ';
    std::string expected;
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    expected.append(std::min<std::size_t>(first, 2), ' ');
    for (std::size_t i = first; i <= last; ++i) {
        // When first is 0 there is no character to the left, but text[0] is then an x, so the left
        // test decides and text[i - 1] is not read. Ending at last drops the trailing run, whose
        // limit is 0.
        if (text[i] != ' ' || text[i - 1] != ' ') expected += text[i];
    }
    EXPECT_EQ(NormalizarEspacios(2, 1, 0, text), expected);
}

}  // namespace
}  // namespace celdana
