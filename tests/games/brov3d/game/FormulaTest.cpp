// The formula evaluator over a table of formulas, valid and malformed: malformed text logs an
// error and gives a neutral value, never a crash or a hang.
#include "games/brov3d/game/StrFormulaCalculateUtils.h"
#include "tests/support/EngineTest.h"

namespace Proj_Brov3D::testing {
namespace {

using Formula = engine::testing::EngineTest;

struct Case {
    const char* formula;
    const char* result;
    bool error;
};

TEST_F(Formula, EvaluatesEveryBracketedGroup) {
    const Case cases[] = {
        {"[2*[3+4]]", "14", false},
        {"[2+3*4]", "14", false},
        {"[(2+3)*4]", "20", false},
        {"[10-4-3]", "3", false},
        {"[7/7]", "1.00", false},
        {"[7/2]", "3.50", false},
        {"[1.5+1]", "2.50", false},
        {"[7]", "7", false},
        {"[5--3]", "8", false},
        {"5+[1+1]", "5+2", false},
        {"[2^3]", "8", false},
        {"[2^3^2]", "64", false},  // operators of one priority group from the left
        {"[20+[3*5]]", "35", false},
        {"12+3", "12+3", false},   // no brackets: nothing is evaluated
        {"[N+1]", "N+1", true},    // letters come back unevaluated
        {"[]", "0", true},
        {"[1+2", "[1+2", true},    // no closing bracket: left as it is
        {"][1]", "]1", false},      // the closing bracket before any group is text
        {"[(1+2]", "0", true},
        {"[1+2)]", "0", true},
        {"[1+]", "0", true},
        {"[*3]", "0", true},
        {"[2%3]", "0", true},       // one unknown token, nothing left to compute
        {"[(1+2)$]", "3", true},    // an unknown token is skipped, the rest computed
        {"[2*(3)%]", "6", true},
        {"[5/0]", "0.00", true},    // a division by zero is worth 0 for that division only
        {"[1+5/0]", "1.00", true},
        {"[2*3+1/0]", "6.00", true},
        {"[[4/0]+2]", "2.00", true},
        {"[9999999999+1]", "0", true},
        {"[65536*65536]", "0", true},
        {"[10^20]", "0", true},
        {"[1 2]", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        log().Clear();
        EXPECT_EQ(StrFormulaCalculateUtils::stringConvor(c.formula), c.result);
        EXPECT_EQ(log().Count(engine::LogLevel::Error) > 0, c.error);
    }
}

TEST_F(Formula, ReversePolishFormAndTokenTests) {
    EXPECT_EQ(StrFormulaCalculateUtils::MidToRPN("2+3*4"), "2,3,4,*,+,");
    EXPECT_EQ(StrFormulaCalculateUtils::MidToRPN("(2+3)*4"), "2,3,+,4,*,");
    EXPECT_EQ(StrFormulaCalculateUtils::RNPToValue("2,3,4,*,+,"), "14");
    EXPECT_EQ(StrFormulaCalculateUtils::calValue("-", "3", "10"), "7");
    EXPECT_EQ(StrFormulaCalculateUtils::calValue("/", "4", "10"), "2.50");
    EXPECT_TRUE(StrFormulaCalculateUtils::isNum("12"));
    EXPECT_TRUE(StrFormulaCalculateUtils::isNum("1.25"));
    EXPECT_TRUE(StrFormulaCalculateUtils::isNum(""));
    EXPECT_FALSE(StrFormulaCalculateUtils::isNum("1."));
    EXPECT_FALSE(StrFormulaCalculateUtils::isNum("a1"));
    EXPECT_TRUE(StrFormulaCalculateUtils::isOp("^"));
    EXPECT_FALSE(StrFormulaCalculateUtils::isOp("%"));
    EXPECT_EQ(StrFormulaCalculateUtils::conparaOpPriority("*", "+"), 1);
    EXPECT_EQ(StrFormulaCalculateUtils::conparaOpPriority("+", "^"), -1);
    EXPECT_EQ(StrFormulaCalculateUtils::conparaOpPriority("+", "-"), 0);
}

TEST_F(Formula, LongAndDeeplyNestedTextEnds) {
    std::string deep;
    for (int i = 0; i < 2000; ++i) deep += "[";
    deep += "1";
    for (int i = 0; i < 2000; ++i) deep += "+1]";
    EXPECT_EQ(StrFormulaCalculateUtils::stringConvor(deep), "2001");
    std::string open(5000, '[');
    EXPECT_EQ(StrFormulaCalculateUtils::stringConvor(open), open);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
