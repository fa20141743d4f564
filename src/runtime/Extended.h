#pragma once
// Extended-precision arithmetic (the 80-bit format on x86-64) with the run time's errors as explicit checks.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

// Where long double is not the 80-bit format (WebAssembly's is binary128), the format in software: the
// results must be the desktop's to the last digit.
#if LDBL_MANT_DIG != 64 || defined(KESTRILA_SOFT_EXTENDED)
#define KESTRILA_EXTENDED_IN_SOFTWARE 1
#include "runtime/SoftExtended.h"
#endif

namespace rt {

#ifdef KESTRILA_EXTENDED_IN_SOFTWARE
using extended = SoftExtended;
#else
using extended = long double;
#endif

// |x| as glibc's "%.*Le" prints it: d.ddd...e+XX, `precision` digits after the point, correctly rounded.
std::string ExtendedScientific(extended x, int precision);
// A checked decimal number text (sign, digits, ".", exponent) read with one rounding, as the C locale's
// strtold reads it.
extended ExtendedFromDecimal(const std::string &text);

// a / b; a non-zero a over zero is the division error, 0 / 0 the invalid operation.
extended Divide(extended a, extended b);
// Truncation toward zero into the 64-bit integer range; outside it (or NaN) the invalid operation.
std::int64_t Trunc(extended x);
// Throws the error for a rounded value that is no finite double: NaN the invalid operation, else overflow.
[[noreturn]] void RaiseNotFinite(double rounded);
// Rounds to a double; a result beyond the double range is the overflow error. Inline: the load adds every
// value through it.
inline double RoundToDouble(extended x) {
    const double d = static_cast<double>(x); // doubles live in SSE registers here: the conversion rounds
    if (!std::isfinite(d)) [[unlikely]]
        RaiseNotFinite(d);
    return d;
}
// a + b in extended precision rounded to a double (the load's running sum), with RoundToDouble's error.
inline double RoundedSum(double a, double b) {
#ifdef KESTRILA_EXTENDED_IN_SOFTWARE
    double sum;
    if (SumAsDouble(a, b, sum)) [[likely]]
        return sum;
#endif
    return RoundToDouble(static_cast<extended>(a) + b);
}
// A whole number of up to 127 bits as the nearest extended value (one rounding): exact sums of products
// reach the extended format only at the end.
inline extended FromWide(__int128 v) {
#ifdef KESTRILA_EXTENDED_IN_SOFTWARE
    if (v == 0)
        return extended(0);
    const bool negative = v < 0;
    const unsigned __int128 magnitude =
        negative ? static_cast<unsigned __int128>(0) - static_cast<unsigned __int128>(v)
                 : static_cast<unsigned __int128>(v);
    return SoftExtended::rounded(negative, magnitude, 0);
#else
    return static_cast<extended>(v);
#endif
}
// Guards a length for a dynamic array: negative is the range check error.
std::int64_t CheckedLength(std::int64_t n);

} // namespace rt
