#include "data/core/DataFile.h"

#include "runtime/Cp932.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"
#include "runtime/TextFile.h"

namespace data {

namespace {
// A line's value; a line cut short by the reader is too long to be a number.
double valueOf(const std::string &text, bool cut) {
    if (cut)
        rt::raise(rt::format(msg::NotAFloat, rt::shownText(text)));
    return rt::StrToFloat(text);
}
} // namespace

std::size_t countDataLines(const std::string &path) {
    rt::TextReader reader(path);
    std::size_t count = 0;
    // An ended file reads as an empty line, so one test covers both ends.
    while (!reader.readLine().empty())
        ++count;
    return count;
}

void readDataValues(const std::string &path, DataSet &out, std::size_t expected, rt::TextReader::Pipes pipes) {
    out = DataSet{};
    out.texts.reserve(expected);
    out.values.reserve(expected);
    rt::TextReader reader(path, pipes);
    std::string line = reader.readLine();
    const double first = valueOf(isAscii(line) ? line : fileText(line), reader.lineWasCut());
    out.minimum = first;
    out.maximum = first;
    while (!line.empty()) {
        out.texts.push_back(isAscii(line) ? std::move(line) : fileText(line));
        const double v = valueOf(out.texts.back(), reader.lineWasCut());
        out.sum = rt::RoundToDouble(static_cast<rt::extended>(out.sum) + v);
        if (v < out.minimum)
            out.minimum = v;
        if (v > out.maximum)
            out.maximum = v;
        out.values.push_back(v);
        line = reader.readLine();
    }
}

double meanOf(double sum, std::size_t count) {
    return rt::RoundToDouble(rt::Divide(sum, static_cast<rt::extended>(count)));
}

std::string problemPath(const std::string &dataPath) { return rt::StringReplaceAll(dataPath, ".dat", ".prob"); }

bool isAscii(const std::string &bytes) {
    for (unsigned char c : bytes)
        if (c >= 0x80)
            return false;
    return true;
}

bool isValidUtf8(const std::string &bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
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

} // namespace data
