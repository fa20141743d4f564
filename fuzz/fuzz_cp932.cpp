// CP932 both ways: decoding any bytes gives UTF-8; text that encodes reads back as itself; a text's layout
// length is defined for any bytes.
#include "data/core/DataFile.h"
#include "runtime/Cp932.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::string text = rt::Cp932ToUtf8(bytes);
    if (!data::isValidUtf8(text))
        std::abort();
    std::string back;
    if (rt::Utf8ToCp932(text, back) && rt::Cp932ToUtf8(back) != text)
        std::abort();
    std::size_t bad = 0;
    if (!rt::Utf8ToCp932(bytes, back, &bad) && data::isValidUtf8(bytes) && bad > bytes.size())
        std::abort();
    rt::Cp932Length(text);
    rt::Cp932Length(bytes);
    return 0;
}
