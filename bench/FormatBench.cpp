// Composite formatting through the framework's formatter, as screens and logs use it: a time text of padded
// integers, a price with two decimals, a mixed line of text, integer and real, and the argument-array form, each
// in the invariant and in a decimal-comma culture.

#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "framework/core/VexaString.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const char* CultureName(int64_t index) {
    return index == 0 ? "" : "de-DE";
}

void BM_TimeText(benchmark::State& state) {
    engine::CultureScope culture(CultureName(state.range(0)));
    int64_t second = 90061;
    for (auto _ : state) {
        std::string text = VexaString::Format("{0:D2}:{1:D2}:{2:D2}", second / 3600, second % 3600 / 60, second % 60);
        benchmark::DoNotOptimize(text);
        ++second;
    }
}
BENCHMARK(BM_TimeText)->Arg(0)->Arg(1);

void BM_PriceText(benchmark::State& state) {
    engine::CultureScope culture(CultureName(state.range(0)));
    double price = 1.99;
    for (auto _ : state) {
        std::string text = VexaString::Format("{0:F2} {1}", price, "USD");
        benchmark::DoNotOptimize(text);
        price += 0.01;
    }
}
BENCHMARK(BM_PriceText)->Arg(0)->Arg(1);

void BM_MixedLine(benchmark::State& state) {
    engine::CultureScope culture(CultureName(state.range(0)));
    const std::string name = "Level";
    int level = 1;
    for (auto _ : state) {
        std::string text = VexaString::Format("{0} {1}: {2} stars, {3:N0} coins, {4} s, {5}", name, level, 3,
                                              1234567 + level, 12.5f, true);
        benchmark::DoNotOptimize(text);
        ++level;
    }
}
BENCHMARK(BM_MixedLine)->Arg(0)->Arg(1);

void BM_ArgumentArray(benchmark::State& state) {
    engine::CultureScope culture(CultureName(state.range(0)));
    const std::vector<engine::FormatArg> args{"gold", 250, 0.75, int64_t{9000000000}};
    for (auto _ : state) {
        std::string text = VexaString::Format("{0}|{1}|{2:P0}|{3}", args);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ArgumentArray)->Arg(0)->Arg(1);

} // namespace
