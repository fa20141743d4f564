#pragma once
// Decimal texts for checking number reading: an optional sign, 1 to 20 digits with the point anywhere, and in
// a third of them an exponent from -30 to 30. The same seed gives the same texts.
#include <cstdint>
#include <string>

class RandomDecimals {
  public:
    explicit RandomDecimals(std::uint64_t seed) : m_seed(seed) {}

    // The next text, written into `s`.
    void next(std::string &s) {
        s.clear();
        if (bits() & 1)
            s += '-';
        const int digits = 1 + static_cast<int>(bits() % 20);
        const int point = static_cast<int>(bits() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                s += '.';
            s += static_cast<char>('0' + bits() % 10);
        }
        if (bits() % 3 == 0)
            s += "e" + std::to_string(static_cast<int>(bits() % 61) - 30);
    }

  private:
    std::uint64_t bits() {
        m_seed ^= m_seed << 13;
        m_seed ^= m_seed >> 7;
        m_seed ^= m_seed << 17;
        return m_seed;
    }
    std::uint64_t m_seed;
};
