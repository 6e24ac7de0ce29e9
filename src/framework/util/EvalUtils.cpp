/*
 * Turns an expression's text into one truth value in a single pass over a token list, with no
 * syntax tree kept. The text is cut into tokens, and a recursive-descent parser computes each
 * value as it reads, one method per precedence level from Or down to Primary. Columns are copied
 * beforehand into a map keyed by lower-case name, which the parser only reads. Trouble at any
 * stage is thrown as EvalError and caught in the public entry point, which logs it and answers
 * false. As parsing and evaluating are one, every operand is computed, even where the result is
 * already settled.
 */
#include "framework/util/EvalUtils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace NewLogic::eval {

namespace {

// Deliberately no std::exception: it is thrown by the helpers and the parser below and caught by
// type in EvalExpression, so other exceptions, such as a failed allocation, pass through to the
// caller.
struct EvalError {
    std::string what;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative values, which plain char can hold
    // for bytes from 0x80 up.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A value while evaluating: integers are widened to 64 bits, floating point to double.
struct V {
    // kind tells which of the fields below counts; the others stay at their defaults.
    enum class Kind { Null, Bool, Int, Double, Text } kind = Kind::Null;
    bool b = false;
    int64_t i = 0;
    double d = 0;
    std::string s;

    static V Bool(bool v) { return {Kind::Bool, v, 0, 0, {}}; }
    static V Int(int64_t v) { return {Kind::Int, false, v, 0, {}}; }
    static V Double(double v) { return {Kind::Double, false, 0, v, {}}; }
    static V Text(std::string v) { return {Kind::Text, false, 0, 0, std::move(v)}; }
    bool Numeric() const { return kind == Kind::Int || kind == Kind::Double; }
    // Meaningful only after Numeric() holds, which Compare and Arithmetic both make sure of first.
    double AsDouble() const { return kind == Kind::Int ? double(i) : d; }
};

std::string Show(const EvalValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return x;
            else
                return engine::Str(x);
        },
        v);
}

// No column ever becomes Null: that kind comes only from the word null and from arithmetic on it.
// A float is widened as it is, so a column of 0.1f holds about 0.10000000149 and does not equal
// the literal 0.1, which is read as a double.
V FromValue(const std::string& name, const EvalValue& v) {
    return std::visit(
        [&name](const auto& x) -> V {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>)
                return V::Bool(x);
            else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int64_t>)
                return V::Int(int64_t(x));
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return V::Double(double(x));
            else if constexpr (std::is_same_v<T, std::string>)
                return V::Text(x);
            else {
                engine::Log::Error("EvalExpression GetType Error! " + name);
                return V::Int(0);
            }
        },
        v);
}

// The whole text must be a number once outer spaces are gone: " 12 " gives 12, while "12px" gives
// none because reading stops before the end. from_chars takes a point as the decimal sign whatever
// the locale is.
std::optional<double> ParseNumber(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    double out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return out;
}

// Numbers count as true unless zero, and null as false. A text must spell true or false in any
// case; even '1' throws, so a text column used alone as a condition ends the evaluation.
bool Truth(const V& v) {
    switch (v.kind) {
        case V::Kind::Bool:
            return v.b;
        case V::Kind::Int:
            return v.i != 0;
        case V::Kind::Double:
            return v.d != 0;
        case V::Kind::Text: {
            std::string l = Lower(v.s);
            if (l == "true") return true;
            if (l == "false") return false;
            throw EvalError{"the text '" + v.s + "' is not a truth value"};
        }
        case V::Kind::Null:
            return false;
    }
    return false;
}

// Glob match without regard to case: * and % stand for any run of characters.
bool Like(std::string_view text, std::string_view pattern) {
    // star is the place of the last wildcard in the pattern, and mark is where the text left to
    // the rest of the pattern begins. Only the last wildcard needs a retry, since earlier ones
    // have already matched as early as they could.
    size_t t = 0, p = 0, star = std::string_view::npos, mark = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    while (t < text.size()) {
        // Wildcards are tested before plain characters, so a * in the pattern is never taken as a
        // literal, even when the text has a * there.
        if (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '%')) {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && same(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last wildcard takes in one more character and the pattern restarts
            // just after it. With "abcbd" and "a*bd", the first b matches but c is not d, so the
            // run grows to "b", then to "bc", after which "bd" matches to the end.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '%')) ++p;
    // The text is used up here, so the match holds only if nothing but wildcards was left in the
    // pattern.
    return p == pattern.size();
}

// -1, 0 or 1; none when either side is null.
std::optional<int> Compare(const V& a, const V& b) {
    using K = V::Kind;
    // Comes first so that null never reaches the conversions below. The caller turns "none" into
    // false, so x = null and x <> null are both false.
    if (a.kind == K::Null || b.kind == K::Null) return std::nullopt;
    auto order = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    // Two texts are ordered by character even if they look like numbers: '10' < '9' is true, while
    // '10' < 9 reads the text as a number and is false.
    if (a.kind == K::Text && b.kind == K::Text) return order(Lower(a.s).compare(Lower(b.s)), 0);
    // One truth value makes the other side one too, so 5 = true holds, and a text on the other
    // side must spell true or false.
    if (a.kind == K::Bool || b.kind == K::Bool) return order(int(Truth(a)), int(Truth(b)));
    auto number = [](const V& v) {
        if (v.Numeric()) return v;
        auto n = ParseNumber(v.s);
        if (!n) throw EvalError{"the text '" + v.s + "' is not a number"};
        return V::Double(*n);
    };
    V x = number(a), y = number(b);
    // Two integers are compared without going through double, which cannot tell all integers
    // beyond 2^53 apart.
    if (x.kind == K::Int && y.kind == K::Int) return order(x.i, y.i);
    return order(x.AsDouble(), y.AsDouble());
}

struct Token {
    enum class Kind { End, Number, Text, Name, Op } kind = Kind::End;
    std::string text;  // the operator, the name (unbracketed), the literal's content
};

// The list ends with an End token, and the parser never steps past it, so it can look at the
// current token without a bounds check. Bytes from 0x80 up count as letters, which lets names
// outside ASCII stand without brackets.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < s.size() &&
                    std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t start = i;
            // Takes any mix of digits and points, so 1.2.3 becomes one token here and is refused
            // later, in Primary, as a bad number.
            while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'))
                ++i;
            if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
                ++i;
                if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            }
            out.push_back({Token::Kind::Number, std::string(s.substr(start, i - start))});
        } else if (c == '\'') {
            std::string text;
            for (++i;; ++i) {
                if (i >= s.size()) throw EvalError{"a text is not closed"};
                if (s[i] == '\'') {
                    if (i + 1 < s.size() && s[i + 1] == '\'') {
                        text += '\'';  // '' is a quote inside a text
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i];
            }
            out.push_back({Token::Kind::Text, std::move(text)});
        } else if (c == '[') {
            // The name runs to the first ], so it may hold spaces or operators but no ] of its
            // own.
            size_t close = s.find(']', i);
            if (close == std::string_view::npos) throw EvalError{"a [name] is not closed"};
            out.push_back({Token::Kind::Name, std::string(s.substr(i + 1, close - i - 1))});
            i = close + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' ||
                   static_cast<unsigned char>(c) >= 0x80) {
            size_t start = i;
            while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' ||
                                    static_cast<unsigned char>(s[i]) >= 0x80))
                ++i;
            out.push_back({Token::Kind::Name, std::string(s.substr(start, i - start))});
        } else {
            static constexpr std::string_view kTwo[] = {"&&", "||", "==", "!=", "<>", "<=", ">="};
            std::string op(1, c);
            // Two-character operators replace the single character when they fit, so <= is not
            // split into < and =. At the last character substr gives only one, and none of them
            // can match.
            for (std::string_view two : kTwo)
                if (s.substr(i, 2) == two) op = two;
            // & and | exist only doubled; single ones get their own message before the general
            // character check.
            if (std::string_view("&|").find(op) != std::string_view::npos && op.size() == 1)
                throw EvalError{"unknown operator " + op};
            if (op.size() == 1 &&
                std::string_view("+-*/%=<>!(),").find(c) == std::string_view::npos)
                throw EvalError{"unexpected character " + op};
            out.push_back({Token::Kind::Op, op});
            i += op.size();
        }
    }
    out.push_back({Token::Kind::End, {}});
    return out;
}

// Each level first asks the next tighter one for an operand, then loops or tests for its own
// operators. From loosest to tightest: Or, And, Not, one comparison, + and -, then * / %, signs,
// and single values.
class Evaluator {
public:
    Evaluator(std::vector<Token> tokens, const std::map<std::string, V>& columns)
        : tokens_(std::move(tokens)), columns_(columns) {}

    V Run() {
        V v = Or();
        // Leftover tokens are an error. This is what refuses 1 < 2 < 3: a comparison takes one
        // operator, and the second < is still unread here.
        if (Peek().kind != Token::Kind::End) throw EvalError{"unexpected '" + Peek().text + "'"};
        return v;
    }

private:
    const Token& Peek() const { return tokens_[pos_]; }
    // Checks the token kind as well, so a quoted 'and' is a value and not an operator. word must
    // be given in lower case, as only the token's text is lowered.
    bool IsWord(std::string_view word) const {
        return Peek().kind == Token::Kind::Name && Lower(Peek().text) == word;
    }
    bool IsOp(std::string_view op) const {
        return Peek().kind == Token::Kind::Op && Peek().text == op;
    }
    // Moves on only when the token matches, so callers can try one operator after another without
    // having to step back.
    bool Accept(std::string_view opOrWord) {
        if (IsOp(opOrWord) || IsWord(opOrWord)) {
            ++pos_;
            return true;
        }
        return false;
    }
    void Expect(std::string_view op) {
        if (!Accept(op)) throw EvalError{"expected " + std::string(op)};
    }

    V Or() {
        V v = And();
        while (Accept("or") || Accept("||")) {
            // The right side is read before the two are joined, as its tokens must be consumed
            // even when the left side is already true. An unknown name on the right therefore
            // still fails the whole expression.
            V r = And();
            v = V::Bool(Truth(v) || Truth(r));
        }
        return v;
    }
    V And() {
        V v = Not();
        while (Accept("and") || Accept("&&")) {
            V r = Not();
            v = V::Bool(Truth(v) && Truth(r));
        }
        return v;
    }
    V Not() {
        // Not covers the whole comparison after it, for ! as well: !a == b means !(a == b), unlike
        // in C. The recursion lets several stand in a row.
        if (Accept("not") || Accept("!")) return V::Bool(!Truth(Not()));
        return Comparison();
    }
    V Comparison() {
        V a = Sum();
        static constexpr std::string_view kOps[] = {"==", "=", "!=", "<>", "<=", ">=", "<", ">"};
        for (std::string_view op : kOps) {
            if (!Accept(op)) continue;
            V b = Sum();
            auto c = Compare(a, b);
            // A null on either side makes every comparison false, <> included.
            if (!c) return V::Bool(false);
            if (op == "=" || op == "==") return V::Bool(*c == 0);
            if (op == "<>" || op == "!=") return V::Bool(*c != 0);
            if (op == "<=") return V::Bool(*c <= 0);
            if (op == ">=") return V::Bool(*c >= 0);
            if (op == "<") return V::Bool(*c < 0);
            return V::Bool(*c > 0);
        }
        if (Accept("in")) {
            Expect("(");
            bool found = false;
            // At least one item is needed, because Sum fails on a closing bracket. The loop goes
            // on after a hit to consume the rest of the list, so an item that cannot be compared
            // with a still throws.
            do {
                V item = Sum();
                auto c = Compare(a, item);
                found = found || (c && *c == 0);
            } while (Accept(","));
            Expect(")");
            return V::Bool(found);
        }
        if (Accept("like")) {
            V pattern = Sum();
            // Tested only after the pattern is read, so that its tokens are consumed for a null as
            // well.
            if (a.kind == V::Kind::Null) return V::Bool(false);
            if (a.kind != V::Kind::Text || pattern.kind != V::Kind::Text)
                throw EvalError{"LIKE compares texts"};
            return V::Bool(Like(a.s, pattern.s));
        }
        return a;
    }
    // Works from left to right, and + joins as soon as one side is a text: 1 + 2 + 'a' gives '3a',
    // but 'a' + 1 + 2 gives 'a12'. A null joined to a text adds nothing, whereas a null in
    // arithmetic makes the result null.
    V Sum() {
        V v = Product();
        for (;;) {
            if (Accept("+")) {
                V r = Product();
                if (v.kind == V::Kind::Text || r.kind == V::Kind::Text)
                    v = V::Text(Plain(v) + Plain(r));
                else
                    v = Arithmetic(v, r, '+');
            } else if (Accept("-")) {
                v = Arithmetic(v, Product(), '-');
            } else {
                return v;
            }
        }
    }
    V Product() {
        V v = Unary();
        for (;;) {
            if (Accept("*"))
                v = Arithmetic(v, Unary(), '*');
            else if (Accept("/"))
                v = Arithmetic(v, Unary(), '/');
            else if (Accept("%"))
                v = Arithmetic(v, Unary(), '%');
            else
                return v;
        }
    }
    V Unary() {
        // A sign is computed as 0 - x or 0 + x, so it shares the overflow check and the refusal of
        // texts and truth values, and null stays null.
        if (Accept("-")) return Arithmetic(V::Int(0), Unary(), '-');
        if (Accept("+")) return Arithmetic(V::Int(0), Unary(), '+');
        return Primary();
    }
    V Primary() {
        Token t = Peek();
        switch (t.kind) {
            case Token::Kind::End:
                throw EvalError{"the expression ends early"};
            case Token::Kind::Number: {
                ++pos_;
                int64_t n = 0;
                // Tried as an integer first to keep all 64 bits. Literals with a point or
                // exponent, and those too large for 64 bits, fail this test and are read as
                // double.
                auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), n);
                if (ec == std::errc() && end == t.text.data() + t.text.size()) return V::Int(n);
                auto d = ParseNumber(t.text);
                if (!d) throw EvalError{"bad number " + t.text};
                return V::Double(*d);
            }
            case Token::Kind::Text:
                ++pos_;
                return V::Text(t.text);
            case Token::Kind::Op:
                if (Accept("(")) {
                    V v = Or();
                    Expect(")");
                    return v;
                }
                throw EvalError{"unexpected '" + t.text + "'"};
            case Token::Kind::Name:
                break;
        }
        ++pos_;
        std::string word = Lower(t.text);
        // These words are tested before the columns, so a column named true, false or null cannot
        // be reached.
        if (word == "true") return V::Bool(true);
        if (word == "false") return V::Bool(false);
        if (word == "null") return V{};
        if (IsOp("(")) {
            ++pos_;
            if (word == "iif") {
                // Both results are evaluated before one is picked, so iif(n = 0, 0, 1 / n) still
                // ends with a division by zero when n is 0.
                V test = Or();
                Expect(",");
                V yes = Or();
                Expect(",");
                V no = Or();
                Expect(")");
                return Truth(test) ? yes : no;
            }
            if (word == "len") {
                V v = Or();
                Expect(")");
                // Counts the bytes of the value as joined text: len(120) is 3, len(null) is 0, and
                // a character outside ASCII counts more than one in UTF-8.
                return V::Int(int64_t(Plain(v).size()));
            }
            throw EvalError{"unknown function " + t.text};
        }
        auto it = columns_.find(word);
        if (it == columns_.end()) throw EvalError{"unknown name " + t.text};
        return it->second;
    }

    static std::string Plain(const V& v) {
        switch (v.kind) {
            case V::Kind::Bool:
                return v.b ? "True" : "False";
            case V::Kind::Int:
                return std::to_string(v.i);
            case V::Kind::Double:
                return engine::Str(v.d);
            case V::Kind::Text:
                return v.s;
            case V::Kind::Null:
                return {};
        }
        return {};
    }

    // Null wins over the type check, so null + true is null rather than an error. Two integers
    // stay integers except for /, which always works in double: 7 / 2 is 3.5.
    static V Arithmetic(const V& a, const V& b, char op) {
        if (a.kind == V::Kind::Null || b.kind == V::Kind::Null) return V{};
        if (!a.Numeric() || !b.Numeric())
            throw EvalError{std::string("'") + op + "' needs numbers"};
        if (a.kind == V::Kind::Int && b.kind == V::Kind::Int && op != '/') {
            int64_t out = 0;
            bool overflow = false;
            switch (op) {
                case '+':
                    overflow = __builtin_add_overflow(a.i, b.i, &out);
                    break;
                case '-':
                    overflow = __builtin_sub_overflow(a.i, b.i, &out);
                    break;
                case '*':
                    overflow = __builtin_mul_overflow(a.i, b.i, &out);
                    break;
                default:
                    if (b.i == 0) throw EvalError{"division by zero"};
                    // Any integer leaves 0 here, and the smallest 64-bit integer % -1 would
                    // overflow in C++ if it reached the line below. Otherwise the sign follows the
                    // left side: -7 % 3 is -1.
                    if (b.i == -1) return V::Int(0);
                    out = a.i % b.i;
            }
            if (overflow) throw EvalError{"the number is too large"};
            return V::Int(out);
        }
        double x = a.AsDouble(), y = b.AsDouble();
        // Checked for doubles too, so that division gives an error instead of infinity or NaN.
        if ((op == '/' || op == '%') && y == 0) throw EvalError{"division by zero"};
        switch (op) {
            case '+':
                return V::Double(x + y);
            case '-':
                return V::Double(x - y);
            case '*':
                return V::Double(x * y);
            case '/':
                return V::Double(x / y);
            default:
                return V::Double(std::fmod(x, y));
        }
    }

    std::vector<Token> tokens_;
    size_t pos_ = 0;
    // Only a reference: the map must outlive the evaluator, as the local one in EvalExpression
    // does.
    const std::map<std::string, V>& columns_;
};

}  // namespace

bool EvalUtils::EvalExpression(std::string_view expression,
                               const std::map<std::string, EvalValue>& values) {
    // Drawn once for each call, so every RAND within one expression sees the same number.
    return EvalExpression(expression, values, engine::Random::Range(0, 99));
}

bool EvalUtils::EvalExpression(std::string_view expression,
                               const std::map<std::string, EvalValue>& values, int rand) {
    std::map<std::string, V> columns;
    for (const auto& [name, value] : values) {
        engine::Log::Info("key=" + name + ", value=" + Show(value));
        // Names that differ only in case share one entry and the later one wins; the map sorts
        // capitals first, so "hp" replaces "HP".
        columns[Lower(name)] = FromValue(name, value);
    }
    // Set after the loop, so it replaces a value the caller passed under that name.
    columns["rand"] = V::Int(rand);
    try {
        // Tokenizing sits inside the try as well, so an unclosed text is handled like any other
        // error. An empty expression yields only the End token and also ends up logged and false.
        return Truth(Evaluator(Tokenize(expression), columns).Run());
    } catch (const EvalError& e) {
        engine::Log::Error(engine::Str("EvalExpression: ", e.what, " in: ", expression));
        return false;
    }
}

}  // namespace NewLogic::eval
