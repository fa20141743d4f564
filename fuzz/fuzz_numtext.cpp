// Number text both ways: StrToFloat and StrToInt take any bytes; a value's FloatToStr text reads back as
// a value whose text is the same (15 digits survive a round trip).
#include "runtime/Error.h"
#include "runtime/NumText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string s(reinterpret_cast<const char *>(data), size);
    try {
        const double v = rt::StrToFloat(s);
        const std::string text = rt::FloatToStr(v);
        rt::FloatToStrF1(v);
        try {
            if (rt::FloatToStr(rt::StrToFloat(text)) != text)
                std::abort();
        } catch (const rt::Error &) {
            // 15 digits rounded up past the largest double: an overflow, as the run time reports it.
        }
    } catch (const rt::Error &) {
    }
    try {
        const int i = rt::StrToInt(s);
        if (rt::StrToInt(rt::IntToStr(i)) != i)
            std::abort();
    } catch (const rt::Error &) {
    }
    return 0;
}
