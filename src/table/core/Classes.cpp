/*
 * Turns a start, a width and an axis maximum into classes and counts values against their
 * boundaries. A quotient is checked before it is narrowed to a class count, the count yields the
 * boundaries, and ValueCounter tells how many values lie below one of them, so a class's frequency
 * is the difference between two such counts. Errors leave as exceptions raised through rt.
 * Boundaries stay in extended precision until they are compared or turned into text.
 */
#include "table/core/Classes.h"

#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "runtime/SortDoubles.h"
#include "table/core/TableMessages.h"

#include <algorithm>
#include <array>
#include <bit>

namespace table {

std::int64_t classQuotient(double classStart, double classWidth, double axisMax) {
    const extended span = static_cast<extended>(axisMax) - static_cast<extended>(classStart);
    return rt::Trunc(rt::Divide(span, classWidth));
}

// Unsigned arithmetic wraps without undefined behaviour, so a quotient of -1 becomes 0 classes.
std::int32_t classCountOf(std::int64_t quotient) {
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(quotient));
    return static_cast<std::int32_t>(low + 1u);
}

void checkClasses(double classWidth, std::int64_t quotient) {
    if (classWidth < 0)
        rt::raise(msg::NegativeWidth);
    // -1 passes because it means no classes: start 50, width 10 and maximum 35 give -1.5,
    // truncated to -1.
    if (quotient < -1)
        rt::raise(msg::StartTooHigh);
    // The count is one more than the quotient, so 9999 is the last one accepted.
    if (quotient >= kMaxClasses) {
        // quotient + 1 without overflow: the quotient is positive here.
        const auto count = static_cast<std::uint64_t>(quotient) + 1u;
        rt::raise(rt::format(msg::TooManyClasses, std::to_string(count)));
    }
}

std::int32_t ClassCount(double classStart, double classWidth, double axisMax) {
    const std::int64_t q = classQuotient(classStart, classWidth, axisMax);
    checkClasses(classWidth, q);
    return classCountOf(q);
}

extended classBoundary(std::int64_t j, double classStart, double classWidth) {
    const extended product = static_cast<extended>(j) * static_cast<extended>(classWidth);
    return product + static_cast<extended>(classStart);
}

std::vector<extended> classBoundaries(std::int32_t count, double classStart, double classWidth) {
    std::vector<extended> b;
    // A count of 0 still returns one boundary, B(0); only a negative count returns none.
    if (count < 0)
        return b;
    b.reserve(static_cast<std::size_t>(count) + 1);
    std::string previous;
    for (std::int64_t j = 0; j <= count; ++j) {
        b.push_back(classBoundary(j, classStart, classWidth));
        std::string text = rt::FloatToStr(b.back());
        // Compares the displayed texts, not the numbers, so boundaries that differ only beyond the
        // shown digits are rejected too.
        if (j > 0 && text == previous)
            rt::raise(msg::CoincidingBoundaries);
        previous = std::move(text);
    }
    return b;
}

// A difference of 4e-11 is 0.4 steps and rounds to 0, so x counts as not below; 6e-11 rounds to
// one step and counts as below. A value a hair under a boundary thus goes to the class above it.
bool liesBelow(double x, extended boundary) {
    const double d = rt::RoundToDouble(boundary - static_cast<extended>(x));
    const extended q = static_cast<extended>(d) / static_cast<extended>(kRoundingStep);
    const std::int64_t n = d >= 0 ? rt::Trunc(q + 0.5L) : rt::Trunc(q - 0.5L);
    return static_cast<extended>(n) * static_cast<extended>(kRoundingStep) > 0;
}

ValueCounter::ValueCounter(std::vector<double> values, std::int64_t zeros)
    : m_inOrder(std::move(values)), m_zeros(std::max<std::int64_t>(0, zeros)) {
    // The file order is kept beside the sorted keys because countBelowInOrder needs it to raise
    // the first failing slot's error.
    m_sorted = rt::SortedOrderKeys(m_inOrder);
}

std::int64_t ValueCounter::countBelowInOrder(extended boundary) const {
    std::int64_t c = 0;
    for (double x : m_inOrder)
        c += liesBelow(x, boundary) ? 1 : 0;
    if (m_zeros > 0 && liesBelow(0.0, boundary))
        c += m_zeros;
    return c;
}

std::int64_t ValueCounter::countBelow(extended boundary) const {
    // |B - x| is largest at the smallest or the largest value, so when neither of them fails no value does.
    // When one does, the slot-by-slot count finds the first failing slot and raises its error.
    double lo = 0, hi = 0;
    bool any = false;
    if (!m_sorted.empty()) {
        lo = rt::DoubleFromOrderKey(m_sorted.front());
        hi = rt::DoubleFromOrderKey(m_sorted.back());
        any = true;
    }
    // The zero slots are not among the sorted keys, so the extremes are widened to include 0 here.
    if (m_zeros > 0) {
        lo = any ? std::min(lo, 0.0) : 0.0;
        hi = any ? std::max(hi, 0.0) : 0.0;
        any = true;
    }
    if (!any)
        return 0;
    // The results are ignored; the two calls only find out whether the boundary raises an error.
    try {
        liesBelow(lo, boundary);
        liesBelow(hi, boundary);
    } catch (const rt::Error &) {
        return countBelowInOrder(boundary);
    }
    // The first value not below the boundary marks the count: for 1, 3, 5 and boundary 4 it is at
    // index 2, so c = 2.
    const auto end = std::partition_point(m_sorted.begin(), m_sorted.end(), [boundary](std::uint64_t k) {
        return liesBelow(rt::DoubleFromOrderKey(k), boundary);
    });
    std::int64_t c = end - m_sorted.begin();
    if (m_zeros > 0 && liesBelow(0.0, boundary))
        c += m_zeros;
    return c;
}

extended percentage(std::int64_t frequency, std::int32_t dataCount) {
    const extended share = rt::Divide(static_cast<extended>(frequency), static_cast<extended>(dataCount));
    return share * 100.0L;
}

std::string classPercentText(std::int64_t frequency, std::int32_t dataCount) {
    return rt::FloatToStrF1(rt::RoundToDouble(percentage(frequency, dataCount)));
}

std::string totalPercentText(std::int64_t total, std::int32_t dataCount) {
    return rt::FloatToStrF1(percentage(total, dataCount));
}

// With minimum 5, start 10, last end 50 and axis maximum 45, only the lower side fails and
// SmallerData is returned.
const char *rangeWarning(double dataMin, double classStart, extended lastEnd, double axisMax) {
    const bool minimumInside = dataMin >= classStart;
    const bool endReachesMax = lastEnd >= static_cast<extended>(axisMax);
    if (minimumInside)
        return endReachesMax ? nullptr : msg::LargerData;
    return endReachesMax ? msg::SmallerData : msg::SmallerAndLargerData;
}

std::string classLabel(extended lower, extended upper) {
    return rt::FloatToStr(lower) + msg::ClassJoin + rt::FloatToStr(upper);
}

// Two rows are added to the classes: 9 classes give 26 * 11 = 286, and from 10 on the height stays
// at twelve rows, 312.
int tableHeight(std::int32_t classCount) {
    return classCount < 10 ? 26 * (classCount + 2) : 312;
}

} // namespace table
