/*
 * Builds JSON text by appending to one string, placing commas from a stack of flags, one per open
 * object or array. Calls chain and follow document order. The caller matches each begin with its
 * end and, inside an object, writes a key before its value.
 */
#pragma once
// JSON text for the answers the pages read: objects, arrays, strings and booleans, written in order.
#include <string>
#include <vector>

namespace web {

class Json {
  public:
    Json &beginObject() { return open('{'); }
    Json &endObject() { return close('}'); }
    Json &beginArray() { return open('['); }
    Json &endArray() { return close(']'); }
    // Goes through value() for the comma and the escaping; the flag then keeps the value after the
    // colon from getting a comma too.
    Json &key(const std::string &name) {
        value(name);
        m_text += ':';
        m_afterKey = true;
        return *this;
    }
    Json &value(const std::string &text) {
        separate();
        m_text += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (byte < 0x20) {
                static const char hex[] = "0123456789abcdef";
                m_text += "\\u00";
                m_text += hex[byte >> 4];
                m_text += hex[byte & 15];
            } else {
                m_text += c; // UTF-8 passes as it is
            }
        }
        m_text += '"';
        return *this;
    }
    // Without this overload a string literal would convert to bool and be written as true.
    Json &value(const char *text) { return value(std::string(text)); }
    Json &value(bool b) {
        separate();
        m_text += b ? "true" : "false";
        return *this;
    }
    Json &value(long long n) {
        separate();
        m_text += std::to_string(n);
        return *this;
    }
    Json &value(const std::vector<std::string> &texts) {
        beginArray();
        for (const std::string &t : texts)
            value(t);
        return endArray();
    }
    template <class T> Json &field(const std::string &name, const T &v) {
        key(name);
        return value(v);
    }
    const std::string &text() const { return m_text; }

  private:
    std::string m_text;
    std::vector<bool> m_first; // per open object or array: nothing written in it yet
    bool m_afterKey = false;

    void separate() {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first.empty()) {
            if (!m_first.back())
                m_text += ',';
            m_first.back() = false;
        }
    }
    Json &open(char c) {
        // The comma belongs to the enclosing level, so it is settled before the new level's flag
        // is pushed.
        separate();
        m_text += c;
        m_first.push_back(true);
        return *this;
    }
    Json &close(char c) {
        m_text += c;
        m_first.pop_back();
        return *this;
    }
};

} // namespace web
