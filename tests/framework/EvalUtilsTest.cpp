#include "framework/util/EvalUtils.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using NewLogic::eval::EvalUtils;
using NewLogic::eval::EvalValue;

namespace {

const std::map<std::string, EvalValue> kValues = {
    {"level", 12},
    {"coins", int64_t(5000000000)},
    {"ratio", 0.25f},
    {"money", 1.5},
    {"vip", true},
    {"strategy", std::string("B")},
    {"name", std::string("歌手 O'Neil")},
};

}  // namespace

TEST(EvalUtilsTest, ExpressionsOverTypedValues) {
    struct Case {
        const char* expression;
        bool result;
    };
    const Case cases[] = {
        {"level > 10", true},
        {"level >= 12 && level < 13", true},
        {"level = 12 And Not vip", false},
        {"!vip || money > 1", true},
        {"!(level > 10)", false},
        {"!level > 20", true},  // Not takes the whole comparison: Not (level > 20)
        {"level == 12", true},
        {"level != 12", false},
        {"level <> 11", true},
        {"coins > 4000000000", true},
        {"ratio * 4 = 1", true},
        {"money + level / 2 = 7.5", true},
        {"level % 5 = 2", true},
        {"-level < 0", true},
        {"strategy = 'b'", true},  // texts compare without regard to case
        {"strategy In ('A', 'B')", true},
        {"strategy IN ('C', 'D')", false},
        {"name LIKE '歌手*'", true},
        {"name = '歌手 O''Neil'", true},
        {"[Level] > 11 and LEVEL < 13", true},
        {"IIF(vip, level, 0) = 12", true},
        {"LEN(strategy) = 1", true},
        {"vip", true},
        {"level - 12", false},  // a number counts as true when it is not 0
        {"'1' + level = '112'", true},
        {"level > '11.5'", true},
        {"true OR false AND false", true},
        {"(true OR false) AND false", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvalUtils::EvalExpression(c.expression, kValues), c.result) << c.expression;
}

TEST(EvalUtilsTest, RandHoldsTheDraw) {
    EXPECT_TRUE(EvalUtils::EvalExpression("RAND < 30", {}, 29));
    EXPECT_FALSE(EvalUtils::EvalExpression("RAND < 30", {}, 30));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(EvalUtils::EvalExpression("RAND >= 0 && RAND <= 99", {}));
}

TEST(EvalUtilsTest, ValuesAreLoggedAndBadExpressionsAnswerFalse) {
    {
        LogCapture log;
        EXPECT_TRUE(EvalUtils::EvalExpression("level = 12", {{"level", 12}}));
        EXPECT_TRUE(log.Contains("key=level, value=12"));
    }
    for (const char* bad :
         {"level >", "unknown > 1", "level > 'abc'", "(level > 1", "level / 0 > 1",
          "strategy LIKE 3", "level & 1", "'open", "level > 1 )", "name", "FOO(1)", ""}) {
        LogCapture log;
        EXPECT_FALSE(EvalUtils::EvalExpression(bad, kValues)) << bad;
        EXPECT_TRUE(log.Contains("EvalExpression:")) << bad;
    }
    LogCapture log;
    EXPECT_TRUE(EvalUtils::EvalExpression("odd = 0", {{"odd", std::monostate{}}}));
    EXPECT_TRUE(log.Contains("EvalExpression GetType Error!"));
}
