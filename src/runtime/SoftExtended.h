#pragma once
// The 80-bit extended format (64-bit significand, round to nearest, ties to even) in software, for targets
// whose long double is another format: WebAssembly's is binary128, which rounds every step differently.
#include <bit>
#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>

namespace rt {

class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    constexpr SoftExtended(double d) { fromDouble(d); }
    constexpr SoftExtended(float f) { fromDouble(f); }
    constexpr SoftExtended(long double v) { fromLongDouble(v); }
    template <std::integral T> constexpr SoftExtended(T v) {
        if (v == 0)
            return;
        m_kind = Kind::Finite;
        m_negative = v < 0;
        const std::uint64_t magnitude =
            m_negative ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        const int zeros = std::countl_zero(magnitude);
        m_significand = magnitude << zeros;
        m_exponent = 63 - zeros;
    }

    // The encoding of the x87 format: sign and biased exponent, and the significand with its explicit
    // leading bit.
    static constexpr SoftExtended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        SoftExtended x;
        x.m_negative = (signAndExponent & 0x8000) != 0;
        const int biased = signAndExponent & 0x7FFF;
        if (biased == 0x7FFF) {
            x.m_kind = (significand << 1) == 0 ? Kind::Infinite : Kind::NaN;
            return x;
        }
        if (significand == 0)
            return x;
        const int zeros = std::countl_zero(significand);
        x.m_kind = Kind::Finite;
        x.m_significand = significand << zeros;
        x.m_exponent = (biased == 0 ? 1 : biased) - 16383 - zeros;
        return x;
    }

    // significand * 2^(exponent - 63) exactly, for a significand with its top bit set.
    static constexpr SoftExtended fromParts(bool negative, std::uint64_t significand, int exponent) {
        SoftExtended x;
        x.m_kind = Kind::Finite;
        x.m_negative = negative;
        x.m_significand = significand;
        x.m_exponent = exponent;
        return x;
    }

    // value * 2^shift rounded once to the format, value != 0; bits below the rounding bit only count as
    // "some", so a sticky bit must have at least one bit above it that is dropped.
    static constexpr SoftExtended rounded(bool negative, unsigned __int128 value, int shift) {
        return round(negative, value, shift);
    }

    constexpr explicit operator double() const { return toDouble(); }
    constexpr explicit operator float() const { return static_cast<float>(toDouble()); }
    // Truncation toward zero, as the hardware conversion does for values in range.
    template <std::integral T> constexpr explicit operator T() const {
        if (m_kind != Kind::Finite || m_exponent < 0)
            return 0;
        const std::uint64_t magnitude = m_exponent >= 63 ? m_significand : m_significand >> (63 - m_exponent);
        return m_negative ? static_cast<T>(std::uint64_t(0) - magnitude) : static_cast<T>(magnitude);
    }

    constexpr SoftExtended operator-() const {
        SoftExtended x = *this;
        x.m_negative = !x.m_negative;
        return x;
    }
    constexpr SoftExtended operator+() const { return *this; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return add(a, b); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return add(a, -b); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return multiply(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return divide(a, b); }
    constexpr SoftExtended &operator+=(SoftExtended b) { return *this = add(*this, b); }
    constexpr SoftExtended &operator-=(SoftExtended b) { return *this = add(*this, -b); }
    constexpr SoftExtended &operator*=(SoftExtended b) { return *this = multiply(*this, b); }
    constexpr SoftExtended &operator/=(SoftExtended b) { return *this = divide(*this, b); }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return compare(a, b) == 0; }
    friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return compare(a, b) != 0; }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) == -1; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return compare(a, b) == 1; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        const int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
        const int c = compare(a, b);
        return c == 1 || c == 0;
    }

    constexpr bool isNaN() const { return m_kind == Kind::NaN; }
    constexpr bool isInfinite() const { return m_kind == Kind::Infinite; }
    constexpr bool isZero() const { return m_kind == Kind::Zero; }
    constexpr bool isNegative() const { return m_negative; }
    // The exponent of the leading bit: the value is significand * 2^(exponent - 63).
    constexpr int exponent() const { return m_exponent; }
    constexpr std::uint64_t significand() const { return m_significand; }

    // Rounding to a whole number: -1 toward minus infinity, 0 toward zero, 1 toward plus infinity.
    constexpr SoftExtended wholePart(int direction) const {
        if (m_kind != Kind::Finite || m_exponent >= 63)
            return *this;
        SoftExtended whole;
        whole.m_negative = m_negative;
        std::uint64_t fraction = m_significand;
        if (m_exponent >= 0) {
            const std::uint64_t mask = ~std::uint64_t(0) >> (m_exponent + 1);
            fraction = m_significand & mask;
            whole = *this;
            whole.m_significand = m_significand & ~mask;
        }
        const bool away = fraction != 0 && (m_negative ? direction < 0 : direction > 0);
        return away ? add(whole, SoftExtended(m_negative ? -1 : 1)) : whole;
    }

    // The square root rounded once to nearest, as the hardware's fsqrt: the significand shifted so that
    // the exponent halves exactly, its integer root, and the remainder deciding the last bit (an integer's
    // root is never exactly halfway between two integers, so there is no tie). A negative operand is NaN.
    constexpr SoftExtended squareRoot() const {
        if (m_kind == Kind::NaN || m_kind == Kind::Zero)
            return *this;
        if (m_negative)
            return special(Kind::NaN, true);
        if (m_kind == Kind::Infinite)
            return *this;
        const int scale = m_exponent - 63; // the value is m_significand * 2^scale
        const int shift = ((scale - 64) % 2 == 0) ? 64 : 63;
        const Wide n = Wide(m_significand) << shift; // below 2^128, at least 2^126
        Wide root = 0;
        Wide rest = n;
        for (Wide bit = Wide(1) << 126; bit != 0; bit >>= 2) {
            if (rest >= root + bit) {
                rest -= root + bit;
                root = (root >> 1) + bit;
            } else {
                root >>= 1;
            }
        }
        // root is in [2^63, 2^64) and rest = n - root^2; the exact root lies past root + 1/2 when rest >
        // root.
        int exponent = 63 + (scale - shift) / 2;
        if (rest > root) {
            ++root;
            if ((root >> 64) != 0) {
                root >>= 1;
                ++exponent;
            }
        }
        return fromParts(false, static_cast<std::uint64_t>(root), exponent);
    }

  private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };
    using Wide = unsigned __int128;

    Kind m_kind = Kind::Zero;
    bool m_negative = false;
    std::int32_t m_exponent = 0;
    std::uint64_t m_significand = 0;

    static constexpr SoftExtended special(Kind kind, bool negative) {
        SoftExtended x;
        x.m_kind = kind;
        x.m_negative = negative;
        return x;
    }

    // The exponent of the leading bit of the smallest normal value; below it the unit of the last bit stays
    // at 2^(kLowestExponent - 63), as the hardware's subnormal numbers have it.
    static constexpr int kLowestExponent = -16382;
    static constexpr int kHighestExponent = 16383;

    // value * 2^shift, value != 0, rounded to 64 bits (ties to even), or to fewer in the subnormal range. Any
    // sticky information must sit below the rounding bit, which the callers ensure by leaving at least two
    // bits to drop when they fold it in.
    static constexpr SoftExtended round(bool negative, Wide value, int shift) {
        const int top = 127 - (static_cast<std::uint64_t>(value >> 64) != 0
                                   ? std::countl_zero(static_cast<std::uint64_t>(value >> 64))
                                   : 64 + std::countl_zero(static_cast<std::uint64_t>(value)));
        const int lowestUnit = kLowestExponent - 63 - shift; // the subnormal unit, in bits of value
        const int drop = top - 63 > lowestUnit ? top - 63 : lowestUnit;
        Wide kept = value;
        if (drop >= 128) {
            // Below half the smallest subnormal, or exactly half (a tie, to the even zero): zero.
            kept = drop == 128 && value > (Wide(1) << 127) ? 1 : 0;
        } else if (drop > 0) {
            kept = value >> drop;
            const Wide rest = value & ((Wide(1) << drop) - 1);
            const Wide half = Wide(1) << (drop - 1);
            if (rest > half || (rest == half && (kept & 1) != 0))
                ++kept; // may carry to 2^64, or from the subnormal range into the normal one
        }
        const int unit = shift + (drop > 0 ? drop : 0);
        if (kept == 0)
            return special(Kind::Zero, negative);
        if ((kept >> 64) != 0) { // carried out of 64 bits: kept is 2^64
            kept >>= 1;
            return fromKept(negative, static_cast<std::uint64_t>(kept), unit + 1);
        }
        return fromKept(negative, static_cast<std::uint64_t>(kept), unit);
    }

    // kept * 2^unit, kept != 0 and exact, or infinity beyond the format's range.
    static constexpr SoftExtended fromKept(bool negative, std::uint64_t kept, int unit) {
        const int zeros = std::countl_zero(kept);
        SoftExtended x;
        x.m_kind = Kind::Finite;
        x.m_negative = negative;
        x.m_significand = kept << zeros;
        x.m_exponent = unit + 63 - zeros;
        if (x.m_exponent > kHighestExponent)
            return special(Kind::Infinite, negative);
        return x;
    }

    static constexpr SoftExtended add(SoftExtended a, SoftExtended b) {
        if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN)
            return special(Kind::NaN, false);
        if (a.m_kind == Kind::Infinite || b.m_kind == Kind::Infinite) {
            if (a.m_kind == Kind::Infinite && b.m_kind == Kind::Infinite && a.m_negative != b.m_negative)
                return special(Kind::NaN, true);
            return a.m_kind == Kind::Infinite ? a : b;
        }
        if (a.m_kind == Kind::Zero) {
            if (b.m_kind == Kind::Zero)
                return special(Kind::Zero, a.m_negative && b.m_negative);
            return b;
        }
        if (b.m_kind == Kind::Zero)
            return a;
        if (a.m_exponent < b.m_exponent ||
            (a.m_exponent == b.m_exponent && a.m_significand < b.m_significand)) {
            const SoftExtended t = a;
            a = b;
            b = t;
        }
        // a is the larger in magnitude. Both at 63 bits above the bottom of 128 leave room for a carry.
        const int distance = a.m_exponent - b.m_exponent;
        const Wide big = Wide(a.m_significand) << 63;
        Wide small = 0;
        if (distance < 127) {
            const Wide full = Wide(b.m_significand) << 63;
            small = full >> distance;
            if ((small << distance) != full)
                small |= 1; // sticky: the shifted-out bits were not all zero
        } else {
            small = 1;
        }
        const int shift = a.m_exponent - 126;
        if (a.m_negative == b.m_negative)
            return round(a.m_negative, big + small, shift);
        const Wide difference = big - small;
        if (difference == 0)
            return special(Kind::Zero, false);
        return round(a.m_negative, difference, shift);
    }

    static constexpr SoftExtended multiply(SoftExtended a, SoftExtended b) {
        const bool negative = a.m_negative != b.m_negative;
        if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN)
            return special(Kind::NaN, false);
        if (a.m_kind == Kind::Infinite || b.m_kind == Kind::Infinite) {
            if (a.m_kind == Kind::Zero || b.m_kind == Kind::Zero)
                return special(Kind::NaN, true);
            return special(Kind::Infinite, negative);
        }
        if (a.m_kind == Kind::Zero || b.m_kind == Kind::Zero)
            return special(Kind::Zero, negative);
        return round(negative, Wide(a.m_significand) * b.m_significand, a.m_exponent + b.m_exponent - 126);
    }

    static constexpr SoftExtended divide(SoftExtended a, SoftExtended b) {
        const bool negative = a.m_negative != b.m_negative;
        if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN)
            return special(Kind::NaN, false);
        if (a.m_kind == Kind::Infinite)
            return b.m_kind == Kind::Infinite ? special(Kind::NaN, true) : special(Kind::Infinite, negative);
        if (b.m_kind == Kind::Infinite)
            return special(Kind::Zero, negative);
        if (b.m_kind == Kind::Zero)
            return a.m_kind == Kind::Zero ? special(Kind::NaN, true) : special(Kind::Infinite, negative);
        if (a.m_kind == Kind::Zero)
            return special(Kind::Zero, negative);
        // (a << 64) / b has 64 or 65 bits; three more quotient bits and a sticky bit decide the rounding.
        const Wide numerator = Wide(a.m_significand) << 64;
        const Wide quotient = numerator / b.m_significand;
        const Wide remainder = numerator % b.m_significand;
        const Wide more = (remainder << 3) / b.m_significand;
        const bool sticky = (remainder << 3) % b.m_significand != 0;
        const Wide value = (quotient << 4) | (more << 1) | (sticky ? 1 : 0);
        return round(negative, value, a.m_exponent - b.m_exponent - 64 - 4);
    }

    // 1 a > b, 0 equal, -1 a < b, 2 unordered.
    static constexpr int compare(SoftExtended a, SoftExtended b) {
        if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN)
            return 2;
        const int sa = a.signum(), sb = b.signum();
        if (sa != sb)
            return sa > sb ? 1 : -1;
        if (sa == 0)
            return 0;
        int magnitude; // of |a| against |b|
        if (a.m_kind == Kind::Infinite || b.m_kind == Kind::Infinite)
            magnitude = a.m_kind == b.m_kind ? 0 : a.m_kind == Kind::Infinite ? 1 : -1;
        else if (a.m_exponent != b.m_exponent)
            magnitude = a.m_exponent > b.m_exponent ? 1 : -1;
        else
            magnitude = a.m_significand == b.m_significand ? 0 : a.m_significand > b.m_significand ? 1 : -1;
        return sa > 0 ? magnitude : -magnitude;
    }

    constexpr int signum() const { return m_kind == Kind::Zero ? 0 : m_negative ? -1 : 1; }

    constexpr void fromDouble(double d) {
        const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, d);
        m_negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
        if (biased == 0x7FF) {
            m_kind = fraction == 0 ? Kind::Infinite : Kind::NaN;
            return;
        }
        if (biased == 0 && fraction == 0)
            return;
        const std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t(1) << 52);
        const int zeros = std::countl_zero(significand);
        m_kind = Kind::Finite;
        m_significand = significand << zeros;
        m_exponent = (biased == 0 ? 1 : biased) - 1023 - 52 + (63 - zeros);
    }

    constexpr void fromLongDouble(long double v) {
        if constexpr (LDBL_MANT_DIG == 113) {
            // binary128: 112 fraction bits rounded to the 63 that follow the leading bit.
            const Wide bits = __builtin_bit_cast(Wide, v);
            const bool negative = (bits >> 127) != 0;
            const int biased = static_cast<int>((bits >> 112) & 0x7FFF);
            const Wide fraction = bits & ((Wide(1) << 112) - 1);
            if (biased == 0x7FFF) {
                *this = special(fraction == 0 ? Kind::Infinite : Kind::NaN, negative);
                return;
            }
            if (biased == 0 && fraction == 0) {
                *this = special(Kind::Zero, negative);
                return;
            }
            const Wide significand = biased == 0 ? fraction : fraction | (Wide(1) << 112);
            *this = round(negative, significand, (biased == 0 ? 1 : biased) - 16383 - 112);
        } else if constexpr (LDBL_MANT_DIG == 64) {
            // The hardware type itself (native tests of this class): every value is exact.
            if (v != v) {
                *this = special(Kind::NaN, false);
            } else if (v == 0) {
                *this = special(Kind::Zero, std::signbit(v));
            } else if (v - v != 0) {
                *this = special(Kind::Infinite, v < 0);
            } else {
                int e = 0;
                const long double m = std::frexp(v < 0 ? -v : v, &e); // [0.5, 1)
                m_kind = Kind::Finite;
                m_negative = v < 0;
                m_significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
                m_exponent = e - 1;
            }
        } else {
            fromDouble(static_cast<double>(v));
        }
    }

    constexpr double toDouble() const {
        switch (m_kind) {
        case Kind::Zero:
            return m_negative ? -0.0 : 0.0;
        case Kind::NaN:
            return m_negative ? -__builtin_nan("") : __builtin_nan("");
        case Kind::Infinite:
            return m_negative ? -__builtin_inf() : __builtin_inf();
        case Kind::Finite:
            break;
        }
        // The unit of the last kept bit: 2^(e - 52) for normal doubles, 2^-1074 below them.
        const int unit = m_exponent - 52 < -1074 ? -1074 : m_exponent - 52;
        const int drop = unit - (m_exponent - 63); // bits of the significand below the unit
        std::uint64_t kept;
        if (drop >= 66) {
            kept = 0;
        } else {
            const Wide value = m_significand;
            kept = static_cast<std::uint64_t>(value >> drop);
            const Wide rest = value & ((Wide(1) << drop) - 1);
            const Wide half = Wide(1) << (drop - 1);
            if (rest > half || (rest == half && (kept & 1) != 0))
                ++kept;
        }
        if (unit + (64 - std::countl_zero(kept)) - 1 > 1023 && kept != 0)
            return m_negative ? -__builtin_inf() : __builtin_inf();
        // kept * 2^unit is a double by construction: build its bits.
        double result = 0;
        if (kept != 0) {
            int top = 63 - std::countl_zero(kept);
            const int e = unit + top;
            if (top > 52) { // rounding carried to 2^53
                kept >>= 1;
                top = 52;
            }
            std::uint64_t bits;
            if (e < -1022) {
                bits = kept; // subnormal: unit is -1074
            } else {
                bits = (static_cast<std::uint64_t>(e + 1023) << 52) |
                       ((kept << (52 - top)) & ((std::uint64_t(1) << 52) - 1));
            }
            result = __builtin_bit_cast(double, bits);
        }
        return m_negative ? -result : result;
    }
};

// Shortcuts through double arithmetic for the load's hot operations: each gives the double that the 80-bit
// operation followed by the rounding to double gives, where that is provable, and false otherwise (the caller
// then computes in the format). Double arithmetic rounds once, the 80-bit way rounds twice; the two differ
// only where the 80-bit result lands exactly on a midpoint between neighbouring doubles that the exact value
// is not on, and each shortcut proves that this cannot happen.

// m * 10^exponent (m < 2^64) as one 80-bit multiplication or division by the exact power, then to double.
inline bool DecimalAsDouble(std::uint64_t m, int exponent, double &out) {
    // 10^0 to 10^19, the powers below 2^64.
    static constexpr std::uint64_t kPowers[20] = {1u,
                                                  10u,
                                                  100u,
                                                  1000u,
                                                  10000u,
                                                  100000u,
                                                  1000000u,
                                                  10000000u,
                                                  100000000u,
                                                  1000000000u,
                                                  10000000000u,
                                                  100000000000u,
                                                  1000000000000u,
                                                  10000000000000u,
                                                  100000000000000u,
                                                  1000000000000000u,
                                                  10000000000000000u,
                                                  100000000000000000u,
                                                  1000000000000000000u,
                                                  10000000000000000000u};
    if (exponent >= 0) {
        // A product below 2^64 is exact in the 64-bit significand: only the conversion to double rounds.
        if (exponent > 19 || m > UINT64_MAX / kPowers[exponent])
            return false;
        out = static_cast<double>(m * kPowers[exponent]);
        return true;
    }
    // x = m / 10^k with m < 2^53 and k <= 4: both operands are exact doubles, so the double division is x
    // correctly rounded. Suppose the 80-bit x lands on a midpoint u = M 2^q (M odd, 54 bits) while x != u:
    // then |x - u| <= 2^(q - 11), half the 64-bit spacing. But 5^k (x - u) = m 2^-k - 5^k M 2^q is a non-zero
    // multiple of 2^min(-k, q), so |x - u| >= 2^q / 5^k > 2^(q - 11) as 5^k <= 625 < 2^11, or, when -k < q,
    // |x - u| >= 10^-k > 2^(q - 11) as 2^(q + 53) <= u < 2^53 / 10^k. And x == u rounds alike both ways (ties
    // to even).
    const int k = -exponent;
    if (k > 4 || m >= (std::uint64_t(1) << 53))
        return false;
    out = static_cast<double>(m) / static_cast<double>(kPowers[k]);
    return true;
}

// a + b as the 80-bit sum rounded to double.
inline bool SumAsDouble(double a, double b, double &out) {
    // Knuth's two-sum: s + error == a + b exactly (an overflow on the way leaves error infinite or NaN,
    // and the comparison below fails).
    const double s = a + b;
    const double aPart = s - b;
    const double bPart = s - aPart;
    const double error = (a - aPart) + (b - bPart);
    if (error == 0) { // the double sum is exact, so is the 80-bit one
        out = s;
        return true;
    }
    // Otherwise s is normal and not a power of two (checked), so the doubles next to it are s -+ ulp and
    // the midpoints s -+ ulp/2; the 80-bit sum lies within ulp/4096 (half its spacing) of s + error. With
    // |error| < ulp * 511/1024 it stays strictly between the midpoints and rounds to s, as the double sum.
    const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, s) & ~(std::uint64_t(1) << 63);
    const int biased = static_cast<int>(bits >> 52);
    if ((bits & ((std::uint64_t(1) << 52) - 1)) == 0 || biased < 63 || biased == 0x7FF)
        return false;
    // ulp / 1024 = 2^(biased - 1075 - 10), a normal double for biased >= 63.
    const double ulpOver1024 = __builtin_bit_cast(double, static_cast<std::uint64_t>(biased - 62) << 52);
    if (!(std::fabs(error) < 511 * ulpOver1024))
        return false;
    out = s;
    return true;
}

// Decimal text and back, correctly rounded, as glibc's "%.*Le" and strtold do for the hardware type.
// The digits of |x| in the form d.ddd...e+XX with `precision` digits after the point (finite x).
std::string ScientificText(SoftExtended x, int precision);
// A decimal number (sign, digits, point, exponent; already checked) rounded once to the nearest value.
SoftExtended ParseDecimal(const char *text);
// 10^n as the C library's powl(10, n) gives it natively, and floor(log10l(x)) likewise (finite x > 0);
// both read from a table made at build time from the native functions.
SoftExtended PowerOfTen(int n);
int FloorLog10(SoftExtended x);

} // namespace rt

// The <cmath> functions the core uses on its extended values, for the software type.
namespace std {
inline bool isnan(rt::SoftExtended x) {
    return x.isNaN();
}
inline bool isinf(rt::SoftExtended x) {
    return x.isInfinite();
}
inline bool isfinite(rt::SoftExtended x) {
    return !x.isNaN() && !x.isInfinite();
}
inline bool signbit(rt::SoftExtended x) {
    return x.isNegative();
}
inline rt::SoftExtended fabs(rt::SoftExtended x) {
    return x.isNegative() ? -x : x;
}
inline rt::SoftExtended abs(rt::SoftExtended x) {
    return fabs(x);
}
inline rt::SoftExtended trunc(rt::SoftExtended x) {
    return x.wholePart(0);
}
inline rt::SoftExtended floor(rt::SoftExtended x) {
    return x.wholePart(-1);
}
inline rt::SoftExtended ceil(rt::SoftExtended x) {
    return x.wholePart(1);
}
// Halves away from zero; x minus its whole part is exact, so the half is seen exactly.
inline rt::SoftExtended round(rt::SoftExtended x) {
    const rt::SoftExtended whole = x.wholePart(0);
    if (!(fabs(x - whole) >= rt::SoftExtended(0.5)))
        return whole;
    return whole + rt::SoftExtended(x.isNegative() ? -1 : 1);
}
inline rt::SoftExtended sqrt(rt::SoftExtended x) {
    return x.squareRoot();
}
inline long long llround(rt::SoftExtended x) {
    return static_cast<long long>(round(x));
}
// Only the whole part of log10 is used (a scale's power of ten): it is exact to the native one; the
// fraction is the double's.
rt::SoftExtended log10(rt::SoftExtended x);
// Powers of ten with whole exponents (scale steps); other powers through double.
rt::SoftExtended pow(rt::SoftExtended base, rt::SoftExtended exponent);
} // namespace std
