/*
 * Runs the ordinary table build into an in-memory grid, then writes a wider table to the caller's
 * output from what that build returned. The headings and class labels are taken from the grid; the
 * numbers come from the returned boundaries and frequencies. Warnings pass straight through to the
 * output, but its size and cells are touched only after the build has succeeded, so an error
 * thrown there leaves the earlier table standing. The marks worked out for the rows are used again
 * for the modes and the mean.
 */
#include "table/core/DetailedTable.h"

#include "runtime/ExactDecimal.h"
#include "runtime/Extended.h"
#include "runtime/NumText.h"
#include "table/core/MemoryTable.h"
#include "table/core/TableMessages.h"

#include <algorithm>

namespace table {

namespace {

// The main window's inputs without its relative-column choice: the detailed table has its own columns.
class WithoutRelative : public TableInputs {
  public:
    // Keeps a reference, so the wrapped inputs must outlive this object.
    explicit WithoutRelative(TableInputs &in) : m_in(in) {}
    std::string classStartText() override { return m_in.classStartText(); }
    std::string classWidthText() override { return m_in.classWidthText(); }
    std::string dataCountText() override { return m_in.dataCountText(); }
    std::string minimumText() override { return m_in.minimumText(); }
    std::string maximumText() override { return m_in.maximumText(); }
    std::string axisMaxText() override { return m_in.axisMaxText(); }
    std::string xUnit() override { return m_in.xUnit(); }
    std::string yUnit() override { return m_in.yUnit(); }
    bool withRelative() override { return false; }
    std::string dataFilePath() override { return m_in.dataFilePath(); }
    // Has to be forwarded: the base class answers null, which makes the build read the data file
    // again.
    const std::vector<std::string> *dataLines() override { return m_in.dataLines(); }

  private:
    TableInputs &m_in;
};

// count / T as the pupil rounds it: the exact fraction, halves up (29 / 40 = 0.725 gives 0.73).
std::string shareText(std::int64_t count, std::int64_t total, int places) {
    return rt::RoundedShare(count, total, places);
}

} // namespace

DetailedResult BuildDetailedTable(TableInputs &in, TableOutput &out, int places) {
    // 0 becomes 1 and 9 becomes 4.
    places = std::clamp(places, kMinPlaces, kMaxPlaces);
    MemoryGrid plain;
    plain.onWarning = [&out](const std::string &text) { out.warning(text); };
    WithoutRelative inputs(in);
    BuildResult built = BuildFrequencyTable(inputs, plain);
    DetailedResult r;
    if (!built.built)
        return r;
    const std::int32_t k = built.classCount;
    r.built = true;
    r.classCount = k;
    r.boundaries = std::move(built.boundaries);
    r.frequencies = std::move(built.frequencies);
    r.total = built.total;
    const std::int64_t total = r.total;

    out.setColCount(kDetailColumns);
    out.setRowCount(k + 2);
    // The class and frequency headings (with their units) and the class labels are the main table's.
    out.setCell(0, 0, plain.cell(0, 0));
    out.setCell(1, 0, msg::ClassMarkHeading);
    out.setCell(2, 0, plain.cell(1, 0));
    out.setCell(3, 0, msg::RelativeFrequencyHeading);
    out.setCell(4, 0, msg::CumulativeHeading);
    out.setCell(5, 0, msg::CumulativeRelativeHeading);

    std::int64_t cumulative = 0;
    for (std::int32_t i = 1; i <= k; ++i) {
        const rt::extended lower = r.boundaries[static_cast<std::size_t>(i - 1)];
        const rt::extended upper = r.boundaries[static_cast<std::size_t>(i)];
        // Classes 5 to 10 give 7.5. The modes and the mean below use this rounded mark, so they
        // agree with the column.
        const double mark = rt::RoundToDouble(rt::Divide(lower + upper, 2));
        r.marks.push_back(mark);
        const std::int64_t f = r.frequencies[static_cast<std::size_t>(i - 1)];
        cumulative += f;
        out.setCell(0, i, plain.cell(0, i));
        out.setCell(1, i, rt::FloatToStr(mark));
        out.setCell(2, i, rt::IntToStr(f));
        out.setCell(3, i, total > 0 ? shareText(f, total, places) : std::string());
        out.setCell(4, i, rt::IntToStr(cumulative));
        // Taken from the running count, not by adding rounded shares: three classes of 1 in 3
        // would add up to 0.99, while 3 / 3 gives 1.
        out.setCell(5, i, total > 0 ? shareText(cumulative, total, places) : std::string());
    }
    const int totalRow = k + 1;
    out.setCell(0, totalRow, msg::TotalLabel);
    out.setCell(1, totalRow, "");
    out.setCell(2, totalRow, rt::IntToStr(total));
    out.setCell(3, totalRow, total > 0 ? shareText(total, total, places) : std::string());
    out.setCell(4, totalRow, "");
    out.setCell(5, totalRow, "");

    std::string range, modes, mean;
    if (total > 0) {
        const double minimum = rt::StrToFloat(in.minimumText());
        const double maximum = rt::StrToFloat(in.maximumText());
        range = rt::FloatToStr(rt::DecimalDifference(maximum, minimum));
        // A total above 0 means there is at least one class, so max_element has an element to
        // point at.
        const std::int64_t most = *std::max_element(r.frequencies.begin(), r.frequencies.end());
        // Ties are all listed in class order: frequencies 3, 1, 3 with marks 2.5, 7.5, 12.5 give
        // 2.5 and 12.5.
        for (std::int32_t i = 0; i < k; ++i)
            if (r.frequencies[static_cast<std::size_t>(i)] == most)
                modes += (modes.empty() ? "" : msg::ModeJoin) +
                         rt::FloatToStr(r.marks[static_cast<std::size_t>(i)]);
        // Marks 7.5 and 12.5 with frequencies 3 and 2 give 47.5 / 5 = 9.5; rounding to double
        // waits until after the division.
        rt::extended sum = 0;
        for (std::int32_t i = 0; i < k; ++i)
            sum += static_cast<rt::extended>(r.marks[static_cast<std::size_t>(i)]) *
                   r.frequencies[static_cast<std::size_t>(i)];
        mean = rt::FloatToStr(rt::RoundToDouble(rt::Divide(sum, static_cast<rt::extended>(total))));
    }
    r.lines = {{msg::RangeLabel, range}, {msg::TableModeLabel, modes}, {msg::TableMeanLabel, mean}};
    return r;
}

} // namespace table
