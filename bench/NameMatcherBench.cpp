// Screening 10,000 player names against the shipped banned words: the automaton's one pass over each name against a
// plain scan that searches the name for every word in turn, with the same whole-word test and the same answers.
// Both read names already lower-cased and in UTF-16; lower-casing and converting each name as a check does is timed
// apart.

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTable.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf16.h"
#include "engine/testing/World.h"
#include "game/content/NameManager.h"
#include "game/tables/VexaWordTables.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Matcher = NameManager::AhoCorasickMatcher;

template <class TRow> std::vector<std::shared_ptr<TRow>> ShippedRows(const std::string& name) {
    std::string text;
    const auto path = engine::testing::World::DefaultContentRoot() / "VexaResources/DataTables/Txt" / (name + ".txt");
    engine::appfw::DataTable<TRow> table;
    if (!engine::appfw::ReadWholeFile(path, text) || !table.ParseData(std::string_view(text)))
        throw std::runtime_error("cannot read " + path.string());
    return table.GetAllDataRows();
}

struct Corpus {
    std::vector<std::string> Words;
    std::vector<std::u16string> Words16;
    std::vector<std::string> Names;
    std::vector<std::u16string> Lowered;
};

// Realistic names from the shipped name tables, some with a banned word joined to them or standing apart.
const Corpus& TheCorpus() {
    static const Corpus corpus = [] {
        Corpus c;
        for (const auto& row : ShippedRows<VexaSensitiveWordsInfo>("SensitiveWordsInfo")) {
            c.Words.push_back(engine::Unicode::ToLowerInvariant(engine::Unicode::TrimWhiteSpace(row->Word())));
            c.Words16.push_back(engine::Utf16::ToUtf16(c.Words.back()));
        }
        const auto first = ShippedRows<VexaFirstNameInfo>("FirstNameInfo");
        const auto last = ShippedRows<VexaLastNameInfo>("LastNameInfo");
        std::mt19937 rng(42);
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
        for (int i = 0; i < 10000; ++i) {
            std::string name = first[pick(first.size())]->FirstName() + " " + last[pick(last.size())]->LastName();
            if (i % 10 == 0)
                name += " " + c.Words[pick(c.Words.size())];
            else if (i % 10 == 1)
                name += c.Words[pick(c.Words.size())];
            c.Names.push_back(name);
            c.Lowered.push_back(engine::Utf16::ToUtf16(engine::Unicode::ToLowerInvariant(name)));
        }
        return c;
    }();
    return corpus;
}

// Every word searched for on its own; the hit that ends first wins, the longer one on a tie.
std::optional<std::size_t> ScanForWords(const std::vector<std::u16string>& words, std::u16string_view text) {
    std::optional<std::size_t> best;
    std::size_t bestEnd = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::u16string& word = words[w];
        for (std::size_t at = text.find(word); at != std::u16string_view::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size() - 1;
            if (best && (end > bestEnd || (end == bestEnd && word.size() <= words[*best].size())))
                break;
            if (Matcher::IsWordBoundary(text, static_cast<int>(at), static_cast<int>(end))) {
                best = w;
                bestEnd = end;
                break;
            }
        }
    }
    return best;
}

void CheckSameAnswers(const Corpus& c, const Matcher& matcher) {
    for (const std::u16string& name : c.Lowered) {
        const auto automaton = matcher.FindFirstMatchWithWordBoundary(std::u16string_view(name));
        const auto scanned = ScanForWords(c.Words16, name);
        if (automaton != (scanned ? std::optional<std::string>(c.Words[*scanned]) : std::nullopt))
            throw std::logic_error("the scan and the automaton disagree on " + engine::Utf16::FromUtf16(name));
    }
}

void BM_AutomatonOverNames(benchmark::State& state) {
    const Corpus& c = TheCorpus();
    const Matcher matcher(c.Words);
    CheckSameAnswers(c, matcher);
    int hits = 0;
    for (auto _ : state) {
        for (const std::u16string& name : c.Lowered)
            hits += matcher.FindFirstMatchWithWordBoundary(std::u16string_view(name)).has_value();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.Lowered.size()));
}
BENCHMARK(BM_AutomatonOverNames)->Unit(benchmark::kMillisecond);

void BM_SubstringScanOverNames(benchmark::State& state) {
    const Corpus& c = TheCorpus();
    int hits = 0;
    for (auto _ : state) {
        for (const std::u16string& name : c.Lowered)
            hits += ScanForWords(c.Words16, name).has_value();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.Lowered.size()));
}
BENCHMARK(BM_SubstringScanOverNames)->Unit(benchmark::kMillisecond);

void BM_LowerCaseThenAutomaton(benchmark::State& state) {
    const Corpus& c = TheCorpus();
    const Matcher matcher(c.Words);
    int hits = 0;
    for (auto _ : state) {
        for (const std::string& name : c.Names)
            hits += matcher.FindFirstMatchWithWordBoundary(engine::Unicode::ToLowerInvariant(name)).has_value();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.Names.size()));
}
BENCHMARK(BM_LowerCaseThenAutomaton)->Unit(benchmark::kMillisecond);

// Building the automaton over the shipped words, once per run of the game.
void BM_BuildAutomaton(benchmark::State& state) {
    const Corpus& c = TheCorpus();
    for (auto _ : state) {
        Matcher matcher(c.Words);
        benchmark::DoNotOptimize(matcher);
    }
}
BENCHMARK(BM_BuildAutomaton)->Unit(benchmark::kMicrosecond);

} // namespace
