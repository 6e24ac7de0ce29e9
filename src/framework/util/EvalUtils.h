#pragma once
// A boolean expression evaluator over named values: the data-table column expression language
// (column names, plain or in [brackets]; numbers, 'text' and true/false; + - * / %; = <> < <=
// > >=; IN (...), LIKE with * or % wildcards; And, Or, Not; IIF and LEN) with the C-style
// spellings &&, ||, ! (and == / !=) accepted beside it. Names compare without regard to case, as
// do texts. The column RAND holds a random integer from 0 to 99.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace NewLogic::eval {

// One named value; std::monostate stands for a value of no supported type (a 32-bit integer
// column of 0 is used, with an error logged).
using EvalValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;

class EvalUtils {
public:
    // The expression's truth over `values`. An expression that does not parse, names an unknown
    // value, mixes types that cannot be compared or does not come out as a truth value is
    // logged and answers false.
    static bool EvalExpression(std::string_view expression,
                               const std::map<std::string, EvalValue>& values);
    // The same with RAND fixed, for callers that need a repeatable draw.
    static bool EvalExpression(std::string_view expression,
                               const std::map<std::string, EvalValue>& values, int rand);
};

}  // namespace NewLogic::eval
