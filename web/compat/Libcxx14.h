#pragma once
// What emscripten's libc++ 14 lacks of C++20 and the core uses: std::bit_cast, and the floating-point
// std::to_chars and std::from_chars over its C library (musl: correctly rounded printf and strtod, no
// locale). Included ahead of every core source of the WebAssembly build only.
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From> constexpr To bit_cast(const From &from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

// Shortest round-trip text (scientific) or a fixed number of decimals, as the standard's overloads give.
inline to_chars_result to_chars(char *first, char *last, double value, chars_format format, int precision) {
    char buf[400];
    const int n =
        std::snprintf(buf, sizeof buf, format == chars_format::fixed ? "%.*f" : "%.*e", precision, value);
    if (n < 0 || n > last - first)
        return {last, errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc()};
}

inline to_chars_result to_chars(char *first, char *last, double value, chars_format format) {
    char buf[400];
    int n = 0;
    for (int precision = 0; precision <= 17; ++precision) {
        n = std::snprintf(buf, sizeof buf, format == chars_format::fixed ? "%.*f" : "%.*e", precision, value);
        if (std::strtod(buf, nullptr) == value)
            break;
    }
    if (n < 0 || n > last - first)
        return {last, errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc()};
}

inline from_chars_result from_chars(const char *first, const char *last, double &value) {
    char buf[512];
    const size_t length = static_cast<size_t>(last - first) < sizeof buf - 1
                              ? static_cast<size_t>(last - first)
                              : sizeof buf - 1;
    std::memcpy(buf, first, length);
    buf[length] = '\0';
    char *end = nullptr;
    const double v = std::strtod(buf, &end);
    if (end == buf)
        return {first, errc::invalid_argument};
    value = v;
    return {first + (end - buf), errc()};
}

} // namespace std
#endif
