// Data tables as the reader takes them: any bytes (separators, quotes, encodings, heading rows, ragged rows)
// give a table whose columns agree with their kinds, counts and groups, or the program's error; a table
// written back with every field quoted reads as the same table.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "data/core/DataTable.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"

#include <cstdint>
#include <string>

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

// The table as a spreadsheet would save it: the names row, then every field in quotes.
std::string written(const data::DataTable &t) {
    std::string out;
    for (std::size_t col = 0; col < t.columns.size(); ++col)
        out += (col ? "," : "") + quoted(t.columns[col].name);
    out += "\n";
    for (std::size_t row = 0; row < t.rowCount; ++row) {
        for (std::size_t col = 0; col < t.columns.size(); ++col)
            out += (col ? "," : "") + quoted(t.columns[col].text(row));
        out += "\n";
    }
    return out;
}

void checkColumns(const data::DataTable &t) {
    FUZZ_CHECK(!t.columns.empty() && t.columns.size() <= data::kTableColumnsMost);
    FUZZ_CHECK(t.rowCount >= 1 && t.rowCount <= data::kTableRowsMost);
    for (std::size_t col = 0; col < t.columns.size(); ++col) {
        const data::TableColumn &c = t.columns[col];
        FUZZ_CHECK(!c.name.empty() && c.size() == t.rowCount);
        FUZZ_CHECK(c.missingCount() + c.valueCount() == c.size());
        bool word = false;
        for (std::size_t row = 0; row < c.size(); ++row) {
            if (c.missing(row))
                continue;
            FUZZ_CHECK(!data::isMissingMark(c.text(row)));
            double v = 0;
            const bool isNumber = rt::TryStrToFloat(c.text(row), v);
            word = word || !isNumber;
            if (c.kind == data::ColumnKind::Number)
                FUZZ_CHECK(isNumber && v == c.number(row));
        }
        FUZZ_CHECK(word == (c.kind == data::ColumnKind::Category));
        if (c.kind == data::ColumnKind::Number && c.valueCount() > 0) {
            const data::DataSet set = data::columnDataSet(t, col);
            FUZZ_CHECK(set.values.size() == c.valueCount() && set.texts.size() == c.valueCount());
            FUZZ_CHECK(set.minimum <= set.maximum);
        }
        try {
            const data::TableGroups g = data::groupsOf(t, col);
            std::size_t rows = g.missingRows;
            for (const data::TableGroup &group : g.groups)
                rows += group.rows.size();
            FUZZ_CHECK(!g.groups.empty() && g.groups.size() <= data::kGroupsMost && rows == t.rowCount);
            FUZZ_CHECK(data::isGroupColumn(t, col));
        } catch (const rt::Error &) {
            FUZZ_CHECK(!data::isGroupColumn(t, col));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size) {
    FuzzInput input(bytes, size);
    // The first byte: below 8 gives the heading rows, anything else leaves them to be found.
    const auto heading = input.number<std::uint8_t>();
    const std::optional<std::size_t> headerRows =
        heading < 8 ? std::optional<std::size_t>(heading) : std::nullopt;
    const std::string text = input.rest();
    // The fast check of the encoding agrees with the replacing one.
    FUZZ_CHECK(data::isValidUtf8(text) == (rt::validUtf8(text) == text));
    data::DataTable t;
    try {
        t = data::parseDataTable(text, "f.csv", headerRows);
    } catch (const rt::Error &) {
        return 0;
    }
    checkColumns(t);
    const data::DataTable again = data::parseDataTable(written(t), "f.csv", 1);
    FUZZ_CHECK(again.rowCount == t.rowCount && again.columns.size() == t.columns.size());
    for (std::size_t col = 0; col < t.columns.size(); ++col) {
        FUZZ_CHECK(again.columns[col].name == t.columns[col].name);
        FUZZ_CHECK(again.columns[col].kind == t.columns[col].kind);
        for (std::size_t row = 0; row < t.rowCount; ++row)
            FUZZ_CHECK(again.columns[col].text(row) == t.columns[col].text(row));
    }
    return 0;
}
