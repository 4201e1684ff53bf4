#include "core/commands/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace celdana {
namespace {

// What the execute-line command writes for a calculation line.
std::string LineaCalculada(const std::string& linea) {
    const std::string e = ResolverParentesis(linea);
    return e + "=" + Calcular(e, 12);
}

TEST(Calculator, LinesAsTheCommandRewritesThem) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"2+3*4", "2+3*4=20"},  // no precedence
        {"10/4", "10/4=2,5"},
        {"1/3", "1/3=0,333333333333"},
        {"2/3", "2/3=0,666666666666"},  // cut, not rounded
        {"7/0", "7/0=0"},
        {"200%15", "200%15=30"},
        {"2*(3+4)", "2*7=14"},
        {"2(3+4)", "2*7=14"},
        {"(1-3)*2", "-2*2=-4"},
        {"1*-2+3", "1*-2+3=1"},
        {"@16", "@16=4"},
        {"2@9", "2@9=6"},
        {"@-4", "@-4="},
        {"@+9", "@+9=3"},
        {"3>2", "3>2=True"},
        {"(3<2)+5", "3<2+5=False"},
        {"2==2", "2==2=True"},
        {"2<>2", "2<>2=False"},
        {"2>=3", "2>=3=False"},
        {"1=1", "1=1="},
        {"(2)3", "="},
        {"(2+3", "="},
        {"2+3)", "="},
        {"(2+)", "="},
        {"((2+3)*(1+1))*2", "10*2=20"},
        {"( 2 + 3 ) * 2", "5*2=10"},
        {"()", "()="},  // never an unset value
        {"+", "+="},
        {"@", "@="},
        {"(+)", "="},
        {"12", "12=12"},
        {"007", "007=007"},                             // a lone number comes back as written
        {"(1/1000000)*1000000", "0,000001*1000000=1"},  // values put back have no exponent
        {"(1/3)*3", "0,333333333333*3=0,999999999999"},
        {"(1/3000000000000)*1", "0*1=0"},  // a put-back value is cut to 12 decimals too
        {"(99999999*99999999)+1", "9999999800000000+1=9,9999998E15"},
        {"99999999*99999999", "99999999*99999999=9,9999998E15"},
        {"1/100000000", "1/100000000=1E-8"},
        {"2-5", "2-5=-3"},
        {"-5+2", "-5+2=-3"},
        {"3**2", "3**2=3"},  // an unknown operator keeps the value and loses the number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(LineaCalculada(c.line), c.expected);
    }
}

TEST(Calculator, NumbersBeyondADoubleGiveAnEmptyPart) {
    const std::string grande(400, '9');
    EXPECT_EQ(Calcular(grande + "+1", 12), "");
    EXPECT_EQ(Calcular("@" + grande, 12), "");
    EXPECT_EQ(Calcular(grande, 12), grande);  // a lone number is not read at all
    // Not finite on the way: 1E300 * 1E300.
    const std::string e300 = "1" + std::string(300, '0');
    EXPECT_EQ(Calcular(e300 + "*" + e300, 12), "");
    EXPECT_EQ(ResolverParentesis("(" + e300 + "*" + e300 + ")+1"), "+1");
}

TEST(Calculator, DecimalsAreCutAndTrailingZerosGo) {
    EXPECT_EQ(Calcular("1/8", 2), "0,12");
    EXPECT_EQ(Calcular("1/8", 0), "0");
    EXPECT_EQ(Calcular("5/2", 12), "2,5");
    EXPECT_EQ(Calcular("1/3", 12), "0,333333333333");
    EXPECT_EQ(Calcular("1/300000", 12), "3,333333333333E-6");  // the cut applies to the mantissa
    EXPECT_EQ(Calcular("1/300000", 3), "3,333E-6");
    EXPECT_EQ(Calcular("-1/8", 0), "0");
    EXPECT_EQ(Calcular("2+3()4", 12), "9");  // skipped characters keep the pending operator
}

TEST(Calculator, DeepAndLongExpressionsStayQuick) {
    std::string anidada = std::string(500, '(') + "1" + std::string(500, ')');
    EXPECT_EQ(ResolverParentesis(anidada), "1");
    std::string larga;
    for (int i = 0; i < 25000; ++i) larga += "(1)+";
    larga += "0";
    const std::string e = ResolverParentesis(larga);
    EXPECT_EQ(e.size(), 50001u);
    EXPECT_EQ(Calcular(e, 12), "25000");
    std::string raices;
    for (int i = 0; i < 30; ++i) raices += "@4";
    EXPECT_EQ(Calcular(raices, 12), "1073741824");  // 2*2*... with the "*" put in
    for (int i = 0; i < 30000; ++i) raices += "@4";
    EXPECT_EQ(Calcular(raices, 12), "");  // past a double
}

}  // namespace
}  // namespace celdana
