// Reading numbers: StrToFloat (with its exact fast path) against strtold alone, on data lines of one
// decimal, and the fast path checked against strtold on 10^7 random decimal texts.
#include "RandomDecimals.h"
#include "runtime/Extended.h"
#include "runtime/NumText.h"

#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Text i joins 140 + i % 40 and the digit i % 10, so i = 57 gives "157.7". As 10 divides 40, the
// sequence repeats after 40 texts, and the lines hold just 40 different numbers.
std::vector<std::string> heights(std::size_t n) {
    std::vector<std::string> lines;
    lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        lines.push_back(std::to_string(140 + i % 40) + "." + std::to_string(i % 10));
    return lines;
}

void BM_StrToFloat(benchmark::State &state) {
    const std::vector<std::string> lines = heights(100000);
    for (auto _ : state)
        for (const std::string &s : lines)
            benchmark::DoNotOptimize(rt::StrToFloat(s));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_StrToFloat)->Unit(benchmark::kMillisecond);

void BM_StrtoldAndRounding(benchmark::State &state) {
    const std::vector<std::string> lines = heights(100000);
    // An explicit C locale makes the point the decimal separator whatever locale the process runs
    // in. It is created once, outside the timed loop, and freed at the end.
    locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    // The rounding to double is timed along with strtold, not the parsing alone.
    for (auto _ : state)
        for (const std::string &s : lines)
            benchmark::DoNotOptimize(rt::RoundToDouble(strtold_l(s.c_str(), nullptr, c)));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
    freelocale(c);
}
BENCHMARK(BM_StrtoldAndRounding)->Unit(benchmark::kMillisecond);

// 10^7 texts of 1 to 20 digits with a point anywhere and exponents -30 to 30: "mismatches" must be 0.
void BM_FastPathAgreesWithStrtold(benchmark::State &state) {
    locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    std::int64_t fast = 0, mismatches = 0;
    for (auto _ : state) {
        // Built inside the loop from a fixed seed, so a pass always tests the same texts and a
        // mismatch can be reproduced.
        RandomDecimals texts(0x2545F4914F6CDD1Du);
        std::string s;
        for (int i = 0; i < 10000000; ++i) {
            texts.next(s);
            long double v = 0;
            // Only texts the fast path accepts are compared; refused ones are skipped. Zero
            // mismatches therefore mean something only together with a large "fast" count.
            if (rt::detail::ReadShortDecimal(s, v)) {
                ++fast;
                const long double w = strtold_l(s.c_str(), nullptr, c);
                // An x87 long double keeps its value in the first 10 bytes and the rest is padding
                // with no defined content, so comparing the full size could report false
                // differences. Comparing bytes also tells -0 from 0, which == would not.
                mismatches += std::memcmp(&v, &w, 10) != 0;
            }
        }
    }
    state.counters["fast"] = static_cast<double>(fast);
    state.counters["mismatches"] = static_cast<double>(mismatches);
    freelocale(c);
}
// One pass already covers the 10^7 texts, and further passes would only repeat them and add to
// both counters.
BENCHMARK(BM_FastPathAgreesWithStrtold)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
