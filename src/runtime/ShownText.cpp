#include "runtime/ShownText.h"

namespace rt {

namespace {

// The code point at `i` and its length in bytes; an invalid sequence is one byte of U+FFFD.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t &len) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned c = b(0);
    len = 1;
    if (c < 0x80)
        return c;
    std::size_t n;
    char32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0xFFFD;
    }
    if (i + n > s.size())
        return 0xFFFD;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    len = n;
    return cp;
}

void appendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The control characters' names as the standards abbreviate them (HT as the key's TAB): the fonts the
// program finds have no pictures for them (U+2400 and on), while bracketed letters show in any font.
const char *const kControlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                       "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                       "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                       "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// The C1 controls (U+0080 to U+009F) by their abbreviations: invisible in every font, and a file read as
// Latin-1 or a broken conversion can leave them in a line.
const char *const kC1Names[32] = {"PAD", "HOP", "BPH", "NBH", "IND", "NEL", "SSA", "ESA", "HTS", "HTJ", "VTS",
                                  "PLD", "PLU", "RI",  "SS2", "SS3", "DCS", "PU1", "PU2", "STS", "CCH", "MW",
                                  "SPA", "EPA", "SOS", "SGC", "SCI", "CSI", "ST",  "OSC", "PM",  "APC"};

// The bracketed name of a control character, a byte-order mark or DEL; nullptr for any other character.
const char *controlName(char32_t cp) {
    if (cp < 0x20)
        return kControlNames[cp];
    if (cp >= 0x80 && cp <= 0x9F)
        return kC1Names[cp - 0x80];
    if (cp == 0x7F)
        return "DEL";
    if (cp == 0xFEFF)
        return "BOM";
    return nullptr;
}

void appendNamed(std::string &out, const char *name) {
    out += "［";
    out += name;
    out += "］";
}

bool plainAscii(const std::string &s) {
    if (s.size() > kShownTextLength)
        return false;
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

} // namespace

char32_t decodeUtf8At(std::string_view s, std::size_t i, std::size_t &len) {
    return decodeAt(s, i, len);
}

bool shownAsIs(const std::string &utf8) {
    return plainAscii(utf8);
}

std::string validUtf8(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len;
        const char32_t cp = decodeAt(text, i, len);
        if (cp == 0xFFFD && len == 1 && static_cast<unsigned char>(text[i]) >= 0x80)
            appendUtf8(out, 0xFFFD);
        else
            out.append(text, i, len);
        i += len;
    }
    return out;
}

std::string shownText(const std::string &utf8) {
    if (plainAscii(utf8))
        return utf8;
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (chars == kShownTextLength) {
            out += "…";
            break;
        }
        std::size_t len;
        const char32_t cp = decodeAt(utf8, i, len);
        i += len;
        ++chars;
        if (const char *name = controlName(cp))
            appendNamed(out, name);
        else
            appendUtf8(out, cp);
    }
    return out;
}

std::string controlsNamed(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len;
        const char32_t cp = decodeAt(text, i, len);
        if (const char *name = controlName(cp))
            appendNamed(out, name);
        else
            out.append(text, i, len);
        i += len;
    }
    return out;
}

std::string codePointName(char32_t cp) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (char32_t v = cp; v != 0 || hex.size() < 4; v >>= 4)
        hex.insert(hex.begin(), digits[v & 0xF]);
    return "U+" + hex;
}

} // namespace rt
