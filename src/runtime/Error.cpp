#include "runtime/Error.h"

#include <cstring>

namespace rt {

namespace {
std::string replaceFirst(const std::string &pattern, const std::string &arg) {
    std::size_t p = pattern.find('%');
    while (p != std::string::npos && p + 1 < pattern.size() && pattern[p + 1] != 's' && pattern[p + 1] != 'd')
        p = pattern.find('%', p + 1);
    if (p == std::string::npos || p + 1 >= pattern.size())
        return pattern;
    return pattern.substr(0, p) + arg + pattern.substr(p + 2);
}
} // namespace

std::string format(const char *pattern, const std::string &arg) {
    return replaceFirst(pattern, arg);
}

std::string format(const char *pattern, const std::string &arg1, const std::string &arg2) {
    // Substitute the second argument after the first so that a "%s" inside arg1 is left alone.
    std::string p(pattern);
    std::size_t first = p.find("%s");
    if (first == std::string::npos)
        return p;
    std::string tail = replaceFirst(p.substr(first + 2), arg2);
    return p.substr(0, first) + arg1 + tail;
}

std::string format(const char *pattern, long long arg) {
    return replaceFirst(pattern, std::to_string(arg));
}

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

std::string errorBoxText(const std::string &message) {
    // UTF-8: a character beyond ASCII ends in a byte of 0x80 or more, as its UTF-16 unit is beyond '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

} // namespace rt
