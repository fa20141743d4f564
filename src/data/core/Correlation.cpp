#include "data/core/Correlation.h"

#include "data/core/PairedTexts.h"
#include "runtime/Error.h"
#include "runtime/ExactDecimal.h"
#include "runtime/NumText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace data {

namespace {

using Int = __int128;
using Wide = unsigned __int128;

// A 128-bit whole number in extended precision, rounded once: both halves are exact, so is their sum's
// rounding (there is no 128-bit conversion on every target).
rt::extended toExtended(Int v) {
    const bool negative = v < 0;
    const Wide magnitude = negative ? Wide(0) - static_cast<Wide>(v) : static_cast<Wide>(v);
    const rt::extended twoTo64 = rt::extended(18446744073709551616.0);
    const rt::extended high = rt::extended(static_cast<std::uint64_t>(magnitude >> 64)) * twoTo64;
    const rt::extended x = high + rt::extended(static_cast<std::uint64_t>(magnitude));
    return negative ? -x : x;
}

bool multiply(Int a, Int b, Int &out) {
    return !__builtin_mul_overflow(a, b, &out);
}
bool add(Int a, Int b, Int &out) {
    return !__builtin_add_overflow(a, b, &out);
}

// 10^places as a whole number; false beyond 128 bits.
bool powerOfTen(int places, Int &out) {
    out = 1;
    for (int i = 0; i < places; ++i)
        if (!multiply(out, 10, out))
            return false;
    return true;
}

// sum / (n^power 10^places) with the divisor exact where it fits in 128 bits.
rt::extended scaledQuotient(Int sum, Int n, int power, int places) {
    Int divisor = 1, ten = 1;
    bool exact = powerOfTen(places, ten);
    for (int i = 0; i < power && exact; ++i)
        exact = multiply(divisor, n, divisor);
    exact = exact && multiply(divisor, ten, divisor);
    if (exact)
        return rt::Divide(toExtended(sum), toExtended(divisor));
    rt::extended d = 1;
    for (int i = 0; i < power; ++i)
        d *= toExtended(n);
    for (int i = 0; i < places; ++i)
        d *= 10;
    return rt::Divide(toExtended(sum), d);
}

// The sums of the deviations' products, scaled by n: Sxx = Σ X_i², Syy = Σ Y_i², Sxy = Σ X_i Y_i with
// X_i = n u_i - Σu (units of 10^-dx), and the same for y.
struct ExactSums {
    Int su = 0, sv = 0, sxx = 0, syy = 0, sxy = 0;
    int dx = 0, dy = 0;
};

std::optional<ExactSums> exactSums(const PairedData &p) {
    ExactSums s;
    s.dx = rt::DataDecimals(p.x);
    s.dy = rt::DataDecimals(p.y);
    if (s.dx < 0 || s.dy < 0)
        return std::nullopt;
    const std::size_t n = p.x.size();
    std::vector<std::int64_t> u(n), v(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!rt::ToUnits(p.x[i], s.dx, u[i]) || !rt::ToUnits(p.y[i], s.dy, v[i]))
            return std::nullopt;
        if (!add(s.su, u[i], s.su) || !add(s.sv, v[i], s.sv))
            return std::nullopt;
    }
    const Int count = static_cast<Int>(n);
    for (std::size_t i = 0; i < n; ++i) {
        Int x = 0, y = 0, xx = 0, yy = 0, xy = 0;
        if (!multiply(count, u[i], x) || !add(x, -s.su, x) || !multiply(count, v[i], y) ||
            !add(y, -s.sv, y) || !multiply(x, x, xx) || !multiply(y, y, yy) || !multiply(x, y, xy) ||
            !add(s.sxx, xx, s.sxx) || !add(s.syy, yy, s.syy) || !add(s.sxy, xy, s.sxy))
            return std::nullopt;
    }
    return s;
}

Correlation exactCorrelation(const ExactSums &s, std::size_t n) {
    const Int count = static_cast<Int>(n);
    Correlation c;
    c.count = n;
    c.meanX = scaledQuotient(s.su, count, 1, s.dx);
    c.meanY = scaledQuotient(s.sv, count, 1, s.dy);
    c.deviationX = std::sqrt(scaledQuotient(s.sxx, count, 3, 2 * s.dx));
    c.deviationY = std::sqrt(scaledQuotient(s.syy, count, 3, 2 * s.dy));
    c.covariance = scaledQuotient(s.sxy, count, 3, s.dx + s.dy);
    // The scales cancel in r; a product that fits is rounded once, so a perfect square's root is exact.
    Int product = 0;
    const rt::extended squared =
        multiply(s.sxx, s.syy, product) ? toExtended(product) : toExtended(s.sxx) * toExtended(s.syy);
    c.coefficient = rt::Divide(toExtended(s.sxy), std::sqrt(squared));
    return c;
}

Correlation twoPassCorrelation(const PairedData &p) {
    const std::size_t n = p.x.size();
    const rt::extended count = static_cast<rt::extended>(static_cast<std::uint64_t>(n));
    rt::extended sumX = 0, sumY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sumX += p.x[i];
        sumY += p.y[i];
    }
    Correlation c;
    c.count = n;
    c.meanX = rt::Divide(sumX, count);
    c.meanY = rt::Divide(sumY, count);
    rt::extended sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const rt::extended dx = rt::extended(p.x[i]) - c.meanX;
        const rt::extended dy = rt::extended(p.y[i]) - c.meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    c.deviationX = std::sqrt(rt::Divide(sxx, count));
    c.deviationY = std::sqrt(rt::Divide(syy, count));
    c.covariance = rt::Divide(sxy, count);
    c.coefficient = rt::Divide(sxy, std::sqrt(sxx * syy));
    return c;
}

bool allEqual(const std::vector<double> &values) {
    return std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
}

} // namespace

Correlation correlate(const PairedData &pairs) {
    // Equal values leave no spread: r would divide by zero (and rounding could hide the zero in two passes).
    if (allEqual(pairs.x))
        rt::raise(rt::format(text::CorrelationXAllEqual, pairs.xName));
    if (allEqual(pairs.y))
        rt::raise(rt::format(text::CorrelationYAllEqual, pairs.yName));
    const std::optional<ExactSums> sums = exactSums(pairs);
    Correlation c = sums ? exactCorrelation(*sums, pairs.x.size()) : twoPassCorrelation(pairs);
    // Rounding may carry |r| of a perfect line a unit beyond 1.
    c.coefficient = std::clamp(c.coefficient, rt::extended(-1), rt::extended(1));
    return c;
}

std::vector<CorrelationRow> correlationRows(const Correlation &c) {
    return {{text::PairCount, rt::IntToStr(static_cast<long long>(c.count))},
            {text::MeanX, rt::FloatToStr(c.meanX)},
            {text::MeanY, rt::FloatToStr(c.meanY)},
            {text::DeviationX, rt::FloatToStr(c.deviationX)},
            {text::DeviationY, rt::FloatToStr(c.deviationY)},
            {text::Covariance, rt::FloatToStr(c.covariance)},
            {text::CorrelationCoefficient, rt::FloatToStr(c.coefficient)}};
}

std::string coefficientTwoDecimals(rt::extended r) {
    const bool negative = r < 0;
    const rt::extended hundredfold = std::fabs(r) * 100;
    const rt::extended whole = std::floor(hundredfold);
    const rt::extended fraction = hundredfold - whole;
    // r comes from exact sums through a few roundings in extended precision (relative error near 1e-18), so
    // data whose r is exactly a half (0.695) may land a few units below it: a hundredfold r within 1e-15 of a
    // half, relative, is that half. No pupil's working tells values that close apart.
    const rt::extended distance = std::fabs(fraction - rt::extended(0.5));
    const bool up = fraction > rt::extended(0.5) || distance <= hundredfold * rt::extended(1e-15);
    const long long hundredths = static_cast<long long>(whole) + (up ? 1 : 0);
    std::string digits = std::to_string(hundredths % 100);
    if (digits.size() < 2)
        digits.insert(0, "0");
    return std::string(negative && hundredths != 0 ? "-" : "") + std::to_string(hundredths / 100) + "." +
           digits;
}

const char *correlationReading(const std::string &twoDecimals) {
    const bool negative = !twoDecimals.empty() && twoDecimals.front() == '-';
    const std::string magnitude = negative ? twoDecimals.substr(1) : twoDecimals;
    // "d.dd" as hundredths: the thresholds compare whole numbers, as a pupil compares the shown digits.
    const std::size_t point = magnitude.find('.');
    const int hundredths =
        std::stoi(magnitude.substr(0, point)) * 100 + std::stoi(magnitude.substr(point + 1));
    if (hundredths >= 70)
        return negative ? text::StrongNegative : text::StrongPositive;
    if (hundredths >= 40)
        return negative ? text::Negative : text::Positive;
    if (hundredths >= 20)
        return negative ? text::WeakNegative : text::WeakPositive;
    return text::NoCorrelation;
}

} // namespace data
