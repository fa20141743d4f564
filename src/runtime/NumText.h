#pragma once
// Numbers as text and back, with the program's own formatting and rounding rules.
#include "runtime/Extended.h"

#include <string>
#include <string_view>

namespace rt {

// General number text: at most 15 significant digits, fixed or exponent form (1E-5, 1E16).
std::string FloatToStr(extended value);
// Fixed-point text with exactly one decimal (precision 4): 6.25 gives 6.3.
std::string FloatToStrF1(extended value);
// Fixed-point text with exactly `places` decimals (0 to 18), rounded halves away from zero on the
// 18-significant-digit decimal form as FloatToStrF1 rounds, without its limit of significant digits:
// 0.125 with 2 places gives 0.13, 1 gives 1.00.
std::string FloatToStrFixed(extended value, int places);
std::string IntToStr(long long value);

// a - b for values read from decimal texts, as the decimal difference: the extended difference rounded to a
// double, then to as many decimals as the operands' shortest texts have (the more of the two), so 36.9 - 36.1
// is 0.8 and not 0.799999999999997 (the operands' binary error, magnified by the cancellation). Operands with
// more than 15 decimals keep the rounded difference.
double DecimalDifference(double a, double b);

// Strict text to number: blanks (spaces only) around an optional sign, digits, an optional decimal point with
// digits and an optional exponent. Throws rt::Error with the conversion message, or the overflow message
// when the value lies beyond the double range.
double StrToFloat(std::string_view text);
// The same syntax check, without throwing: returns false when the text is no number (overflow included).
bool TryStrToFloat(std::string_view text, double &value);
// Optional sign and decimal digits with spaces around; 32-bit range.
int StrToInt(const std::string &text);

namespace detail {
// The exact fast reading behind StrToFloat, for texts that passed its syntax check (without blanks): true
// with the value strtold gives when the text has at most 19 significant digits and a decimal exponent within
// +-27; false otherwise (the caller then asks strtold).
bool ReadShortDecimal(std::string_view core, extended &out);
} // namespace detail

} // namespace rt
