#pragma once
// A text from outside (a data line, a field) as a message or a cell shows it: readable whatever its bytes.
#include <string>
#include <string_view>

namespace rt {

// The longest text shown whole, in characters; a longer one shows its first ones and "…".
inline constexpr std::size_t kShownTextLength = 200;

// Control characters, C0 and C1, become their bracketed names ("［NUL］", "［TAB］", "［LF］", "［DEL］",
// "［NEL］"), a byte-order mark becomes "［BOM］", bytes that are not UTF-8 become "\uFFFD", and a text
// longer than kShownTextLength characters is cut there with "…" after it. Printable ASCII text of at most
// that length comes back as it is.
std::string shownText(const std::string &utf8);
// The text with its control characters and byte-order marks named as shownText() names them, and nothing
// else changed (no cut, other bytes as they are): for a cell of a tab-separated line.
std::string controlsNamed(const std::string &text);
// A character by its code point: "U+E0001", "U+00A0" (at least four hexadecimal digits).
std::string codePointName(char32_t cp);
// The text with every byte that is not part of valid UTF-8 replaced by "\uFFFD"; valid text as it is.
std::string validUtf8(const std::string &text);
// The character that starts at byte i and its length in `len`: U+FFFD with length 1 for a byte that starts no
// valid UTF-8 sequence (overlong forms, surrogates and code points beyond U+10FFFF included).
char32_t decodeUtf8At(std::string_view s, std::size_t i, std::size_t &len);
// Whether shownText() gives the text back unchanged (a quick test for bulk texts).
bool shownAsIs(const std::string &utf8);

} // namespace rt
