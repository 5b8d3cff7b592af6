// Parsing a JSON object of many keys, as a server reply or a preference file of a long-played game holds: the
// shared parse against the library's own insertion-ordered parse, which scans the object for every new key.

#include "engine/json/Json.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string ObjectText(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        if (i > 0)
            text += ',';
        text += "\"key" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

void BM_ParseManyKeys(benchmark::State& state) {
    const std::string text = ObjectText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto value = engine::json::Parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseManyKeys)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_LibraryParseManyKeys(benchmark::State& state) {
    const std::string text = ObjectText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto value = engine::json::Json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibraryParseManyKeys)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
