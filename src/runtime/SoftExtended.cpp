/*
 * Converts between decimal text and the software format on exact whole numbers, so each direction
 * rounds only at its last step, and supplies the decimal scaling functions. Writing expands the
 * binary value into its full decimal digits and then rounds those; reading builds a big number
 * from the digits, reduces it to a leading part plus a sticky bit and hands both to
 * SoftExtended::rounded. Powers of ten and the floor of log10 come from the native functions when
 * long double has 64 significant bits, otherwise from the generated tables, and std::log10 and
 * std::pow at the end build on them.
 */
#include "runtime/SoftExtended.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if LDBL_MANT_DIG != 64
// Made at build time by web/generators/extended_tables.cpp from the native powl and log10l.
#include "ExtendedTables.inc"
#endif

namespace rt {

namespace {

using Wide = unsigned __int128;

// An unsigned whole number of any size, 32-bit limbs, least significant first; just what exact decimal
// conversion needs.
class Natural {
  public:
    // Zero is the empty vector, and a number in use has a non-zero top limb. isZero(), bitLength()
    // and compare() rely on this, so an operation that can clear top limbs must end with trim().
    explicit Natural(std::uint64_t v = 0) {
        while (v != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }
    bool isZero() const { return m_limbs.empty(); }
    // The largest step, (2^32 - 1)^2 plus a 32-bit carry, still fits 64 bits. There is no trim
    // here, so a factor of 0 leaves zero limbs behind; ScientificText can do this with its low
    // half, which it then only passes to add(), where limbs are read by index.
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint64_t t = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // Divides by a small divisor in place and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        // The remainder stays below the divisor, so each two-limb value divided by it gives a
        // quotient that fits one limb. The divisor must not be 0.
        std::uint64_t rest = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            const std::uint64_t t = (rest << 32) | m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(t / divisor);
            rest = t % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(rest);
    }
    void shiftLeft(int bits) {
        if (isZero() || bits == 0)
            return;
        const std::size_t whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        // Whole limbs of the shift become zeros at the low end. The remaining 0 to 31 bits are
        // handled apart from the case 0, because the carry would then need a shift of a 32-bit
        // limb by 32, which is undefined.
        std::vector<std::uint32_t> out(whole, 0);
        std::uint32_t carry = 0;
        for (std::uint32_t limb : m_limbs) {
            out.push_back(part == 0 ? limb : (limb << part) | carry);
            carry = part == 0 ? 0 : limb >> (32 - part);
        }
        if (carry != 0)
            out.push_back(carry);
        m_limbs = std::move(out);
    }
    int bitLength() const {
        if (isZero())
            return 0;
        return static_cast<int>(m_limbs.size() - 1) * 32 + 32 - std::countl_zero(m_limbs.back());
    }
    // A position past the top limb reads as 0, so callers may ask for bits beyond the number's
    // length.
    bool bit(int i) const {
        const std::size_t limb = static_cast<std::size_t>(i / 32);
        return limb < m_limbs.size() && ((m_limbs[limb] >> (i % 32)) & 1) != 0;
    }
    // Bits [from, from + count) as a number, count <= 128.
    Wide bits(int from, int count) const {
        Wide v = 0;
        for (int i = count - 1; i >= 0; --i)
            v = (v << 1) | (bit(from + i) ? 1 : 0);
        return v;
    }
    bool anyBitBelow(int end) const {
        for (int i = 0; i < end; ++i)
            if (bit(i))
                return true;
        return false;
    }
    void add(const Natural &b) {
        std::uint64_t carry = 0;
        if (m_limbs.size() < b.m_limbs.size())
            m_limbs.resize(b.m_limbs.size(), 0);
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint64_t t =
                std::uint64_t(m_limbs[i]) + (i < b.m_limbs.size() ? b.m_limbs[i] : 0) + carry;
            m_limbs[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    friend int compare(const Natural &a, const Natural &b) {
        // More limbs means a larger number only because neither operand has zero limbs at its top.
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (std::size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }
    // this -= b, b <= this.
    void subtract(const Natural &b) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            // The difference can go down to -2^32; adding 2^32 back when it is negative gives the
            // limb, and the borrow of 1 moves to the next one.
            std::int64_t t = std::int64_t(m_limbs[i]) - borrow - (i < b.m_limbs.size() ? b.m_limbs[i] : 0);
            borrow = t < 0 ? 1 : 0;
            m_limbs[i] = static_cast<std::uint32_t>(t + (borrow << 32));
        }
        trim();
    }
    std::string decimalDigits() const {
        if (isZero())
            return "0";
        // Division destroys its operand, so it works on a copy. Each chunk yields nine digits,
        // lowest first, zeros included: 1000000005 gives 500000000 and then 100000000. The zeros
        // that pad the top chunk are dropped before the reversal.
        Natural n = *this;
        std::string out;
        while (!n.isZero()) {
            std::uint32_t chunk = n.divide(1000000000);
            for (int i = 0; i < 9; ++i) {
                out.push_back(static_cast<char>('0' + chunk % 10));
                chunk /= 10;
            }
        }
        while (out.size() > 1 && out.back() == '0')
            out.pop_back();
        std::reverse(out.begin(), out.end());
        return out;
    }

  private:
    std::vector<std::uint32_t> m_limbs;
    void trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }
};

// 5^13 is the largest power of five that fits a 32-bit factor, so n = 30 takes two large steps and
// four single ones.
Natural powerOfFive(int n) {
    Natural p(1);
    for (; n >= 13; n -= 13)
        p.multiplyAdd(1220703125, 0); // 5^13
    for (; n > 0; --n)
        p.multiplyAdd(5, 0);
    return p;
}

// Beyond these decimal exponents every value is infinite or rounds to zero (the format spans about
// 10^-4951 .. 10^4932).
constexpr int kLargestDecimalExponent = 4940;
constexpr int kSmallestDecimalExponent = -4980;

} // namespace

// Expects a finite x and a precision of at least 0. The sign is not written; that is left to the
// caller.
std::string ScientificText(SoftExtended x, int precision) {
    if (x.isZero())
        return precision == 0 ? "0e+00"
                              : "0." + std::string(static_cast<std::size_t>(precision), '0') + "e+00";
    // |x| = significand * 2^e exactly; its decimal digits are those of significand * 2^e, or of
    // significand * 5^-e with the point moved -e places.
    const int e = x.exponent() - 63;
    Natural n(x.significand());
    int pointShift = 0;
    if (e >= 0) {
        n.shiftLeft(e);
    } else {
        // significand * 5^-e, the 64-bit significand taken as two 32-bit halves.
        const Natural five = powerOfFive(-e);
        // multiplyAdd() takes a 32-bit factor, so the product is formed as five * high half * 2^32
        // + five * low half.
        Natural high = five;
        high.multiplyAdd(static_cast<std::uint32_t>(x.significand() >> 32), 0);
        high.shiftLeft(32);
        Natural low = five;
        low.multiplyAdd(static_cast<std::uint32_t>(x.significand()), 0);
        high.add(low);
        n = high;
        pointShift = e; // value = n * 10^e
    }
    std::string digits = n.decimalDigits();
    // For 0.5, e is -64 and n is 5 * 10^63, which has 64 digits: 64 - 1 - 64 gives the exponent
    // -1.
    int exponent10 = static_cast<int>(digits.size()) - 1 + pointShift;
    // Round to 1 + precision digits, ties to even, on the exact digits.
    const std::size_t keep = static_cast<std::size_t>(precision) + 1;
    if (digits.size() > keep) {
        const char next = digits[keep];
        const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        // A 5 followed only by zeros is a true tie, since the digits are exact. With precision 0,
        // 2.5 gives 2e+00 and 3.5 gives 4e+00.
        const bool up = next > '5' || (next == '5' && (restNonZero || (digits[keep - 1] - '0') % 2 == 1));
        digits.resize(keep);
        if (up) {
            std::size_t i = keep;
            // The carry runs through trailing nines. If it passes the first digit, the number
            // becomes 1 and zeros, one digit too long, so the last zero goes and the exponent
            // rises: 9.5 with precision 0 gives 1e+01.
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent10;
            } else {
                ++digits[i - 1];
            }
        }
    } else {
        // The expansion ended early, so the added zeros are exact digits and nothing is rounded.
        digits.append(keep - digits.size(), '0');
    }
    std::string out;
    out += digits[0];
    if (precision > 0) {
        out += '.';
        out.append(digits, 1, std::string::npos);
    }
    out += exponent10 < 0 ? "e-" : "e+";
    const int magnitude = exponent10 < 0 ? -exponent10 : exponent10;
    // At least two exponent digits, as printf writes them.
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Collects the digits as one whole number and the point's position in exponent10: 12.50 becomes
// 1250 with exponent10 = -2 and four significant digits. Reading stops at the first character that
// does not fit, without reporting it.
SoftExtended ParseDecimal(const char *text) {
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    Natural digits;
    long long exponent10 = 0;
    int significantDigits = 0;
    bool afterPoint = false;
    for (; *text != '\0' && *text != 'e' && *text != 'E'; ++text) {
        if (*text == '.') {
            afterPoint = true;
            continue;
        }
        if (*text < '0' || *text > '9')
            break;
        const int digit = *text - '0';
        // Leading zeros are not counted as significant, so the range test below sees the true
        // size, but those after the point still move the scale: 0.05 becomes 5 with exponent10 =
        // -2.
        if (significantDigits == 0 && digit == 0) {
            if (afterPoint)
                --exponent10;
            continue;
        }
        // Digits far beyond what can matter still decide ties: keep them all (texts are short).
        digits.multiplyAdd(10, static_cast<std::uint32_t>(digit));
        ++significantDigits;
        if (afterPoint)
            --exponent10;
    }
    if (*text == 'e' || *text == 'E') {
        ++text;
        bool negativeExponent = false;
        if (*text == '+' || *text == '-')
            negativeExponent = *text++ == '-';
        long long e = 0;
        // The cap keeps a long exponent from overflowing while it is read.
        for (; *text >= '0' && *text <= '9'; ++text)
            e = std::min<long long>(e * 10 + (*text - '0'), 1000000);
        exponent10 += negativeExponent ? -e : e;
    }
    // The sign survives on zero results, so -0 and negative values too small for the format give a
    // negative zero.
    const SoftExtended zero = negative ? -SoftExtended(0) : SoftExtended(0);
    if (digits.isZero())
        return zero;
    // The value lies in [10^(magnitude - 1), 10^magnitude). Testing this first avoids building
    // huge powers of five for results that are already certain.
    const long long magnitude = exponent10 + significantDigits;
    if (magnitude > kLargestDecimalExponent)
        return negative ? -SoftExtended(__builtin_infl()) : SoftExtended(__builtin_infl());
    if (magnitude < kSmallestDecimalExponent)
        return zero;
    // value = digits * 10^exponent10 = digits * 5^exponent10 * 2^exponent10.
    int binaryExponent = static_cast<int>(exponent10);
    Natural numerator = digits;
    Wide top = 0;
    bool sticky = false;
    if (exponent10 >= 0) {
        for (long long i = 0; i < exponent10; ++i)
            numerator.multiplyAdd(5, 0);
        const int length = numerator.bitLength();
        // The top 66 bits are the 64 of the result and two below them; whatever lies lower only
        // matters as zero or not zero. A shorter number is taken whole, and sticky stays false.
        const int from = std::max(0, length - 66);
        top = numerator.bits(from, length - from);
        sticky = numerator.anyBitBelow(from);
        binaryExponent += from;
    } else {
        // digits / 5^k with 66 quotient bits and a remainder for the sticky bit.
        const Natural denominator = powerOfFive(static_cast<int>(-exponent10));
        // For 0.1 the digits are 1 and the denominator is 5, so the shift is 1 bit to 3 bits plus
        // 66, that is 68. 2^68 / 5 has 66 bits and leaves the remainder 1, which sets sticky.
        const int shift = std::max(0, denominator.bitLength() - numerator.bitLength() + 66);
        numerator.shiftLeft(shift);
        binaryExponent -= shift;
        const int quotientBits = numerator.bitLength() - denominator.bitLength() + 1;
        // Binary long division from the highest possible quotient bit down: where the shifted
        // denominator still fits, it is subtracted and the bit is 1. What is left in numerator at
        // the end is the remainder.
        for (int i = quotientBits; i >= 0; --i) {
            Natural shifted = denominator;
            shifted.shiftLeft(i);
            top <<= 1;
            if (compare(numerator, shifted) >= 0) {
                numerator.subtract(shifted);
                top |= 1;
            }
        }
        sticky = !numerator.isZero();
    }
    // At least 66 bits in `top` whenever sticky can be set, so the sticky bit stays below the rounding bit.
    if (sticky)
        top = (top << 1) | 1, --binaryExponent;
    // The one rounding of the conversion, subnormal results and overflow included.
    return SoftExtended::rounded(negative, top, binaryExponent);
}

namespace {

#if LDBL_MANT_DIG == 64
SoftExtended fromHardware(long double v) {
    return SoftExtended(v);
}
#else
SoftExtended fromTable(const ExtendedBits &bits) {
    return SoftExtended::fromBits(bits.signAndExponent, bits.significand);
}
#endif

} // namespace

SoftExtended PowerOfTen(int n) {
#if LDBL_MANT_DIG == 64
    return fromHardware(std::pow(10.0L, static_cast<long double>(n)));
#else
    if (n >= kTablesLowestPower && n <= kTablesHighestPower)
        return fromTable(kPowersOfTen[n - kTablesLowestPower]);
    // Beyond any double-derived value's scale: repeated multiplication.
    SoftExtended p = 1;
    // Every multiplication rounds to the format, so large powers can collect error here, unlike
    // the table entries. A negative n takes the reciprocal of the positive power.
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        p = p * 10;
    return n < 0 ? SoftExtended(1) / p : p;
#endif
}

// Expects a finite x above zero; std::log10 sorts out the other values before calling.
int FloorLog10(SoftExtended x) {
#if LDBL_MANT_DIG == 64
    long double v = 0;
    // Back to the hardware type exactly: significand * 2^(exponent - 63).
    v = std::ldexp(static_cast<long double>(x.significand()), x.exponent() - 63);
    return static_cast<int>(std::floor(std::log10(v)));
#else
    // kLog10Thresholds[i] is the least value whose floor(log10l) is kTablesLowestPower + i.
    constexpr int count = kTablesHighestPower - kTablesLowestPower + 1;
    // Values outside the thresholds go through the double logarithm. Passing this test also
    // establishes the condition the search below starts from.
    if (x < fromTable(kLog10Thresholds[0]) || !(x < fromTable(kLog10Thresholds[count - 1])))
        return static_cast<int>(std::floor(std::log10(static_cast<double>(x))));
    // Each step keeps that condition and halves the gap, so low ends at the last threshold not
    // above x. A threshold may lie slightly below its power of ten, because log10l itself rounds.
    int low = 0, high = count - 1; // threshold[low] <= x < threshold[high]
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        if (x < fromTable(kLog10Thresholds[mid]))
            high = mid;
        else
            low = mid;
    }
    return kTablesLowestPower + low;
#endif
}

} // namespace rt

namespace std {

rt::SoftExtended log10(rt::SoftExtended x) {
    // NaN, infinity, zero and negative values take the double function's results, such as minus
    // infinity for zero.
    if (x.isNaN() || x.isNegative() || x.isInfinite() || x.isZero())
        return rt::SoftExtended(std::log10(static_cast<double>(x)));
    const int whole = rt::FloorLog10(x);
    const double fraction = std::log10(static_cast<double>(x / rt::PowerOfTen(whole)));
    // The double logarithm of a quotient just below 10 can round to 1, and one of a quotient just
    // below 1 is negative. The clamp keeps the fraction in [0, 1), so that flooring the sum gives
    // whole again for values within the double range.
    return rt::SoftExtended(whole) + rt::SoftExtended(std::clamp(fraction, 0.0, 0.9999999999999999));
}

// The bound on the exponent keeps the cast to int in range and limits the multiplication loop in
// PowerOfTen. An infinite or NaN exponent fails the test and goes through double, as does any
// other base, with double precision in the result.
rt::SoftExtended pow(rt::SoftExtended base, rt::SoftExtended exponent) {
    if (base == 10 && std::trunc(exponent) == exponent && std::fabs(exponent) < 100000)
        return rt::PowerOfTen(static_cast<int>(exponent));
    return rt::SoftExtended(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

} // namespace std
