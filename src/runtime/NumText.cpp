#include "runtime/NumText.h"

#include "runtime/Error.h"
#include "runtime/ExactDecimal.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/ShownText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt {

namespace {

// Decimal digits of |value| and its exponent E in the form 0.d1d2... x 10^E, rounded (halves away from
// zero) from the 18-significant-digit text to `keep` digits. keep may be 0 or negative: then the digits
// vanish unless the rounding carries into a new leading digit.
struct Decimal {
    std::string digits; // no leading zeros; empty means zero
    int exponent = 0;
};

Decimal decimal18(extended value) {
    const std::string text = ExtendedScientific(value, 17);
    const char *buf = text.c_str();
    // buf: d.ddddddddddddddddde±XX
    Decimal d;
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, 17);
    d.exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    return d;
}

Decimal roundDigits(Decimal d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return d;
    bool up;
    if (keep < 0) {
        d.digits.clear();
        return d;
    }
    up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
            d.digits.pop_back();
            if (keep == 0)
                d.digits = "1";
        }
    }
    return d;
}

void stripTrailingZeros(std::string &digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bounds [b, e) of a text without its surrounding blanks (spaces only).
void trimSpaces(std::string_view text, std::size_t &b, std::size_t &e) {
    b = 0;
    e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
}

// The number syntax: spaces, sign, digits [. digits], [E sign digits], spaces. Sets `core` to the text
// without its surrounding blanks.
bool checkFloatSyntax(std::string_view text, std::string_view &core) {
    std::size_t b, e;
    trimSpaces(text, b, e);
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < e && isDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < e && text[i] == '.') {
        ++i;
        while (i < e && isDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < e && isDigit(text[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    if (i != e)
        return false;
    core = text.substr(b, e - b);
    return true;
}

// How a text without its blanks reads in one pass.
enum class Reading {
    Exact,   // at most 19 significant digits and a decimal exponent within +-27: the value is exact
    Invalid, // not the number syntax
    Other    // too many digits or too large an exponent for the exact reading: strtold reads it
};

// The parts of a text of the exact reading: the value is (negative ? -1 : 1) * significand * 10^exponent.
struct ShortDecimal {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// Exact fast reading of most data: a text of at most 19 significant digits is an integer M below 2^64 times
// 10^e; for |e| <= 27 both M and 10^e are exact in the 64-bit significand of the extended type, so one
// multiplication or division rounds once, correctly, to the value strtold gives. The syntax is checked on the
// way, as checkFloatSyntax() checks it, so a usual data line is read in one pass.
Reading scanDecimal(std::string_view core, ShortDecimal &out) {
    std::size_t i = 0;
    const std::size_t n = core.size();
    bool negative = false;
    if (i < n && (core[i] == '+' || core[i] == '-'))
        negative = core[i++] == '-';
    std::uint64_t m = 0;
    int significant = 0;
    std::size_t digits = 0;
    long exponent = 0; // of the last digit read
    for (; i < n && isDigit(core[i]); ++i, ++digits) {
        if (m == 0 && core[i] == '0')
            continue; // leading zeros carry nothing
        if (++significant > 19)
            return Reading::Other;
        m = m * 10 + static_cast<unsigned>(core[i] - '0');
    }
    if (i < n && core[i] == '.') {
        for (++i; i < n && isDigit(core[i]); ++i, ++digits) {
            --exponent;
            if (m == 0 && core[i] == '0')
                continue;
            if (++significant > 19)
                return Reading::Other;
            m = m * 10 + static_cast<unsigned>(core[i] - '0');
        }
    }
    if (digits == 0)
        return Reading::Invalid;
    if (i < n) {
        if (core[i] != 'e' && core[i] != 'E')
            return Reading::Invalid;
        ++i;
        bool negativeExponent = false;
        if (i < n && (core[i] == '+' || core[i] == '-'))
            negativeExponent = core[i++] == '-';
        if (i == n)
            return Reading::Invalid;
        long written = 0;
        for (; i < n; ++i) {
            if (!isDigit(core[i]))
                return Reading::Invalid;
            if (written <= 100000)
                written = written * 10 + (core[i] - '0');
        }
        if (written > 100000)
            return Reading::Other;
        exponent += negativeExponent ? -written : written;
    }
    out.negative = negative;
    out.significand = m;
    out.exponent = 0;
    if (m == 0)
        return Reading::Exact;
    if (exponent < -27 || exponent > 27)
        return Reading::Other;
    out.exponent = static_cast<int>(exponent);
    return Reading::Exact;
}

extended extendedOf(const ShortDecimal &d) {
    static constexpr extended kPowers[28] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    if (d.significand == 0)
        return d.negative ? -0.0L : 0.0L;
    const extended mantissa = static_cast<extended>(d.significand);
    const extended v = d.exponent >= 0 ? mantissa * kPowers[d.exponent] : mantissa / kPowers[-d.exponent];
    return d.negative ? -v : v;
}

// The extended value rounded to a double (never beyond the double range in the exact reading's range).
double doubleOf(const ShortDecimal &d) {
#ifdef KESTRILA_EXTENDED_IN_SOFTWARE
    double shortcut;
    if (DecimalAsDouble(d.significand, d.exponent, shortcut)) [[likely]]
        return d.negative ? -shortcut : shortcut;
#endif
    return static_cast<double>(extendedOf(d));
}

Reading readDecimal(std::string_view core, extended &out) {
    ShortDecimal d;
    const Reading reading = scanDecimal(core, d);
    if (reading == Reading::Exact)
        out = extendedOf(d);
    return reading;
}

} // namespace

bool detail::ReadShortDecimal(std::string_view core, extended &out) {
    return readDecimal(core, out) == Reading::Exact;
}

namespace {

extended parseC(std::string_view core) {
    extended v;
    if (detail::ReadShortDecimal(core, v))
        return v;
    // The syntax is already checked and uses "." only, so the C locale's strtold reads it exactly.
    return ExtendedFromDecimal(std::string(core));
}

} // namespace

std::string FloatToStr(extended value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // Whole numbers of up to 15 digits are their digits (scale labels are these, by the thousand).
    if (std::fabs(value) < 1e15L && value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    Decimal d = roundDigits(decimal18(value), 15);
    stripTrailingZeros(d.digits);
    std::string out = value < 0 ? "-" : "";
    const int E = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    if (E >= -3 && E <= 15) {
        if (E <= 0) {
            out += "0.";
            out.append(-E, '0');
            out += d.digits;
        } else if (n <= E) {
            out += d.digits;
            out.append(E - n, '0');
        } else {
            out += d.digits.substr(0, E);
            out += '.';
            out += d.digits.substr(E);
        }
    } else {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        out += 'E';
        int x = E - 1;
        if (x < 0)
            out += '-';
        out += std::to_string(std::abs(x));
    }
    return out;
}

std::string FloatToStrF1(extended value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    constexpr int precision = 4;
    Decimal d;
    if (value != 0) {
        d = decimal18(value);
        // One decimal means E + 1 significant digits, never more than the precision.
        int keep = std::min(d.exponent + 1, precision);
        d = roundDigits(d, keep);
        stripTrailingZeros(d.digits);
    }
    std::string sign = (value < 0 && !d.digits.empty()) ? "-" : "";
    if (d.digits.empty())
        return "0.0";
    const int E = d.exponent;
    if (E > precision) {
        // Too many integer digits for the precision: the general exponent form.
        std::string out = sign;
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += "." + d.digits.substr(1);
        out += "E+";
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", E - 1);
        return out + buf;
    }
    std::string intPart, frac;
    if (E <= 0) {
        intPart = "0";
        std::string all(-E, '0');
        all += d.digits;
        frac = all.substr(0, 1);
    } else {
        std::string padded = d.digits;
        if (static_cast<int>(padded.size()) < E + 1)
            padded.append(E + 1 - padded.size(), '0');
        intPart = padded.substr(0, E);
        frac = padded.substr(E, 1);
    }
    return sign + intPart + "." + frac;
}

std::string FloatToStrFixed(extended value, int places) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    places = std::clamp(places, 0, 18);
    Decimal d;
    if (value != 0) {
        d = decimal18(value);
        d = roundDigits(d, d.exponent + places);
    }
    // The digits as a whole number of units of 10^-places.
    std::string units;
    if (!d.digits.empty()) {
        const int shift = d.exponent + places - static_cast<int>(d.digits.size());
        units = d.digits + std::string(static_cast<std::size_t>(std::max(shift, 0)), '0');
    }
    if (units.size() < static_cast<std::size_t>(places) + 1)
        units.insert(0, static_cast<std::size_t>(places) + 1 - units.size(), '0');
    const std::string sign = (value < 0 && units.find_first_not_of('0') != std::string::npos) ? "-" : "";
    const std::size_t whole = units.size() - static_cast<std::size_t>(places);
    return sign + units.substr(0, whole) + (places > 0 ? "." + units.substr(whole) : std::string());
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}

double DecimalDifference(double a, double b) {
    const double d = RoundToDouble(static_cast<extended>(a) - b);
    if (!std::isfinite(a) || !std::isfinite(b))
        return d;
    const int places = std::max(ShortestDecimals(a), ShortestDecimals(b));
    if (places > 15)
        return d;
    // Locale-free conversions: the window program runs under the user's locale.
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, places);
    double rounded = d;
    std::from_chars(buf, written.ptr, rounded);
    return rounded;
}

bool TryStrToFloat(std::string_view text, double &value) {
    std::size_t b, e;
    trimSpaces(text, b, e);
    ShortDecimal exact;
    switch (scanDecimal(text.substr(b, e - b), exact)) {
    case Reading::Exact:
        value = doubleOf(exact);
        return true;
    case Reading::Invalid:
        return false;
    case Reading::Other:
        break;
    }
    std::string_view core;
    if (!checkFloatSyntax(text, core))
        return false;
    extended v = parseC(core);
    if (std::isinf(v))
        return false;
    double d = static_cast<double>(v);
    if (std::isinf(d))
        return false;
    value = d;
    return true;
}

double StrToFloat(std::string_view text) {
    std::size_t b, e;
    trimSpaces(text, b, e);
    ShortDecimal exact;
    switch (scanDecimal(text.substr(b, e - b), exact)) {
    case Reading::Exact:
        return doubleOf(exact);
    case Reading::Invalid:
        raise(format(msg::NotAFloat, shownText(std::string(text))));
    case Reading::Other:
        break;
    }
    std::string_view core;
    if (!checkFloatSyntax(text, core))
        raise(format(msg::NotAFloat, shownText(std::string(text))));
    extended v = parseC(core);
    if (std::isinf(v))
        raise(msg::Overflow);
    return RoundToDouble(v);
}

int StrToInt(const std::string &text) {
    std::size_t b, e;
    trimSpaces(text, b, e);
    std::size_t i = b;
    bool negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == e)
        raise(format(msg::NotAnInteger, shownText(text)));
    long long v = 0;
    for (; i < e; ++i) {
        if (!isDigit(text[i]))
            raise(format(msg::NotAnInteger, shownText(text)));
        v = v * 10 + (text[i] - '0');
        if (v > 2147483648LL)
            raise(format(msg::NotAnInteger, shownText(text)));
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        raise(format(msg::NotAnInteger, shownText(text)));
    return static_cast<int>(v);
}

} // namespace rt
