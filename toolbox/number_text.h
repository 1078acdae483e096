// Numbers to text and back: the program's fixed formats and strict parsers.
// The decimal separator is always the full stop; exact ties round away from zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvl {

// Integer in fixed notation, at most 5 significant digits; longer numbers in
// exponent form with 5 significant digits (123456 gives "1.2346E5").
std::string FormatInteger(std::int32_t value);

// Integer in plain decimal, every digit kept.
std::string FormatDecimal(std::int32_t value);

// Fixed notation with exactly `decimals` decimals (0..255), rounded to at most 7
// significant digits; more than 7 digits before the point gives exponent form.
std::string FormatFixed(double value, int decimals);

// General format with 2 significant digits, trailing zeros dropped; exponent
// form above 2 digits before the point or below 0.0001 ("1.2E3", "5E-5").
std::string FormatTwoSignificant(double value);

// Leading blanks, optional sign, decimal digits ("$", "x" or "0x" prefix:
// hexadecimal), nothing after them, within the signed 32-bit range.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// What a typed whole-number entry holds: ParseInteger with blanks after the digits allowed
// as well, because a blank typed after a count cannot be seen in the entry.
std::optional<std::int32_t> ParseIntegerEntry(std::string_view text);

// A decimal number with leading and trailing blanks allowed and an optional
// exponent after "E"; no inf, nan, hex floats or group separators.
std::optional<double> ParseReal(std::string_view text);

}  // namespace tvl
