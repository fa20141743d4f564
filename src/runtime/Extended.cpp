#include "runtime/Extended.h"

#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <cfloat>
#include <cmath>

namespace rt {

extended Divide(extended a, extended b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            raise(msg::InvalidOp);
        raise(msg::ZeroDivide);
    }
    extended q = a / b;
    if (std::isinf(q))
        raise(msg::Overflow);
    return q;
}

std::int64_t Trunc(extended x) {
    // 2^63 is exact in the extended format; anything at or beyond it (or NaN) has no 64-bit integer.
    constexpr extended limit = 9223372036854775808.0L;
    extended t = std::trunc(x);
    if (!(t < limit) || !(t >= -limit))
        raise(msg::InvalidOp);
    return static_cast<std::int64_t>(t);
}

void RaiseNotFinite(double rounded) {
    if (std::isnan(rounded))
        raise(msg::InvalidOp);
    raise(msg::Overflow);
}

std::int64_t CheckedLength(std::int64_t n) {
    if (n < 0)
        raise(msg::RangeError);
    return n;
}

} // namespace rt
