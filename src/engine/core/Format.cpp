/*
 * Turns numbers and text into strings by .NET-style placeholders and specifiers, and parses
 * numbers back from text. FormatArgs splits the format string and passes each valid placeholder to
 * AppendValue, which breaks the number into decimal digits and a scale, then picks a writer by the
 * specifier's letter. The writers append to one output string and take their own copy of the
 * digits when they must round. Plain integers, hex, NaN and infinity skip the decimal form.
 * Parsing is a separate path through ParseWhole, with no state shared between calls.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// A number as decimal digits: value = 0.d1d2d3... * 10^scale, without trailing zeros.
// Zero has no digits. Every format works on this form, so rounding is decimal and exact.
struct Decimal {
    // Room to spare: a 64-bit integer needs at most 20 digits and the shortest form of a double at
    // most 17.
    char digits[40];
    int count = 0;
    // Position of the decimal point relative to the first digit: 123 has scale 3, and 0.05 is the
    // digit 5 with scale -1.
    int scale = 0;
    bool negative = false;
    bool isFloat = false;  // came from a float: 7 significant digits before scientific form
};

// Dropping zeros leaves the scale alone, since the point is placed from the left: 1200 becomes
// "12" with scale 4. An empty number gets scale 0 so that zero has a single form.
void StripTrailingZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    if (d.count == 0) d.scale = 0;
}

void FromInteger(int64_t v, Decimal& d) {
    d.negative = v < 0;
    // Negates in unsigned arithmetic, because the smallest int64_t has no positive counterpart and
    // negating it directly would overflow.
    uint64_t u = d.negative ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, u);
    d.count = int(r.ptr - buf);
    std::memcpy(d.digits, buf, size_t(d.count));
    d.scale = d.count;
    StripTrailingZeros(d);
}

// Shortest digits that read back to the same float or double.
template <class F>
void FromFloating(F v, Decimal& d) {
    d.negative = std::signbit(v);
    d.isFloat = std::is_same_v<F, float>;
    // Zero relies on the defaults of a fresh Decimal, as do the digits below, which are appended
    // at d.count.
    if (v == 0) return;
    char buf[48];
    // Scientific form puts one digit before the point, so the exponent alone gives the scale. NaN
    // and infinity must be filtered out by the caller, as their text is not digits.
    auto r = std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::scientific);
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    int exp = 0;
    if (p < r.ptr) {
        const char* e = p + 1;
        // std::from_chars accepts a minus but not a plus.
        if (*e == '+') ++e;
        std::from_chars(e, r.ptr, exp);
    }
    // 150 is written as 1.5e+02: digits "15", exponent 2, scale 3, which reads as 0.15 * 10^3.
    d.scale = exp + 1;
    StripTrailingZeros(d);
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= d.count) return;
    // The first digit lies at least two places below the last one kept, so the value is under a
    // tenth of a unit and becomes zero.
    if (keep < 0) {
        d.count = 0;
        d.scale = 0;
        return;
    }
    // With keep at 0 the first digit alone decides: 0.05 to one decimal rounds up to 0.1, while
    // 0.04 becomes zero.
    bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') --i;
        // The carry ran through every kept digit, so the number gains a place: 9.96 to one decimal
        // keeps "99", becomes "1" with scale 2, and prints as 10.0.
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.scale;
        } else {
            ++d.digits[i];
            // The nines passed over turn into zeros and are simply cut: 1.296 to two decimals
            // becomes "13" with scale 1, that is 1.3.
            d.count = i + 1;
        }
    }
    StripTrailingZeros(d);
}

// Indexes outside the stored digits read as '0'. This supplies stripped trailing zeros, the zeros
// after the point in 0.05, and padding, so callers need no bounds checks.
char DigitAt(const Decimal& d, int i) {
    return i >= 0 && i < d.count ? d.digits[i] : '0';
}

// Call it after rounding: a value that rounded to nothing has no digits left and so loses its
// minus, and -0.001 with F2 gives 0.00.
void AppendSign(const Decimal& d, std::string& out) {
    if (d.negative && d.count > 0) out += '-';
}

void AppendInteger(const Decimal& d, bool group, std::string& out) {
    if (d.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < d.scale; ++i) {
        out += DigitAt(d, i);
        // Counts the integer digits still to come. In 1234567 it is 6 after the first digit and 3
        // after the fourth, giving 1,234,567.
        int left = d.scale - 1 - i;
        if (group && left > 0 && left % 3 == 0) out += ',';
    }
}

void AppendFixed(Decimal d, int decimals, bool group, std::string& out) {
    // The scale is the count of integer digits, so this sum is how many leading digits survive.
    // For 0.05 with one decimal it is -1 + 1 = 0.
    RoundDigits(d, d.scale + decimals);
    AppendSign(d, out);
    AppendInteger(d, group, out);
    if (decimals > 0) {
        out += '.';
        for (int k = 0; k < decimals; ++k) out += DigitAt(d, d.scale + k);
    }
}

void AppendExponent(int exp, char letter, int minDigits, std::string& out) {
    out += letter;
    out += exp < 0 ? '-' : '+';
    char buf[8];
    auto r = std::to_chars(buf, buf + sizeof buf, exp < 0 ? -exp : exp);
    for (int n = int(r.ptr - buf); n < minDigits; ++n) out += '0';
    out.append(buf, r.ptr);
}

// .NET "G": plain digits unless the exponent is too large for `maxDigits` or below 1e-5.
void AppendGeneral(Decimal d, int precision, char expLetter, std::string& out) {
    int maxDigits;
    if (precision > 0) {
        RoundDigits(d, precision);
        maxDigits = precision;
    } else {
        // Without a precision no digits are rounded away, and a value with more digits than the
        // usual 7 or 15 raises the limit to its own count. The float 1234567 stays plain, but 1e7
        // has scale 8 and becomes 1E+07.
        maxDigits = std::max(d.count, d.isFloat ? 7 : 15);
    }
    if (d.count == 0) {
        out += '0';
        return;
    }
    AppendSign(d, out);
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes 1E-05.
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, size_t(d.count - 1));
        }
        AppendExponent(d.scale - 1, expLetter, 2, out);
        return;
    }
    AppendInteger(d, false, out);
    if (d.count > d.scale) {
        out += '.';
        // A negative scale is the number of zeros between the point and the first digit: 0.05
        // writes one before its 5.
        for (int i = d.scale < 0 ? d.scale : 0; i < 0; ++i) out += '0';
        for (int i = std::max(d.scale, 0); i < d.count; ++i) out += d.digits[i];
    }
}

void AppendScientific(Decimal d, int decimals, char letter, std::string& out) {
    // One digit stands before the point, hence the extra one: 12345 with two decimals keeps "123"
    // and gives 1.23E+004.
    RoundDigits(d, decimals + 1);
    AppendSign(d, out);
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += DigitAt(d, k);
    }
    // Zero has scale 0, which would otherwise yield an exponent of -1.
    AppendExponent(d.count == 0 ? 0 : d.scale - 1, letter, 3, out);
}

// Custom patterns such as "#.##", "0.00", "#,##0.0", "0%", with optional ';' sections for
// positive;negative;zero and quoted or escaped literals.
void AppendCustom(Decimal d, std::string_view pattern, std::string& out) {
    // Split sections, honouring quotes and escapes.
    std::string_view sections[3];
    int sectionCount = 0;
    {
        size_t start = 0;
        char quote = 0;
        for (size_t i = 0; i < pattern.size(); ++i) {
            char c = pattern[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\\') {
                ++i;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ';' && sectionCount < 2) {
                sections[sectionCount++] = pattern.substr(start, i - start);
                start = i + 1;
            }
        }
        sections[sectionCount++] = pattern.substr(std::min(start, pattern.size()));
    }
    std::string_view section = sections[0];
    bool explicitSign = false;
    // The section is picked from the value before scaling and rounding. An explicit negative
    // section brings its own sign, so "#;(#)" turns -5 into (5). An empty section falls back to
    // the first.
    if (d.negative && d.count > 0 && sectionCount >= 2 && !sections[1].empty()) {
        section = sections[1];
        explicitSign = true;
    } else if (d.count == 0 && sectionCount >= 3 && !sections[2].empty()) {
        section = sections[2];
    }

    // Measure the placeholders.
    int intPlaceholders = 0, firstZero = -1, fracRequired = 0, fracMax = 0, scaleDown = 0;
    bool group = false, percent = false, seenPoint = false, seenDigit = false;
    // A comma's meaning depends on what follows: another integer placeholder makes it grouping,
    // the point or the end of the section makes it a division by a thousand.
    int pendingCommas = 0;
    {
        char quote = 0;
        for (size_t i = 0; i < section.size(); ++i) {
            char c = section[i];
            if (quote) {
                if (c == quote) quote = 0;
                continue;
            }
            switch (c) {
                case '\\':
                    ++i;
                    break;
                case '\'':
                case '"':
                    quote = c;
                    break;
                case '%':
                    percent = true;
                    break;
                case '0':
                case '#':
                    if (pendingCommas > 0 && seenDigit && !seenPoint) group = true;
                    pendingCommas = 0;
                    seenDigit = true;
                    if (seenPoint) {
                        ++fracMax;
                        // A '0' also makes the '#' places before it mandatory: "0.#0" requires two
                        // decimals.
                        if (c == '0') fracRequired = fracMax;
                    } else {
                        if (c == '0' && firstZero < 0) firstZero = intPlaceholders;
                        ++intPlaceholders;
                    }
                    break;
                case ',':
                    if (!seenPoint) ++pendingCommas;
                    break;
                case '.':
                    if (!seenPoint) {
                        seenPoint = true;
                        scaleDown += pendingCommas;  // "0,." divides by a thousand per comma
                        pendingCommas = 0;
                    }
                    break;
                default:
                    break;
            }
        }
        if (!seenPoint) scaleDown += pendingCommas;
    }
    // "#,##0" has four placeholders and firstZero 3, so one digit is mandatory.
    int minInt = firstZero < 0 ? 0 : intPlaceholders - firstZero;

    // Scaling just moves the point, and must precede rounding: 0.256 with "0%" becomes 25.6 and
    // then 26. Zero is skipped to keep its scale at 0.
    if (d.count > 0) d.scale += (percent ? 2 : 0) - 3 * scaleDown;
    RoundDigits(d, d.scale + fracMax);
    // Writes the decimals the number has, within the mandatory and maximum counts: 1.5 gives one
    // with "0.0##" and two with "0.00".
    int fracCount = std::max(fracRequired, std::min(fracMax, d.count - d.scale));
    int intDigits = std::max(d.scale, 0);
    int intWidth = std::max(intDigits, minInt);  // integer digits written, leading zeros included

    // The sign goes ahead of literals too, so -5 with "$0" gives -$5.
    if (!explicitSign) AppendSign(d, out);
    int intSeen = 0, fracSeen = 0;
    // The second pass walks the section with the same quote and escape rules as the first, so
    // placeholder positions match the counts measured there.
    seenPoint = false;
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        switch (c) {
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '\'':
            case '"':
                quote = c;
                break;
            case '0':
            case '#':
                if (seenPoint) {
                    if (fracSeen < fracCount) out += DigitAt(d, d.scale + fracSeen);
                    ++fracSeen;
                } else {
                    // Placeholder positions count from the right; extra digits go to the first.
                    int posFromRight = intPlaceholders - 1 - intSeen;
                    // The first placeholder also writes the digits that exceed the pattern. For
                    // 12345 with "#,##0" it sits at position 3 but starts from 4, writing "12,"
                    // before the others add 345.
                    int from = intSeen == 0 ? intWidth - 1 : posFromRight;
                    for (int p = from; p >= posFromRight; --p) {
                        // Optional places left of the number write nothing: 5 with "##0" gives a
                        // single digit.
                        if (p >= intWidth) continue;
                        // The index is negative for padded places and reads as '0': 7 with "000"
                        // gives 007.
                        out += DigitAt(d, intDigits - 1 - p);
                        if (group && p > 0 && p % 3 == 0) out += ',';
                    }
                    ++intSeen;
                }
                break;
            case '.':
                if (!seenPoint) {
                    seenPoint = true;
                    // With no integer placeholder to carry them, the integer digits go out at the
                    // point: 12.5 with ".00" gives 12.50.
                    if (intPlaceholders == 0 && intDigits > 0)
                        for (int k = 0; k < intDigits; ++k) out += DigitAt(d, k);
                    // No decimals, no point: 3 with "0.##" gives 3.
                    if (fracCount > 0) out += '.';
                } else {
                    out += c;
                }
                break;
            case ',':
                break;
            default:
                out += c;
                break;
        }
    }
}

// A negative value that fits 32 bits is shown as 32-bit two's complement, so -1 gives FFFFFFFF; a
// lower one shows all 64 bits.
void AppendHex(int64_t v, int width, bool upper, std::string& out) {
    uint64_t u =
        v < 0 && v >= std::numeric_limits<int32_t>::min() ? uint64_t(uint32_t(v)) : uint64_t(v);
    char buf[20];
    auto r = std::to_chars(buf, buf + sizeof buf, u, 16);
    for (int n = int(r.ptr - buf); n < width; ++n) out += '0';
    for (char* p = buf; p < r.ptr; ++p) out += upper && *p >= 'a' ? char(*p - 'a' + 'A') : *p;
}

// Returns true once it has written the text, which tells the caller to stop before extracting
// digits.
bool AppendSpecial(double v, std::string& out) {
    if (std::isnan(v)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

void AppendValue(const FormatArg& arg, std::string_view specifier, std::string& out) {
    if (arg.kind == FormatArg::Kind::Text) {
        out += arg.s;
        return;
    }
    // Plain integers are written directly to keep all their digits; the general form would turn
    // 10^15 into 1E+15.
    bool plainInt = specifier.empty() ||
                    ((specifier[0] == 'G' || specifier[0] == 'g') && specifier.size() == 1);
    if (arg.kind == FormatArg::Kind::Int && plainInt) {
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, arg.i).ptr);
        return;
    }
    if (arg.kind != FormatArg::Kind::Int && AppendSpecial(arg.d, out)) return;

    Decimal d;
    // A float is narrowed back before its digits are taken, so 0.1f prints as 0.1 and not as the
    // longer digits of its double value.
    if (arg.kind == FormatArg::Kind::Int)
        FromInteger(arg.i, d);
    else if (arg.kind == FormatArg::Kind::Float)
        FromFloating(float(arg.d), d);
    else
        FromFloating(arg.d, d);

    // A standard specifier is one letter and an optional precision; anything else is custom.
    int precision = -1;
    bool standard = !specifier.empty() && std::isalpha(static_cast<unsigned char>(specifier[0]));
    if (standard && specifier.size() > 1) {
        int p = 0;
        auto r = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), p);
        // The rest of the specifier must be one number, so "N2x" is handled as a custom pattern.
        // The cap bounds the zeros a precision can ask for.
        standard = r.ec == std::errc() && r.ptr == specifier.data() + specifier.size() && p <= 999;
        precision = p;
    }
    if (!standard) {
        if (specifier.empty())
            AppendGeneral(d, 0, 'E', out);
        else
            AppendCustom(d, specifier, out);
        return;
    }
    char letter = specifier[0];
    switch (letter) {
        case 'D':
        case 'd':
            if (arg.kind == FormatArg::Kind::Int) {
                AppendSign(d, out);
                // Zero has scale 0 but still prints one digit, hence the minimum of 1. 42 with D5
                // gets three zeros: 00042.
                for (int n = std::max(d.scale, 1); n < precision; ++n) out += '0';
                AppendInteger(d, false, out);
                return;
            }
            // D and X apply to integers; other kinds leave the switch and get the general form at
            // the end.
            break;
        case 'X':
        case 'x':
            if (arg.kind == FormatArg::Kind::Int) {
                AppendHex(arg.i, precision, letter == 'X', out);
                return;
            }
            break;
        case 'F':
        case 'f':
            AppendFixed(d, precision < 0 ? 2 : precision, false, out);
            return;
        case 'N':
        case 'n':
            AppendFixed(d, precision < 0 ? 2 : precision, true, out);
            return;
        case 'P':
        case 'p':
            // Multiplies by 100 by moving the point, which adds no binary rounding error: 0.125
            // with P1 gives 12.5%.
            if (d.count > 0) d.scale += 2;
            AppendFixed(d, precision < 0 ? 2 : precision, true, out);
            out += '%';
            return;
        case 'E':
        case 'e':
            AppendScientific(d, precision < 0 ? 6 : precision, letter, out);
            return;
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            AppendGeneral(d, letter == 'R' || letter == 'r' ? 0 : std::max(precision, 0),
                          letter == 'g' ? 'e' : 'E', out);
            return;
        default:
            AppendCustom(d, specifier, out);
            return;
    }
    AppendGeneral(d, 0, 'E', out);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" takes one
// column of padding.
size_t CodePoints(std::string_view s, size_t from) {
    size_t n = 0;
    for (size_t i = from; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

constexpr std::string_view kSpaces = " \t\n\r\f\v";

std::string_view TrimNumber(std::string_view text) {
    size_t b = text.find_first_not_of(kSpaces);
    if (b == std::string_view::npos) return {};
    text = text.substr(b, text.find_last_not_of(kSpaces) - b + 1);
    // std::from_chars rejects a leading plus, so one is removed. "+-5" and "++5" keep theirs and
    // fail to parse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// Succeeds only if the whole trimmed text is one number in the range of T; "12abc", blank text and
// overflow return false and leave `out` untouched.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = TrimNumber(text);
    if (text.empty()) return false;
    T v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

}  // namespace

std::string ToText(float v) {
    return FormatValue(FormatArg(v), {});
}
std::string ToText(double v) {
    return FormatValue(FormatArg(v), {});
}

std::string FormatValue(const FormatArg& arg, std::string_view specifier) {
    std::string out;
    AppendValue(arg, specifier, out);
    return out;
}

constexpr int kMaxAlignment = 1000;

std::string FormatArgs(std::string_view fmt, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(fmt.size() + 8 * args.size());
    size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        if (c == '}') {
            // A doubled brace gives one; a lone '}' is also written as it stands.
            out += c;
            i += i + 1 < fmt.size() && fmt[i + 1] == '}' ? 2 : 1;
            continue;
        }
        if (c != '{') {
            size_t next = fmt.find_first_of("{}", i);
            if (next == std::string_view::npos) next = fmt.size();
            out.append(fmt.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        size_t close = fmt.find('}', i);
        if (close == std::string_view::npos) {
            out.append(fmt.substr(i));
            break;
        }
        std::string_view item = fmt.substr(i + 1, close - i - 1);
        std::string_view specifier;
        // The colon is split off before the comma is looked for, so the comma in {0:#,##0} is not
        // taken for an alignment.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            specifier = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        bool ok = true;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            // Alignment may have spaces around it, as in {0, 8}; the index below may not, and { 0}
            // is shown as typed.
            ok = ParseWhole(item.substr(comma + 1), alignment);
            item = item.substr(0, comma);
        }
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        ok = ok && !item.empty() && r.ec == std::errc() && r.ptr == item.data() + item.size();
        // A padding wider than any line is no placeholder: it shows as typed.
        if (!ok || index >= args.size() || alignment > kMaxAlignment ||
            alignment < -kMaxAlignment) {
            out.append(fmt.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        // The value is written straight into the output, and its start is kept so that padding can
        // be inserted in front. A positive alignment pads left, a negative one right, and a value
        // wider than the field is not cut.
        size_t start = out.size();
        AppendValue(args[index], specifier, out);
        size_t width = size_t(std::abs(alignment));
        size_t written = CodePoints(out, start);
        if (written < width) {
            if (alignment > 0)
                out.insert(start, width - written, ' ');
            else
                out.append(width - written, ' ');
        }
        i = close + 1;
    }
    return out;
}

bool ParseInt(std::string_view text, int64_t& out) {
    return ParseWhole(text, out);
}
bool ParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}
bool ParseDouble(std::string_view text, double& out) {
    return ParseWhole(text, out);
}
bool ParseFloat(std::string_view text, float& out) {
    return ParseWhole(text, out);
}

}  // namespace engine
