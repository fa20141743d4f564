#pragma once
// Splits a fuzzer's bytes into the values a target needs: fixed-width numbers from the front, texts
// separated by a NUL byte. The same bytes always give the same values, on every compiler.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    template <class T> T number() {
        T v{};
        const std::size_t n = std::min(sizeof(T), m_size - m_pos);
        std::memcpy(&v, m_data + m_pos, n);
        m_pos += n;
        return v;
    }
    // The text up to the next NUL byte (or the end).
    std::string text() {
        const std::size_t start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != 0)
            ++m_pos;
        std::string s(reinterpret_cast<const char *>(m_data) + start, m_pos - start);
        if (m_pos < m_size)
            ++m_pos;
        return s;
    }
    std::string rest() {
        std::string s(reinterpret_cast<const char *>(m_data) + m_pos, m_size - m_pos);
        m_pos = m_size;
        return s;
    }
    bool empty() const { return m_pos >= m_size; }

  private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
