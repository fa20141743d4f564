#pragma once
// The arithmetic of a frequency table: number of classes, class boundaries, the counting rule with its
// 1e-10 tolerance, percentages and the texts of labels and percentages. Shared by the table build and the
// chart command, so both arrive at the same classes.
#include "runtime/Extended.h"

#include <cstdint>
#include <string>
#include <vector>

namespace table {

using rt::extended;

// The double nearest to 1e-10: a difference is rounded to a multiple of it before it is compared with 0.
inline constexpr double kRoundingStep = 1e-10;
// The most classes a table may have; more would not fit a grid and mean a mistyped width.
inline constexpr std::int64_t kMaxClasses = 10000;

// (AxisMax - ClassStart) / ClassWidth in extended precision, subtraction first, truncated toward zero to a
// 64-bit integer. Division by zero, 0 / 0 and a quotient outside the 64-bit range raise the run time's
// errors.
std::int64_t classQuotient(double classStart, double classWidth, double axisMax);
// The class count a quotient gives: its low 32 bits, plus 1 (in 32-bit arithmetic).
std::int32_t classCountOf(std::int64_t quotient);
// Rejects what the table cannot show: a negative width, a count below 0, more than kMaxClasses classes.
// The quotient is checked whole, before its low 32 bits are taken.
void checkClasses(double classWidth, std::int64_t quotient);
// classQuotient, checkClasses and classCountOf in this order.
std::int32_t ClassCount(double classStart, double classWidth, double axisMax);

// B(j) = j * ClassWidth + ClassStart in extended precision, in this order.
extended classBoundary(std::int64_t j, double classStart, double classWidth);
// B(0) .. B(count). Neighbouring boundaries that read alike (1E20 and 1E20 + 1) raise: such classes have no
// width to show and hold nothing, so a table of them would silently drop the data.
std::vector<extended> classBoundaries(std::int32_t count, double classStart, double classWidth);

// Whether x lies below the boundary: B - x, rounded to a double, then to 10 decimal places (halves away
// from zero), is positive. The invalid operation when the rounded difference has no 64-bit integer of steps,
// the overflow when B - x exceeds the double range.
bool liesBelow(double x, extended boundary);

// Counts the values that lie below a boundary. The values are sorted once, so each count is a binary search
// ("lies below" can only change from true to false as x grows); the result, and the error raised, are those
// of counting slot by slot in file order.
class ValueCounter {
  public:
    // `values` in slot order, followed by `zeros` slots holding 0 (a count larger than the file).
    ValueCounter(std::vector<double> values, std::int64_t zeros);
    std::int64_t countBelow(extended boundary) const;
    // Slot by slot, in file order: the reference the fast count must equal.
    std::int64_t countBelowInOrder(extended boundary) const;
    std::int64_t size() const { return static_cast<std::int64_t>(m_inOrder.size()) + m_zeros; }

  private:
    std::vector<double> m_inOrder;
    std::vector<std::uint64_t> m_sorted; // the values as order-preserving keys, ascending
    std::int64_t m_zeros = 0;
};

// f / DataCount * 100, the division first, both in extended precision; 0 / 0 is the invalid operation.
extended percentage(std::int64_t frequency, std::int32_t dataCount);
// A class row's percentage: rounded to a double, then one decimal.
std::string classPercentText(std::int64_t frequency, std::int32_t dataCount);
// The totals row's percentage, formatted from the extended value.
std::string totalPercentText(std::int64_t total, std::int32_t dataCount);
// The range warning for a table whose classes start at `classStart` and end at `lastEnd`: none (nullptr)
// when the data minimum lies at or above the start and the end at or above the axis maximum.
const char *rangeWarning(double dataMin, double classStart, extended lastEnd, double axisMax);
// "lower～upper" from the extended boundaries.
std::string classLabel(extended lower, extended upper);
// Height of the table grid: 26 pixels a row below 10 classes, else 312 (the grid scrolls).
int tableHeight(std::int32_t classCount);

} // namespace table
