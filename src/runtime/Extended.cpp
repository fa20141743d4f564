/*
 * Raises an rt::Error where plain floating-point arithmetic would quietly give an infinity or an
 * unusable integer, and converts extended values to and from decimal text. The text conversions
 * have two bodies, one for the software format and one for the C library's long double.
 */
#include "runtime/Extended.h"

#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

extended Divide(extended a, extended b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            raise(msg::InvalidOp);
        raise(msg::ZeroDivide);
    }
    extended q = a / b;
    // Finite operands can overflow too, when b is tiny; a NaN operand with a non-zero b passes
    // through as NaN.
    if (std::isinf(q))
        raise(msg::Overflow);
    return q;
}

std::int64_t Trunc(extended x) {
    // 2^63 is exact in the extended format; anything at or beyond it (or NaN) has no 64-bit integer.
    constexpr extended limit = 9223372036854775808.0L;
    extended t = std::trunc(x);
    // The negated comparisons also catch NaN, which fails both; -2^63 itself is accepted.
    if (!(t < limit) || !(t >= -limit))
        raise(msg::InvalidOp);
    return static_cast<std::int64_t>(t);
}

void RaiseNotFinite(double rounded) {
    if (std::isnan(rounded))
        raise(msg::InvalidOp);
    raise(msg::Overflow);
}

#ifdef KESTRILA_EXTENDED_IN_SOFTWARE
std::string ExtendedScientific(extended x, int precision) {
    return ScientificText(std::fabs(x), precision);
}
extended ExtendedFromDecimal(const std::string &text) {
    return ParseDecimal(text.c_str());
}
#else
std::string ExtendedScientific(extended x, int precision) {
    char buf[64];
    // The sign is dropped so that the text starts with a digit, as decimal18() in NumText.cpp
    // expects.
    std::snprintf(buf, sizeof buf, "%.*Le", precision, fabsl(x));
    return buf;
}
extended ExtendedFromDecimal(const std::string &text) {
    // Created once and kept; under a locale with a decimal comma, plain strtold would stop at the
    // ".".
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, cLocale);
}
#endif

std::int64_t CheckedLength(std::int64_t n) {
    if (n < 0)
        raise(msg::RangeError);
    return n;
}

} // namespace rt
