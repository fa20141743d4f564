#include "data/core/DataFile.h"

#include "runtime/Cp932.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace data {

namespace {
// A line's value; a line cut short by the reader is too long to be a number.
double valueOf(std::string_view text, bool cut) {
    if (cut)
        rt::raise(rt::format(msg::NotAFloat, rt::shownText(std::string(text))));
    return rt::StrToFloat(text);
}
} // namespace

std::size_t countDataLines(const std::string &path) {
    rt::TextReader reader(path);
    std::size_t count = 0;
    // An ended file reads as an empty line, so one test covers both ends.
    while (!reader.readLineView().empty())
        ++count;
    return count;
}

namespace {
// A value joins the set: the sum rounded to a double after each addition, in file order.
void addValue(DataSet &set, double v) {
    set.sum = rt::RoundedSum(set.sum, v);
    if (v < set.minimum)
        set.minimum = v;
    if (v > set.maximum)
        set.maximum = v;
    set.values.push_back(v);
}
} // namespace

void readDataValues(const std::string &path, DataSet &out, std::size_t expected, rt::TextReader::Pipes pipes,
                    Texts texts) {
    out = DataSet{};
    rt::TextReader reader(path, pipes);
    // Without a count, a line of data takes at least two bytes: reserving for half the file's bytes saves
    // the copies of growing by doubling (pages reserved and never written cost nothing).
    if (expected == 0)
        expected = static_cast<std::size_t>(std::min<std::uint64_t>(reader.sizeHint() / 2, 1u << 26));
    if (texts == Texts::Keep)
        out.texts.reserve(expected);
    out.values.reserve(expected);
    // Lines are read as views into the reader's buffer: only kept texts and failing lines are copied.
    std::string_view line = reader.readLineView();
    const double first = isAscii(line) ? valueOf(line, reader.lineWasCut())
                                       : valueOf(fileText(std::string(line)), reader.lineWasCut());
    out.minimum = first;
    out.maximum = first;
    while (!line.empty()) {
        double v;
        if (texts == Texts::Keep) {
            out.texts.push_back(isAscii(line) ? std::string(line) : fileText(std::string(line)));
            v = valueOf(out.texts.back(), reader.lineWasCut());
        } else {
            v = isAscii(line) ? valueOf(line, reader.lineWasCut())
                              : valueOf(fileText(std::string(line)), reader.lineWasCut());
        }
        addValue(out, v);
        line = reader.readLineView();
    }
}

DataSet dataSetOf(std::vector<double> values) {
    DataSet set;
    if (!values.empty())
        set.minimum = set.maximum = values.front();
    set.values.reserve(values.size());
    for (double v : values)
        addValue(set, v);
    return set;
}

double meanOf(double sum, std::size_t count) {
    return rt::RoundToDouble(rt::Divide(sum, static_cast<rt::extended>(count)));
}

bool isTableFile(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    std::string ext = path.substr(dot + 1);
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext == "csv" || ext == "tsv" || ext == "txt";
}

std::string problemPath(const std::string &dataPath) {
    if (isTableFile(dataPath))
        return dataPath.substr(0, dataPath.find_last_of('.')) + ".prob";
    return rt::StringReplaceAll(dataPath, ".dat", ".prob");
}

std::string readFileBytes(const std::string &path) {
    int err = 0;
    std::FILE *file = rt::openRegularFile(path, err, true);
    if (!file)
        rt::raise(rt::FileErrorMessageFor(err, path));
    std::string bytes;
    // A regular file's size is known: one allocation instead of copies while the text grows.
    struct stat info {};
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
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

bool isAscii(std::string_view bytes) {
    for (unsigned char c : bytes)
        if (c >= 0x80)
            return false;
    return true;
}

bool isValidUtf8(const std::string &bytes) {
    // rt::validUtf8's rules without building the replaced text: a table file may be tens of megabytes, mostly
    // ASCII, checked eight bytes at a time.
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 1;
        rt::decodeUtf8At(bytes, i, len);
        if (len == 1)
            return false;
        i += len;
    }
    return true;
}

std::string fileText(const std::string &bytes) {
    // ASCII reads the same in both encodings.
    if (isValidUtf8(bytes))
        return bytes;
    return rt::Cp932ToUtf8(bytes);
}

std::string problemText(const std::string &bytes) {
    static const std::string bom = "\xEF\xBB\xBF";
    // Bytes that break the UTF-8 the mark promises show as replacement characters.
    if (bytes.compare(0, bom.size(), bom) == 0)
        return rt::validUtf8(bytes.substr(bom.size()));
    return fileText(bytes);
}

namespace {

// A UTF-8 character takes at most 4 bytes, a CP932 one 2: this many bytes hold all the memo shows.
constexpr std::size_t kProblemBytesMost = kProblemTextMost * 4 + 4;

// A cut through a UTF-8 character would make the kept bytes look like CP932: the incomplete character goes.
void dropIncompleteTail(std::string &bytes) {
    std::size_t i = bytes.size(), continuations = 0;
    while (i > 0 && continuations < 4 && (static_cast<unsigned char>(bytes[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuations;
    }
    if (i == 0)
        return;
    const auto lead = static_cast<unsigned char>(bytes[i - 1]);
    const std::size_t needed = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (continuations < needed)
        bytes.erase(i - 1);
}

std::size_t utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

std::string boundedProblemText(std::string bytes, bool more) {
    static const std::string ellipsis = "\u2026";
    if (more)
        dropIncompleteTail(bytes);
    const std::string text = problemText(bytes);
    std::string out;
    std::size_t shown = 0, inLine = 0;
    bool skipping = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = std::min(utf8Length(c), text.size() - i);
        const bool lineEnd = c == '\n' || c == '\r';
        if (lineEnd) {
            inLine = 0;
            skipping = false;
        } else if (skipping) {
            i += length;
            continue;
        }
        if (shown == kProblemTextMost)
            return out + ellipsis;
        if (!lineEnd && inLine == kProblemLineMost) {
            out += ellipsis;
            skipping = true;
        } else {
            out.append(text, i, length);
            inLine += lineEnd ? 0 : 1;
        }
        ++shown;
        i += length;
    }
    // A last line cut short already says that more follows.
    if (more && !(out.size() >= ellipsis.size() &&
                  out.compare(out.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0))
        out += ellipsis;
    return out;
}

std::string readProblemText(const std::string &path) {
    bool more = false;
    std::string bytes = rt::ReadFileStart(path, kProblemBytesMost, more);
    return boundedProblemText(std::move(bytes), more);
}

} // namespace data
