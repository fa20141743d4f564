#pragma once
// Text encoding of files and layout lengths: code page 932 (glibc iconv "CP932").
#include <string>

namespace rt {

// UTF-8 to CP932 bytes. Returns false (and the index, in characters, of the first character that CP932
// cannot hold) when the text cannot be encoded.
bool Utf8ToCp932(const std::string &utf8, std::string &out, std::size_t *badChar = nullptr);
// CP932 bytes to UTF-8; bytes that are not CP932 become U+FFFD.
std::string Cp932ToUtf8(const std::string &bytes);
// Length of a text in CP932 bytes: ASCII and half-width katakana 1, every other character 2.
int Cp932Length(const std::string &utf8);

} // namespace rt
