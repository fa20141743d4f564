#include "runtime/Cp932.h"

#include <cerrno>
#include <cstdint>
#include <utility>

// Where the C library has no CP932 (emscripten's iconv), tables made from glibc's at build time.
#ifdef KESTRILA_CP932_TABLES
#include "Cp932Tables.inc"
#include <algorithm>
#else
#include <iconv.h>
#endif

namespace rt {

namespace {

// Number of UTF-8 characters in the first `bytes` bytes.
std::size_t charCount(const std::string &utf8, std::size_t bytes) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes && i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

namespace {

// The CP932 look-alike pairs that Japanese users treat as one character: either one is saved as the same
// bytes and reads back as one of them. Folded to one of each pair, a text compares equal to its round trip.
std::string foldLookAlikes(const std::string &utf8) {
    static const std::pair<const char *, const char *> pairs[] = {
        {"〜", "～"}, {"−", "－"}, {"‖", "∥"}, {"—", "―"}, {"¢", "￠"}, {"£", "￡"}, {"¬", "￢"},
    };
    std::string out = utf8;
    for (const auto &[a, b] : pairs) {
        const std::string from(a), to(b);
        for (std::size_t pos = out.find(from); pos != std::string::npos;
             pos = out.find(from, pos + to.size()))
            out.replace(pos, from.size(), to);
    }
    return out;
}

bool encodeRaw(const std::string &utf8, std::string &out, std::size_t *badChar);

// Whether one character (its UTF-8 bytes) reads back as itself, or as its look-alike, once saved.
bool survivesRoundTrip(const std::string &character) {
    std::string bytes;
    return encodeRaw(character, bytes, nullptr) &&
           foldLookAlikes(Cp932ToUtf8(bytes)) == foldLookAlikes(character);
}

} // namespace

bool Utf8ToCp932(const std::string &utf8, std::string &out, std::size_t *badChar) {
    if (!encodeRaw(utf8, out, badChar))
        return false;
    // glibc encodes some characters as others (¥ as "\") and drops some (tag characters) without a word:
    // a character that does not read back as itself cannot be saved either.
    if (foldLookAlikes(Cp932ToUtf8(out)) == foldLookAlikes(utf8))
        return true;
    std::size_t index = 0;
    for (std::size_t i = 0; i < utf8.size(); ++index) {
        std::size_t len = 1;
        while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80)
            ++len;
        if (!survivesRoundTrip(utf8.substr(i, len)))
            break;
        i += len;
    }
    if (badChar)
        *badChar = index;
    out.clear();
    return false;
}

namespace {

#ifdef KESTRILA_CP932_TABLES
// One UTF-8 character at `i`: its code point and length, or false for a malformed sequence.
bool nextCharacter(const std::string &utf8, std::size_t i, std::uint32_t &c, std::size_t &length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    const unsigned char b = byte(i);
    length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > utf8.size())
        return false;
    c = length == 1 ? b : length == 2 ? b & 0x1Fu : length == 3 ? b & 0x0Fu : b & 0x07u;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return false;
        c = c << 6 | (byte(i + k) & 0x3Fu);
    }
    static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= least[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

bool encodeRaw(const std::string &utf8, std::string &out, std::size_t *badChar) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t c = 0;
        std::size_t length = 0;
        const Cp932Encoding *found = nullptr;
        if (nextCharacter(utf8, i, c, length)) {
            if (c == 0) {
                out += '\0';
                i += length;
                continue;
            }
            const auto end = std::end(kCp932Encodings);
            const auto *at =
                std::lower_bound(std::begin(kCp932Encodings), end, c,
                                 [](const Cp932Encoding &e, std::uint32_t v) { return e.character < v; });
            if (at != end && at->character == c)
                found = at;
        }
        if (!found) {
            if (badChar)
                *badChar = charCount(utf8, i);
            out.clear();
            return false;
        }
        if (found->bytes > 0xFF)
            out += static_cast<char>(found->bytes >> 8);
        out += static_cast<char>(found->bytes & 0xFF);
        i += length;
    }
    return true;
}
#else
bool encodeRaw(const std::string &utf8, std::string &out, std::size_t *badChar) {
    out.clear();
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.resize(utf8.size() * 2 + 16);
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    char *o = out.data();
    std::size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<std::size_t>(-1)) {
            ok = false;
            if (badChar)
                *badChar = charCount(utf8, static_cast<std::size_t>(in - utf8.data()));
            break;
        }
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    if (!ok)
        out.clear();
    return ok;
}

#endif

} // namespace

#ifdef KESTRILA_CP932_TABLES
std::string Cp932ToUtf8(const std::string &bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    const auto append = [&out](std::uint32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (kCp932Single[b] != 0xFFFF) {
            append(kCp932Single[b]);
            ++i;
            continue;
        }
        if (b >= kCp932FirstLead && b <= kCp932LastLead && i + 1 < bytes.size()) {
            const std::uint16_t c =
                kCp932Pairs[(b - kCp932FirstLead) * 256 + static_cast<unsigned char>(bytes[i + 1])];
            if (c != 0) {
                append(c);
                i += 2;
                continue;
            }
        }
        // As iconv's reading: an invalid or truncated sequence is one replacement character for one byte.
        append(0xFFFD);
        ++i;
    }
    return out;
}
#else
std::string Cp932ToUtf8(const std::string &bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return bytes;
    std::string out(bytes.size() * 3 + 16, '\0');
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    char *o = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG)
                break; // cannot happen: three bytes out per byte in is enough
            // An invalid or truncated sequence: one replacement character, skip one byte.
            if (outLeft < 3)
                break;
            *o++ = static_cast<char>(0xEF);
            *o++ = static_cast<char>(0xBF);
            *o++ = static_cast<char>(0xBD);
            outLeft -= 3;
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

#endif

int Cp932Length(const std::string &utf8) {
    int n = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            n += 1;
            i += 1;
            continue;
        }
        std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        unsigned cp = 0;
        if (len == 3 && i + 2 < utf8.size())
            cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
        n += (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2;
        i += len;
    }
    return n;
}

} // namespace rt
