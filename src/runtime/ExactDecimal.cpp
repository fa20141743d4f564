/*
 * Converts between doubles, whole counts of 10^-places and decimal text. DataDecimals takes its
 * scale from the longest fraction ShortestDecimals finds, ToUnits turns values into counts at such
 * a scale, and FromUnits turns a count back into a double. A scale of -1 needs no separate test
 * before ToUnits, which refuses negative places.
 */
#include "runtime/ExactDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace rt {

namespace {
constexpr std::int64_t kUnitLimit = std::int64_t{1} << 50;

// The result fits 64 bits up to n = 18; zero or a negative n gives 1.
std::int64_t powerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
} // namespace

// The shortest scientific text gives fraction digits less exponent: 0.125 is "1.25e-01", so 2 + 1
// = 3, while 1500 is "1.5e+03", so 1 - 3 counts as 0.
int ShortestDecimals(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = text.find('e');
    const std::size_t dot = text.find('.');
    const int fraction = dot == std::string_view::npos ? 0 : static_cast<int>(e - dot - 1);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return fraction > exponent ? fraction - exponent : 0;
}

int DataDecimals(const std::vector<double> &values) {
    int most = 0;
    for (double v : values) {
        // Whole numbers, the usual case for counts, need no text.
        if (v == std::trunc(v))
            continue;
        const int d = ShortestDecimals(v);
        if (d > 15)
            return -1;
        if (d > most)
            most = d;
    }
    return most;
}

bool ToUnits(double v, int places, std::int64_t &units) {
    if (!std::isfinite(v) || places < 0 || places > 18)
        return false;
    // Ten to the places is exact in the extended format, and so is the product's nearest whole number for
    // sizes below 2^50.
    long double scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // Rounding absorbs the binary error: 0.29 at 2 places becomes 29, where a plain cast could cut
    // to 28.
    const long double scaled = std::nearbyintl(static_cast<long double>(v) * scale);
    if (!(std::fabs(scaled) < static_cast<long double>(kUnitLimit)))
        return false;
    units = static_cast<std::int64_t>(scaled);
    return true;
}

double FromUnits(std::int64_t units, int places) {
    const bool negative = units < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    std::string digits = std::to_string(negative ? -static_cast<unsigned long long>(units) : units);
    if (places > 0) {
        // Zeros keep a digit before the point: 5 units at 2 places go "5", "005", "0.05".
        if (digits.size() <= static_cast<std::size_t>(places))
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    }
    double value = 0;
    // Correctly rounded and free of the user's locale.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}

std::string RoundedShare(std::int64_t count, std::int64_t total, int places) {
    const std::int64_t scale = powerOfTen(places);
    const __int128 twice = static_cast<__int128>(2) * total;
    // The products need 128 bits. For 29 / 40 at 2 places this is (5800 + 40) / 80 = 73.
    const __int128 units = (static_cast<__int128>(2) * count * scale + total) / twice;
    const auto whole = static_cast<long long>(units / scale);
    const auto fraction = static_cast<long long>(units % scale);
    std::string text = std::to_string(whole);
    if (places > 0) {
        std::string f = std::to_string(fraction);
        // Leading zeros of the fraction are restored: 1 / 20 at 2 places has fraction 5, written
        // "05".
        text += '.' + std::string(static_cast<std::size_t>(places) - f.size(), '0') + f;
    }
    return text;
}

} // namespace rt
