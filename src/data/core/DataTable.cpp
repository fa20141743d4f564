#include "data/core/DataTable.h"

#include "data/core/DataTableTexts.h"
#include "runtime/Cp932.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace data {

void TableColumn::append(std::string_view text, double value) {
    m_chars.append(text);
    m_ends.push_back(m_chars.size());
    m_numbers.push_back(value);
    if (text.empty())
        ++m_missing;
}

void TableColumn::reserve(std::size_t rows, std::size_t chars) {
    m_ends.reserve(rows);
    m_numbers.reserve(rows);
    m_chars.reserve(chars);
}

namespace {

using rt::fill;

std::string number(std::size_t n) {
    return rt::IntToStr(static_cast<long long>(n));
}

// Blanks around a field: spaces, tabs and the full-width space a Japanese keyboard types.
std::string_view trimmedField(std::string_view s) {
    static constexpr std::string_view wideSpace = "\u3000";
    while (true) {
        if (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        else if (s.substr(0, wideSpace.size()) == wideSpace)
            s.remove_prefix(wideSpace.size());
        else if (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        else if (s.size() >= wideSpace.size() && s.substr(s.size() - wideSpace.size()) == wideSpace)
            s.remove_suffix(wideSpace.size());
        else
            return s;
    }
}

enum class Separator { Comma, Tab, Spaces };

// The fields of every non-empty line, before anything is known of headings or kinds.
struct RawRows {
    std::vector<std::string_view> fields; // into the text, or into `rewritten`
    std::vector<std::size_t> ends;        // each row's end in `fields`
    std::vector<std::size_t> lines;       // each row's first line in the file, from 1
    std::deque<std::string> rewritten;    // quoted fields whose text differs from their bytes
    std::size_t widest = 0;               // the most fields of a row, and its row
    std::size_t widestRow = 0;

    std::size_t size() const { return ends.size(); }
    std::size_t begin(std::size_t row) const { return row == 0 ? 0 : ends[row - 1]; }
    std::size_t width(std::size_t row) const { return ends[row] - begin(row); }
};

class RowReader {
  public:
    RowReader(std::string_view text, const std::string &fileName, std::size_t rowsMost)
        : m_text(text), m_fileName(fileName), m_rowsMost(rowsMost) {}

    RawRows read() {
        // The separator comes from the first line that holds something.
        std::size_t from = 0;
        while (from < m_text.size()) {
            const std::size_t end = std::min(m_text.find('\n', from), m_text.size());
            const std::string_view line = m_text.substr(from, end - from);
            if (!trimmedField(line).empty() && line != "\r") {
                m_separator = separatorOfRow(from);
                break;
            }
            from = end + 1;
        }
        m_mark = m_separator == Separator::Comma ? ',' : m_separator == Separator::Tab ? '\t' : ' ';
        reserveFor(from);
        while (m_pos < m_text.size())
            readRow();
        return std::move(m_rows);
    }

  private:
    // The separator of the row that starts at `from`, seen outside quotes (a quoted field may hold commas and
    // line breaks): a comma if it has one, else a tab, else runs of spaces.
    Separator separatorOfRow(std::size_t from) const {
        bool quoted = false, tab = false;
        for (std::size_t i = from; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == '\n')
                break;
            else if (!quoted && c == ',')
                return Separator::Comma;
            else if (!quoted && c == '\t')
                tab = true;
        }
        return tab ? Separator::Tab : Separator::Spaces;
    }

    // Room for every row at the first line's width: a million rows grown by doubling would copy and fault
    // in their pages several times over.
    void reserveFor(std::size_t firstLine) {
        firstLine = std::min(firstLine, m_text.size()); // a text of blank lines has none
        std::size_t lines = 1;
        for (const char *p = m_text.data(), *end = p + m_text.size();
             (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) !=
             nullptr;
             ++p)
            ++lines;
        lines = std::min(lines, m_rowsMost + 1);
        const std::string_view first = m_text.substr(firstLine, m_text.find('\n', firstLine) - firstLine);
        const std::size_t width = std::min<std::size_t>(
            static_cast<std::size_t>(std::count(first.begin(), first.end(), m_mark)) + 1, kTableColumnsMost);
        m_rows.ends.reserve(lines);
        m_rows.lines.reserve(lines);
        m_rows.fields.reserve(lines * width);
    }

    void readRow() {
        const std::size_t firstField = m_rows.fields.size();
        const std::size_t line = m_line;
        bool quoted = false;
        while (true) {
            if (m_separator == Separator::Spaces)
                while (m_pos < m_text.size() && m_text[m_pos] == ' ')
                    ++m_pos;
            if (m_separator == Separator::Spaces && atRowEnd()) {
                skipRowEnd();
                break;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                quoted = true;
                readQuoted();
            } else {
                readPlain();
            }
            if (m_pos < m_text.size() && m_text[m_pos] == m_mark) {
                ++m_pos;
                continue;
            }
            skipRowEnd();
            break;
        }
        const std::size_t count = m_rows.fields.size() - firstField;
        // A line that holds nothing is no row: blank lines between blocks, the end of the file.
        if (count == 0 || (count == 1 && !quoted && trimmedField(m_rows.fields.back()).empty())) {
            m_rows.fields.resize(firstField);
            return;
        }
        if (count > m_rows.widest) {
            m_rows.widest = count;
            m_rows.widestRow = m_rows.size();
        }
        m_rows.ends.push_back(m_rows.fields.size());
        m_rows.lines.push_back(line);
        if (m_rows.size() > m_rowsMost)
            rt::raise(fill(text::TableTooManyRows, {m_fileName}));
    }

    bool atRowEnd() const { return m_pos >= m_text.size() || m_text[m_pos] == '\n' || rowEndsAtCr(); }
    bool rowEndsAtCr() const {
        return m_text[m_pos] == '\r' && (m_pos + 1 == m_text.size() || m_text[m_pos + 1] == '\n');
    }
    void skipRowEnd() {
        if (m_pos < m_text.size() && m_text[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '\n') {
            ++m_pos;
            ++m_line;
        }
    }

    void readPlain() {
        const std::size_t start = m_pos;
        const char *p = m_text.data() + m_pos;
        const char *const end = m_text.data() + m_text.size();
        const char mark = m_mark;
        while (p != end && *p != mark && *p != '\n')
            ++p;
        m_pos = static_cast<std::size_t>(p - m_text.data());
        std::string_view field = m_text.substr(start, m_pos - start);
        if (!field.empty() && field.back() == '\r' && (m_pos == m_text.size() || m_text[m_pos] == '\n'))
            field.remove_suffix(1);
        m_rows.fields.push_back(field);
    }

    // A field in double quotes as spreadsheets write it: separators and line breaks inside, "" for a quote.
    // Characters after the closing quote belong to the field too.
    void readQuoted() {
        const std::size_t quoteLine = m_line;
        ++m_pos;
        const std::size_t start = m_pos;
        std::string rewritten;
        bool copy = false;
        while (true) {
            const std::size_t quote = m_text.find('"', m_pos);
            if (quote == std::string_view::npos)
                rt::raise(fill(text::TableUnclosedQuote, {m_fileName, number(quoteLine)}));
            countLines(m_pos, quote);
            if (quote + 1 < m_text.size() && m_text[quote + 1] == '"') {
                rewritten.append(m_text.substr(m_pos, quote + 1 - m_pos));
                copy = true;
                m_pos = quote + 2;
                continue;
            }
            rewritten.append(m_text.substr(m_pos, quote - m_pos));
            m_pos = quote + 1;
            break;
        }
        const std::size_t tail = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != m_mark && m_text[m_pos] != '\n')
            ++m_pos;
        std::string_view after = m_text.substr(tail, m_pos - tail);
        if (!after.empty() && after.back() == '\r' && (m_pos == m_text.size() || m_text[m_pos] == '\n'))
            after.remove_suffix(1);
        if (!after.empty()) {
            rewritten.append(after);
            copy = true;
        }
        // A line break inside quotes keeps only its LF, as the rest of the text does (CRs before an LF go
        // with it, so that a field written back reads the same).
        if (rewritten.find("\r\n") != std::string::npos) {
            std::string lf;
            lf.reserve(rewritten.size());
            for (std::size_t i = 0; i < rewritten.size(); ++i) {
                if (rewritten[i] == '\r') {
                    const std::size_t after = rewritten.find_first_not_of('\r', i);
                    if (after != std::string::npos && rewritten[after] == '\n') {
                        i = after - 1;
                        continue;
                    }
                }
                lf += rewritten[i];
            }
            rewritten = std::move(lf);
            copy = true;
        }
        if (copy) {
            m_rows.rewritten.push_back(std::move(rewritten));
            m_rows.fields.emplace_back(m_rows.rewritten.back());
        } else {
            m_rows.fields.push_back(m_text.substr(start, rewritten.size()));
        }
    }

    void countLines(std::size_t from, std::size_t to) {
        m_line +=
            static_cast<std::size_t>(std::count(m_text.begin() + static_cast<std::ptrdiff_t>(from),
                                                m_text.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    }

    std::string_view m_text;
    const std::string &m_fileName;
    std::size_t m_rowsMost;
    Separator m_separator = Separator::Comma;
    char m_mark = ',';
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
    RawRows m_rows;
};

enum class FieldClass : unsigned char { Missing, Number, Text };

// Each field's class and, for numbers, value: read once, used by the heading's search and the columns.
struct Classified {
    std::vector<FieldClass> classes;
    std::vector<double> values;
};

Classified classify(const RawRows &rows) {
    Classified c;
    c.classes.reserve(rows.fields.size());
    c.values.reserve(rows.fields.size());
    for (const std::string_view f : rows.fields) {
        double v = 0;
        if (isMissingMark(f))
            c.classes.push_back(FieldClass::Missing);
        else if (rt::TryStrToFloat(f, v))
            c.classes.push_back(FieldClass::Number);
        else
            c.classes.push_back(FieldClass::Text);
        c.values.push_back(v);
    }
    return c;
}

FieldClass classAt(const RawRows &rows, const Classified &c, std::size_t row, std::size_t column) {
    return column < rows.width(row) ? c.classes[rows.begin(row) + column] : FieldClass::Missing;
}

// The rows before the data. A numeric column holds at least as many numbers as words; a heading row holds
// words, or nothing, in every numeric column (codes, names, units), where a row of years holds numbers. The
// first data row is the first after the last heading row, within the first kFoundHeaderRowsMost rows, that
// holds a number or nothing in every numeric column: a typing slip further down ("4x") neither swallows the
// rows above it nor makes a heading.
std::size_t foundHeaderRows(const RawRows &rows, const Classified &c) {
    const std::size_t width = rows.widest;
    std::vector<std::size_t> numbers(width, 0), words(width, 0);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t col = 0; col < rows.width(row); ++col) {
            const FieldClass k = c.classes[rows.begin(row) + col];
            numbers[col] += k == FieldClass::Number ? 1 : 0;
            words[col] += k == FieldClass::Text ? 1 : 0;
        }
    std::vector<std::size_t> numeric;
    for (std::size_t col = 0; col < width; ++col)
        if (numbers[col] > 0 && numbers[col] >= words[col])
            numeric.push_back(col);
    // Without a numeric column the first row names the columns, as spreadsheets write them.
    if (numeric.empty())
        return rows.size() > 1 ? 1 : 0;
    const auto count = [&](std::size_t row, FieldClass kind) {
        return static_cast<std::size_t>(std::count_if(numeric.begin(), numeric.end(), [&](std::size_t col) {
            return classAt(rows, c, row, col) == kind;
        }));
    };
    const std::size_t zone = std::min(rows.size(), kFoundHeaderRowsMost);
    std::size_t headings = 0;
    for (std::size_t row = 0; row < zone; ++row)
        if (count(row, FieldClass::Text) > 0 && count(row, FieldClass::Number) == 0)
            headings = row + 1;
    for (std::size_t row = headings; row < std::min(rows.size(), headings + kFoundHeaderRowsMost); ++row)
        if (count(row, FieldClass::Text) == 0)
            return row;
    return headings;
}

} // namespace

bool isMissingMark(std::string_view field) {
    static constexpr std::string_view marks[] = {"NA", "N/A",    "-",    "\uFF0D", "\u2015",
                                                 "*",  "\uFF0A", "欠測", "欠損"};
    const std::string_view f = trimmedField(field);
    return f.empty() || std::find(std::begin(marks), std::end(marks), f) != std::end(marks);
}

DataTable parseDataTable(const std::string &bytes, const std::string &fileName,
                         std::optional<std::size_t> headerRows) {
    std::string decoded;
    std::string_view text;
    if (isValidUtf8(bytes)) {
        text = bytes;
    } else {
        decoded = rt::Cp932ToUtf8(bytes);
        text = decoded;
    }
    static constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom)
        text.remove_prefix(bom.size());

    const std::size_t headingsMost = headerRows ? *headerRows : kFoundHeaderRowsMost;
    const RawRows rows = RowReader(text, fileName, kTableRowsMost + headingsMost).read();
    if (rows.size() == 0)
        rt::raise(fill(text::TableNoRows, {fileName}));
    if (rows.widest > kTableColumnsMost)
        rt::raise(fill(text::TableTooManyColumns,
                       {fileName, number(rows.lines[rows.widestRow]), number(rows.widest)}));
    const Classified classes = classify(rows);

    DataTable table;
    if (headerRows && *headerRows > rows.size())
        rt::raise(fill(text::TableHeaderRowsBeyond, {fileName, number(rows.size()), number(*headerRows)}));
    table.headerRows = headerRows ? *headerRows : foundHeaderRows(rows, classes);
    if (table.headerRows == rows.size())
        rt::raise(fill(text::TableNoRows, {fileName}));
    table.rowCount = rows.size() - table.headerRows;
    if (table.rowCount > kTableRowsMost)
        rt::raise(fill(text::TableTooManyRows, {fileName}));

    // The heading's width is the table's: a data row may hold fewer fields, never more (empty ones aside,
    // as spreadsheets write them after the last column).
    std::size_t width = rows.widest;
    if (table.headerRows > 0) {
        width = rows.width(table.headerRows - 1);
        for (std::size_t row = table.headerRows; row < rows.size(); ++row)
            for (std::size_t col = width; col < rows.width(row); ++col)
                if (!trimmedField(rows.fields[rows.begin(row) + col]).empty())
                    rt::raise(fill(text::TableTooManyFields, {fileName, number(rows.lines[row]),
                                                              number(rows.width(row)), number(width)}));
    }

    for (std::size_t col = 0; col < width; ++col) {
        TableColumn column;
        if (table.headerRows > 0 && col < rows.width(table.headerRows - 1))
            column.name = std::string(trimmedField(rows.fields[rows.begin(table.headerRows - 1) + col]));
        std::size_t chars = 0;
        bool text = false;
        for (std::size_t row = table.headerRows; row < rows.size(); ++row) {
            const FieldClass k = classAt(rows, classes, row, col);
            if (k == FieldClass::Text && !text) {
                column.firstWord = std::string(rows.fields[rows.begin(row) + col]);
                column.firstWordLine = rows.lines[row];
            }
            text = text || k == FieldClass::Text;
            if (k != FieldClass::Missing)
                chars += rows.fields[rows.begin(row) + col].size();
        }
        column.kind = text ? ColumnKind::Category : ColumnKind::Number;
        column.reserve(table.rowCount, chars);
        for (std::size_t row = table.headerRows; row < rows.size(); ++row) {
            const FieldClass k = classAt(rows, classes, row, col);
            if (k == FieldClass::Missing)
                column.append({}, 0);
            else
                column.append(rows.fields[rows.begin(row) + col],
                              k == FieldClass::Number ? classes.values[rows.begin(row) + col] : 0);
        }
        table.columns.push_back(std::move(column));
    }
    // Columns without a name or a value after the last named one are the separators spreadsheets leave.
    while (table.columns.size() > 1 && table.columns.back().name.empty() &&
           table.columns.back().valueCount() == 0)
        table.columns.pop_back();
    for (std::size_t col = 0; col < table.columns.size(); ++col)
        if (table.columns[col].name.empty())
            table.columns[col].name = text::ColumnPrefix + number(col + 1);
    return table;
}

DataTable readDataTable(const std::string &path, std::optional<std::size_t> headerRows) {
    if (isTableFile(path))
        return parseDataTable(readFileBytes(path), path, headerRows);
    DataSet set;
    readDataValues(path, set, 0, rt::TextReader::Pipes::Allowed, Texts::Keep);
    DataTable table;
    TableColumn column;
    column.name = std::string(text::ColumnPrefix) + "1";
    std::size_t chars = 0;
    for (const std::string &t : set.texts)
        chars += t.size();
    column.reserve(set.texts.size(), chars);
    for (std::size_t i = 0; i < set.texts.size(); ++i)
        column.append(set.texts[i], set.values[i]);
    table.columns.push_back(std::move(column));
    table.rowCount = set.texts.size();
    return table;
}

std::size_t findColumn(const DataTable &table, const std::string &choice, const std::string &fileName) {
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name == choice)
            return i;
    const std::string_view trimmed = trimmedField(choice);
    if (!trimmed.empty() && trimmed.size() < 10 &&
        std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::size_t n = std::stoul(std::string(trimmed));
        if (n >= 1 && n <= table.columns.size())
            return n - 1;
    }
    std::string names;
    for (const TableColumn &column : table.columns)
        names += (names.empty() ? "" : "、") + column.name;
    rt::raise(fill(text::TableUnknownColumn, {fileName, choice, names}));
}

std::size_t firstNumberColumn(const DataTable &table, const std::string &fileName,
                              std::optional<std::size_t> besides) {
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].kind == ColumnKind::Number && table.columns[i].valueCount() > 0 && i != besides)
            return i;
    rt::raise(fill(text::TableNoNumberColumn, {fileName}));
}

void raiseCategory(const std::string &name, const std::string &firstWord, std::size_t firstWordLine) {
    rt::raise(fill(text::TableCategoryColumn, {name, number(firstWordLine), rt::shownText(firstWord)}));
}

DataSet columnDataSet(const DataTable &table, std::size_t column, const std::vector<std::size_t> *rows,
                      Texts texts) {
    const TableColumn &c = table.columns.at(column);
    if (c.kind == ColumnKind::Category)
        raiseCategory(c.name, c.firstWord, c.firstWordLine);
    std::vector<double> values;
    std::vector<std::string> kept;
    const std::size_t count = rows ? rows->size() : c.size();
    values.reserve(count);
    if (texts == Texts::Keep)
        kept.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = rows ? (*rows)[i] : i;
        if (c.missing(row))
            continue;
        values.push_back(c.number(row));
        if (texts == Texts::Keep)
            kept.emplace_back(c.text(row));
    }
    if (values.empty())
        rt::raise(fill(text::TableNoValue, {c.name}));
    DataSet set = dataSetOf(std::move(values));
    set.texts = std::move(kept);
    return set;
}

std::size_t missingIn(const DataTable &table, std::size_t column, const std::vector<std::size_t> *rows) {
    const TableColumn &c = table.columns.at(column);
    if (!rows)
        return c.missingCount();
    return static_cast<std::size_t>(
        std::count_if(rows->begin(), rows->end(), [&c](std::size_t row) { return c.missing(row); }));
}

namespace {
// The key a row's field is grouped by: its text without blanks for a category, its value for a number
// (so 1 and 1.0 are one group).
std::string groupKey(const TableColumn &c, std::size_t row) {
    if (c.kind == ColumnKind::Category)
        return std::string(trimmedField(c.text(row)));
    double v = c.number(row);
    if (v == 0)
        v = 0; // -0 and 0 are one value
    std::string key(sizeof v, '\0');
    std::memcpy(key.data(), &v, sizeof v);
    return key;
}

// The groups in order of first appearance, up to one more than kGroupsMost; `distinct` counts them all.
TableGroups collectGroups(const TableColumn &c, std::size_t &distinct) {
    TableGroups out;
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t row = 0; row < c.size(); ++row) {
        if (c.missing(row)) {
            ++out.missingRows;
            continue;
        }
        const auto [it, added] = index.try_emplace(groupKey(c, row), index.size());
        if (it->second > kGroupsMost)
            continue;
        if (added)
            out.groups.push_back({std::string(trimmedField(c.text(row))), {}});
        out.groups[it->second].rows.push_back(row);
    }
    distinct = index.size();
    return out;
}
} // namespace

TableGroups groupsOf(const DataTable &table, std::size_t column) {
    const TableColumn &c = table.columns.at(column);
    std::size_t distinct = 0;
    TableGroups groups = collectGroups(c, distinct);
    if (distinct == 0)
        rt::raise(fill(text::TableNoGroups, {c.name}));
    if (distinct > kGroupsMost)
        rt::raise(fill(text::TableTooManyGroups, {c.name, number(distinct)}));
    return groups;
}

bool isGroupColumn(const DataTable &table, std::size_t column) {
    std::size_t distinct = 0;
    collectGroups(table.columns.at(column), distinct);
    return distinct >= 1 && distinct <= kGroupsMost;
}

} // namespace data
