#include "table/core/FrequencyTable.h"

#include "runtime/Cp932.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"
#include "runtime/TextFile.h"
#include "table/core/Classes.h"
#include "table/core/TableMessages.h"

#include <algorithm>
#include <vector>

namespace table {

namespace {

// A data line as a number. A line with bytes beyond ASCII, or cut short by the reader, is never a number; its
// text goes into the message decoded from the file's code page.
double lineValue(std::string_view line, bool cut) {
    const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii || cut)
        rt::raise(rt::format(::msg::NotAFloat, rt::shownText(rt::Cp932ToUtf8(std::string(line)))));
    return rt::StrToFloat(line);
}

// Reads up to `dataCount` values, in file order, up to the first empty line or the end of the file.
std::vector<double> readValues(const std::string &path, std::int32_t dataCount) {
    rt::TextReader reader(path);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(std::clamp<std::int32_t>(dataCount, 0, 1 << 20)));
    while (static_cast<std::int64_t>(values.size()) < dataCount) {
        const std::string_view line = reader.readLineView();
        if (line.empty())
            break;
        values.push_back(lineValue(line, reader.lineWasCut()));
    }
    reader.close();
    return values;
}

// The same from the lines the load kept: up to `dataCount` values, up to the first empty line.
std::vector<double> valuesOf(const std::vector<std::string> &lines, std::int32_t dataCount) {
    std::vector<double> values;
    for (const std::string &line : lines) {
        if (static_cast<std::int64_t>(values.size()) >= dataCount || line.empty())
            break;
        values.push_back(lineValue(line, false));
    }
    return values;
}

std::string withUnit(const char *heading, const std::string &unit) {
    std::string text = heading;
    if (!unit.empty())
        text += "(" + unit + ")";
    return text;
}

} // namespace

BuildResult BuildFrequencyTable(TableInputs &in, TableOutput &out) {
    int width = kWidthTwoColumns;
    out.setColCount(2);
    out.setWidth(width);

    if (in.classStartText().empty()) {
        out.warning(msg::NoDataYet);
        return {};
    }

    const double classStart = rt::StrToFloat(in.classStartText());
    const double classWidth = rt::StrToFloat(in.classWidthText());
    const std::int32_t dataCount = rt::StrToInt(in.dataCountText());
    const double dataMin = rt::StrToFloat(in.minimumText());
    const std::string axisText = in.axisMaxText();
    const double axisMax = rt::StrToFloat(axisText.empty() ? in.maximumText() : axisText);

    const std::int32_t classCount = ClassCount(classStart, classWidth, axisMax);
    std::vector<extended> boundary = classBoundaries(classCount, classStart, classWidth);

    // The value array has DataCount + 1 slots; only the values read are kept, the rest are zeros.
    rt::CheckedLength(static_cast<std::int64_t>(dataCount) + 1);

    out.setRowCount(classCount + 2);
    out.setHeight(tableHeight(classCount));

    out.setCell(0, 0, withUnit(msg::ClassHeading, in.xUnit()));
    out.setCell(1, 0, withUnit(msg::FrequencyHeading, in.yUnit()));

    const std::vector<std::string> *kept = in.dataLines();
    std::vector<double> values = kept ? valuesOf(*kept, dataCount) : readValues(in.dataFilePath(), dataCount);
    const std::int64_t zeros =
        std::max<std::int64_t>(0, dataCount - static_cast<std::int64_t>(values.size()));

    for (std::int32_t i = 1; i <= classCount; ++i)
        out.setCell(0, i, classLabel(boundary[i - 1], boundary[i]));

    const ValueCounter counter(std::move(values), zeros);
    std::int64_t total = 0;
    std::vector<std::int64_t> frequencies;
    frequencies.reserve(static_cast<std::size_t>(classCount));
    std::int64_t below = counter.countBelow(boundary[0]);
    for (std::int32_t i = 1; i <= classCount; ++i) {
        const std::int64_t next = counter.countBelow(boundary[i]);
        const std::int64_t frequency = next - below;
        frequencies.push_back(frequency);
        out.setCell(1, i, rt::IntToStr(frequency));
        total += frequency;
        below = next;
    }

    if (const char *w = rangeWarning(dataMin, classStart, boundary[classCount], axisMax))
        out.warning(w);

    if (in.withRelative()) {
        out.setColCount(3);
        width = kWidthThreeColumns;
        out.setWidth(width);
        out.setCell(2, 0, msg::RelativeHeading);
        for (std::int32_t i = 1; i <= classCount; ++i)
            out.setCell(2, i, classPercentText(rt::StrToInt(out.cell(1, i)), dataCount));
    }

    if (classCount > 10) {
        width += kScrollBarRoom;
        out.setWidth(width);
    }

    const std::int32_t totalRow = classCount + 1;
    out.setCell(0, totalRow, msg::TotalLabel);
    out.setCell(1, totalRow, rt::IntToStr(total));
    out.setCell(2, totalRow, totalPercentText(total, dataCount));

    return {true, classCount, std::move(boundary), std::move(frequencies), total};
}

} // namespace table
