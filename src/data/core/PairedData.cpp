#include "data/core/PairedData.h"

#include "data/core/DataFile.h"
#include "data/core/PairedTexts.h"
#include "data/core/Quartiles.h"
#include "runtime/Error.h"
#include "runtime/NumText.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>

namespace data {

namespace {

// A message pattern with its "%s" and "%d" filled in order, in one pass: a file name that holds "%s"
// stays as it is.
std::string fill(const char *pattern, std::initializer_list<std::string> args) {
    std::string out;
    auto arg = args.begin();
    for (const char *p = pattern; *p; ++p) {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd') && arg != args.end()) {
            out += *arg++;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string number(std::size_t n) {
    return rt::IntToStr(static_cast<long long>(n));
}

enum class Separator { Comma, Tab, Spaces };

Separator separatorOf(std::string_view line) {
    if (line.find(',') != std::string_view::npos)
        return Separator::Comma;
    if (line.find('\t') != std::string_view::npos)
        return Separator::Tab;
    return Separator::Spaces;
}

std::vector<std::string_view> fieldsOf(std::string_view line, Separator separator) {
    std::vector<std::string_view> fields;
    if (separator == Separator::Spaces) {
        std::size_t i = 0;
        while (true) {
            i = line.find_first_not_of(' ', i);
            if (i == std::string_view::npos)
                break;
            const std::size_t end = std::min(line.find(' ', i), line.size());
            fields.push_back(line.substr(i, end - i));
            i = end;
        }
        return fields;
    }
    const char mark = separator == Separator::Comma ? ',' : '\t';
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(mark, start);
        fields.push_back(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool isHeading(const std::vector<std::string_view> &fields) {
    double ignored = 0;
    return std::any_of(fields.begin(), fields.end(),
                       [&](std::string_view f) { return !rt::TryStrToFloat(f, ignored); });
}

// A column chosen by name first (a heading may name a column "2"), else by number from 1.
std::size_t columnIndex(const PairedTable &table, const std::string &choice, const std::string &fileName) {
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name == choice)
            return i;
    if (!choice.empty() &&
        std::all_of(choice.begin(), choice.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        choice.size() < 10) {
        const std::size_t n = std::stoul(choice);
        if (n >= 1 && n <= table.columns.size())
            return n - 1;
    }
    rt::raise(fill(text::PairedUnknownColumn, {fileName, choice}));
}

} // namespace

PairedTable parsePairedTable(const std::string &text, const std::string &fileName) {
    static const std::string bom = "\xEF\xBB\xBF";
    std::string_view rest(text);
    if (rest.substr(0, bom.size()) == bom)
        rest.remove_prefix(bom.size());

    PairedTable table;
    Separator separator = Separator::Comma;
    std::size_t lineNumber = 0;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (trimmed(line).empty())
            continue;
        if (first) {
            separator = separatorOf(line);
            const std::vector<std::string_view> fields = fieldsOf(line, separator);
            if (fields.size() < 2)
                rt::raise(fill(text::PairedTooFewColumns, {fileName}));
            table.columns.resize(fields.size());
            first = false;
            const bool heading = isHeading(fields);
            if (heading) {
                for (std::size_t i = 0; i < fields.size(); ++i)
                    table.columns[i].name = std::string(trimmed(fields[i]));
            }
            // A column without a heading of its own is called by its number.
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (table.columns[i].name.empty())
                    table.columns[i].name = text::PairedColumnPrefix + number(i + 1);
            if (heading)
                continue;
        }
        const std::vector<std::string_view> fields = fieldsOf(line, separator);
        const std::size_t columns = table.columns.size();
        if (fields.size() != columns)
            rt::raise(fill(fields.size() < columns ? text::PairedTooFewFields : text::PairedTooManyFields,
                           {fileName, number(lineNumber), number(fields.size()), number(columns)}));
        for (std::size_t i = 0; i < columns; ++i) {
            try {
                table.columns[i].values.push_back(rt::StrToFloat(fields[i]));
            } catch (const rt::Error &e) {
                // The load's own message (no number, or beyond the double range), placed in the file.
                rt::raise(
                    fill(text::PairedFieldError, {fileName, number(lineNumber), number(i + 1), e.message()}));
            }
        }
    }
    if (table.columns.size() < 2)
        rt::raise(fill(text::PairedTooFewColumns, {fileName}));
    return table;
}

namespace {
// The whole file, opened as the command line's load opens a data file ("-" is standard input), with its
// messages.
std::string fileBytes(const std::string &path) {
    int err = 0;
    std::FILE *file = rt::openRegularFile(path, err, true);
    if (!file)
        rt::raise(rt::FileErrorMessageFor(err, path));
    std::string bytes;
    std::vector<char> buffer(1 << 16);
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        bytes.append(buffer.data(), read);
    const bool failed = std::ferror(file) != 0;
    err = errno;
    std::fclose(file);
    if (failed)
        rt::raise(rt::FileErrorMessageFor(err ? err : EIO, path));
    return bytes;
}
} // namespace

PairedTable readPairedTable(const std::string &path) {
    return parsePairedTable(fileText(fileBytes(path)), path);
}

PairedData choosePair(const PairedTable &table, const std::string &fileName, const std::string &xColumn,
                      const std::string &yColumn) {
    const auto other = [](std::size_t taken) { return taken == 0 ? std::size_t{1} : std::size_t{0}; };
    std::size_t x = 0, y = 1;
    if (!xColumn.empty())
        x = columnIndex(table, xColumn, fileName);
    if (!yColumn.empty())
        y = columnIndex(table, yColumn, fileName);
    else if (!xColumn.empty())
        y = other(x);
    if (!yColumn.empty() && xColumn.empty())
        x = other(y);
    PairedData pairs{table.columns[x].name, table.columns[y].name, table.columns[x].values,
                     table.columns[y].values};
    if (pairs.x.size() < 2)
        rt::raise(fill(text::PairedTooFewPairs, {fileName}));
    return pairs;
}

PairedData readPairedDataFiles(const std::string &xPath, const std::string &yPath) {
    // The load's messages name no file: with two files, the failing one's name comes first, as in the
    // summary.
    const auto read = [](const std::string &path) {
        DataSet set;
        try {
            readDataValues(path, set, 0, rt::TextReader::Pipes::Allowed, Texts::Drop);
        } catch (const rt::Error &e) {
            rt::raise(path + ": " + e.message());
        }
        return set;
    };
    DataSet xs = read(xPath);
    DataSet ys = read(yPath);
    if (xs.values.size() != ys.values.size())
        rt::raise(fill(text::PairedDifferentLengths,
                       {xPath, yPath, number(xs.values.size()), number(ys.values.size())}));
    if (xs.values.size() < 2)
        rt::raise(fill(text::PairedTooFewDataPairs, {xPath, yPath}));
    return {dataSetName(xPath), dataSetName(yPath), std::move(xs.values), std::move(ys.values)};
}

} // namespace data
