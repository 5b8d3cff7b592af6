#include "engine/ui/LineBreaks.h"

#include "engine/base/Log.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {

namespace {

// The iterators of the thread, made once: making one loads ICU's rules (and, on first use, its dictionaries).
struct Iterators {
    std::unique_ptr<icu::BreakIterator> line;
    std::unique_ptr<icu::BreakIterator> word;

    Iterators() {
        UErrorCode status = U_ZERO_ERROR;
        line.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            line.reset();
        status = U_ZERO_ERROR;
        word.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            word.reset();
        if (!line || !word)
            Log::Write(LogLevel::Error, std::string("ICU has no line or word break rules (") + u_errorName(status) +
                                            "): texts wrap only at spaces.");
    }
};

Iterators& ThreadIterators() {
    thread_local Iterators iterators;
    return iterators;
}

bool Space(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\u3000';
}

} // namespace

std::vector<bool> LineBreakOpportunities(const std::u16string& units) {
    const std::size_t count = units.size();
    std::vector<bool> breaks(count + 1, false);
    if (count == 0)
        return breaks;
    Iterators& iterators = ThreadIterators();
    if (!iterators.line || !iterators.word) {
        for (std::size_t i = 1; i < count; ++i)
            breaks[i] = Space(units[i - 1]) && !Space(units[i]);
        return breaks;
    }
    // An alias of the units, which outlive both passes.
    const icu::UnicodeString text(false, reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(count));
    std::vector<bool> wordBoundary(count + 1, false);
    iterators.word->setText(text);
    for (int32_t at = iterators.word->first(); at != icu::BreakIterator::DONE; at = iterators.word->next())
        wordBoundary[static_cast<std::size_t>(at)] = true;
    iterators.line->setText(text);
    for (int32_t at = iterators.line->first(); at != icu::BreakIterator::DONE; at = iterators.line->next()) {
        const std::size_t i = static_cast<std::size_t>(at);
        if (i > 0 && i < count && wordBoundary[i] && units[i - 1] != u'\n')
            breaks[i] = true;
    }
    // The iterators keep a reference to the text they were given: leave them on one that lives on.
    static const icu::UnicodeString none;
    iterators.word->setText(none);
    iterators.line->setText(none);
    return breaks;
}

} // namespace engine
