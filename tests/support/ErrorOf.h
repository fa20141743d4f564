#pragma once
// The message of the program's error that a call raises; empty when it raises none.
#include "runtime/Error.h"

#include <functional>
#include <string>

inline std::string errorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const rt::Error &e) {
        return e.what();
    }
    return {};
}
