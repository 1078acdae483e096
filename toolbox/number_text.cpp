// Numbers to text and back: decimal digit rounding, the three output formats and the parsers.
#include "toolbox/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tvl {

namespace {

// ---- decimal digits ----

// |value| = d1.d2d3... x 10^exponent; no leading or trailing zero digits.
// An empty digit string is zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void DropTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

DecimalDigits DigitsOfInteger(std::int64_t value) {
    DecimalDigits d;
    d.negative = value < 0;
    d.digits = std::to_string(value < 0 ? -value : value);
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    DropTrailingZeros(d);
    return d;
}

// The shortest digits that read back as the same double, so that a value the
// user typed as 1.005 rounds as 1.005 and not as its binary neighbour.
DecimalDigits DigitsOfReal(double value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    char text[64];
    auto end =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific)
            .ptr;
    const char* e = std::find(text, end, 'e');
    for (const char* c = text; c < e; ++c)
        if (*c != '.') d.digits += *c;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, d.exponent);
    DropTrailingZeros(d);
    return d;
}

// Keeps the first `keep` significant digits; a dropped part of exactly one half
// rounds away from zero.
DecimalDigits RoundedTo(DecimalDigits d, int keep) {
    const int count = static_cast<int>(d.digits.size());
    if (keep >= count) return d;
    const bool roundUp = keep >= 0 && d.digits[keep] >= '5';
    d.digits.resize(std::max(keep, 0));
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    DropTrailingZeros(d);
    return d;
}

// ---- writing digits ----

std::string SignOf(const DecimalDigits& d) {
    return d.negative && !d.digits.empty() ? "-" : "";
}

char DigitAtPower(const DecimalDigits& d, int power) {
    const int index = d.exponent - power;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string FixedText(const DecimalDigits& d, int decimals) {
    std::string text = SignOf(d);
    const int highest = d.digits.empty() ? 0 : std::max(d.exponent, 0);
    for (int power = highest; power >= 0; --power) text += DigitAtPower(d, power);
    if (decimals > 0) text += '.';
    for (int power = -1; power >= -decimals; --power) text += DigitAtPower(d, power);
    return text;
}

// Fixed notation with as many decimals as the digits need.
std::string ShortFixedText(const DecimalDigits& d) {
    const int decimals = static_cast<int>(d.digits.size()) - 1 - d.exponent;
    return FixedText(d, std::max(decimals, 0));
}

// "1.2346E5", "5E-5": no plus sign and no leading zeros in the exponent.
std::string ExponentText(const DecimalDigits& d) {
    std::string text = SignOf(d) + d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent);
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// ---- reading ----

constexpr char Blank = ' ';

// The digit's value in the base, -1 when it is no digit of that base.
int DigitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// True when the whole text has the form [sign] digits [. digits] [E [sign] digits]
// with at least one digit before the exponent.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t wholeStart = i;
    i = SkipDigits(text, i);
    std::size_t mantissaDigits = i - wholeStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = SkipDigits(text, i);
        mantissaDigits += i - fractionStart;
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        i = SkipDigits(text, j);
        if (i == j) return false;
    }
    return i == text.size();
}

}  // namespace

// ---- formats ----

std::string FormatInteger(std::int32_t value) {
    const DecimalDigits d = DigitsOfInteger(value);
    if (d.digits.empty() || d.exponent < 5) return std::to_string(value);
    return ExponentText(RoundedTo(d, 5));
}

std::string FormatDecimal(std::int32_t value) {
    return std::to_string(value);
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = std::clamp(decimals, 0, 255);  // the text slot holds 255 characters
    const DecimalDigits d = DigitsOfReal(value);
    if (d.digits.empty()) return FixedText(d, decimals);
    const DecimalDigits rounded = RoundedTo(d, std::min(7, d.exponent + 1 + decimals));
    if (!rounded.digits.empty() && rounded.exponent >= 7) return ExponentText(RoundedTo(d, 7));
    return FixedText(rounded, decimals);
}

std::string FormatTwoSignificant(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const DecimalDigits d = RoundedTo(DigitsOfReal(value), 2);
    if (d.digits.empty()) return "0";
    if (d.exponent >= 2 || d.exponent < -4) return ExponentText(d);
    return ShortFixedText(d);
}

// ---- parsers ----

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = text.find_first_not_of(Blank);
    if (i == std::string_view::npos) return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return std::nullopt;
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return std::nullopt;
    }
    if (!negative && magnitude == limit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> ParseIntegerEntry(std::string_view text) {
    const std::size_t last = text.find_last_not_of(Blank);
    return ParseInteger(last == std::string_view::npos ? std::string_view{}
                                                       : text.substr(0, last + 1));
}

std::optional<double> ParseReal(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blank) - first + 1);
    if (!IsDecimalNumber(text)) return std::nullopt;
    // from_chars takes a minus sign but not a plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace tvl
