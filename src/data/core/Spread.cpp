#include "data/core/Spread.h"

#include "data/core/StatisticsTexts.h"
#include "runtime/Error.h"
#include "runtime/ExactDecimal.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace data {

namespace {

using Wide = __int128;

std::optional<Wide> product(Wide a, Wide b) {
    Wide p;
    if (__builtin_mul_overflow(a, b, &p))
        return std::nullopt;
    return p;
}

// The exact form: the values as whole numbers u of units of 10^-d with S = Σu, so x - mean =
// (n u - S) / (n 10^d) and Σ(x - mean)² = Σ(n u - S)² / (n² 10^2d). Every sum is a whole number; the only
// roundings are the final divisions (and the square root). Empty when the values have no exact scale or a
// whole number would not fit in 127 bits.
std::optional<Spread> exactSpread(const std::vector<double> &values, bool keepDeviations, int places) {
    if (places < 0)
        return std::nullopt;
    const Wide n = static_cast<Wide>(values.size());
    Wide scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    std::vector<std::int64_t> units(values.size());
    Wide sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!rt::ToUnits(values[i], places, units[i]))
            return std::nullopt;
        sum += units[i]; // below 2^50 each: no overflow for any count that fits in memory
    }
    Wide squares = 0;
    for (const std::int64_t u : units) {
        const Wide d = n * u - sum;
        const std::optional<Wide> square = product(d, d);
        if (!square || __builtin_add_overflow(squares, *square, &squares))
            return std::nullopt;
    }
    const std::optional<Wide> meanUnit = product(n, scale);
    const std::optional<Wide> squareUnit = meanUnit ? product(*meanUnit, *meanUnit) : std::nullopt;
    const std::optional<Wide> varianceUnit = squareUnit ? product(*squareUnit, n) : std::nullopt;
    if (!varianceUnit)
        return std::nullopt;

    Spread s;
    s.sum = rt::Divide(rt::FromWide(sum), rt::FromWide(scale));
    s.mean = rt::Divide(rt::FromWide(sum), rt::FromWide(*meanUnit));
    if (keepDeviations) {
        s.deviations.reserve(values.size());
        s.squares.reserve(values.size());
        for (const std::int64_t u : units) {
            const Wide d = n * u - sum;
            s.deviations.push_back(rt::Divide(rt::FromWide(d), rt::FromWide(*meanUnit)));
            s.squares.push_back(rt::Divide(rt::FromWide(d * d), rt::FromWide(*squareUnit)));
        }
    }
    s.sumOfSquares = rt::Divide(rt::FromWide(squares), rt::FromWide(*squareUnit));
    s.variance = rt::Divide(rt::FromWide(squares), rt::FromWide(*varianceUnit));
    return s;
}

// Two passes in extended precision, for values without an exact decimal scale.
Spread extendedSpread(const std::vector<double> &values, bool keepDeviations) {
    const rt::extended n = static_cast<rt::extended>(static_cast<std::int64_t>(values.size()));
    Spread s;
    for (const double v : values)
        s.sum += v;
    s.mean = rt::Divide(s.sum, n);
    if (keepDeviations) {
        s.deviations.reserve(values.size());
        s.squares.reserve(values.size());
    }
    for (const double v : values) {
        const rt::extended d = v - s.mean;
        if (keepDeviations) {
            s.deviations.push_back(d);
            s.squares.push_back(d * d);
        }
        s.deviationSum += d;
        s.sumOfSquares += d * d;
    }
    s.variance = rt::Divide(s.sumOfSquares, n);
    return s;
}

Spread computeSpread(const std::vector<double> &values, bool keepDeviations, std::optional<int> places = {}) {
    if (values.empty())
        rt::raise(msg::RangeError);
    std::optional<Spread> exact =
        exactSpread(values, keepDeviations, places ? *places : rt::DataDecimals(values));
    Spread s = exact ? std::move(*exact) : extendedSpread(values, keepDeviations);
    if (!std::isfinite(s.variance))
        rt::raise(msg::Overflow);
    s.standardDeviation = std::sqrt(s.variance);
    return s;
}

} // namespace

Spread spreadOf(const std::vector<double> &values) {
    return computeSpread(values, true);
}

Spread spreadWithoutDeviations(const std::vector<double> &values) {
    return computeSpread(values, false);
}

Spread spreadWithoutDeviations(const std::vector<double> &values, int places) {
    return computeSpread(values, false, places);
}

std::string standardScoreText(rt::extended deviation, rt::extended standardDeviation) {
    // FloatToStrFixed rounds halves away from zero on the 18-digit decimal form, so a score that is a half
    // in exact arithmetic (s rational) but a hair below it in binary still rounds up, as by hand.
    const rt::extended score = 50 + rt::Divide(10 * deviation, standardDeviation);
    return rt::FloatToStrFixed(score, 1);
}

DeviationTable deviationTable(const std::vector<double> &values, int places) {
    const Spread s = spreadOf(values);
    const auto shown = [places](rt::extended v) {
        return places > 0 ? rt::FloatToStrFixed(v, places) : rt::FloatToStr(v);
    };
    DeviationTable t;
    t.scores = s.standardDeviation > 0;
    t.lines.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const rt::extended d = s.deviations[i];
        t.lines.push_back({{},
                           rt::FloatToStr(values[i]),
                           shown(d),
                           shown(s.squares[i]),
                           t.scores ? standardScoreText(d, s.standardDeviation) : std::string()});
    }
    const rt::extended n = static_cast<rt::extended>(static_cast<std::int64_t>(values.size()));
    t.total = {text::Total, rt::FloatToStr(s.sum), shown(s.deviationSum), shown(s.sumOfSquares), {}};
    t.mean = {
        text::Average, rt::FloatToStr(s.mean), shown(rt::Divide(s.deviationSum, n)), shown(s.variance), {}};
    t.variance = shown(s.variance);
    t.standardDeviation = shown(s.standardDeviation);
    return t;
}

} // namespace data
