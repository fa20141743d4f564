#pragma once
// The program's exception: a run-time error with the Japanese message the error box shows.
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
  public:
    explicit Error(const std::string &message) : std::runtime_error(message), m_message(message) {}
    // The whole message; what() would end it at a NUL byte.
    const std::string &message() const { return m_message; }

  private:
    std::string m_message;
};

[[noreturn]] inline void raise(const std::string &message) {
    throw Error(message);
}

// Replaces the first "%s" (or "%d") in a message pattern.
std::string format(const char *pattern, const std::string &arg);
std::string format(const char *pattern, const std::string &arg1, const std::string &arg2);
std::string format(const char *pattern, long long arg);
// A message pattern with its "%s" and "%d" filled in order, in one pass: an argument that holds "%s" (a file
// name) stays as it is.
std::string fill(const char *pattern, std::initializer_list<std::string> args);

// A message as the error box shows it: a full stop added when it ends in a character after '.' (any letter,
// digit or Japanese character; "。" and ")" endings are left as they are).
std::string errorBoxText(const std::string &message);

} // namespace rt
