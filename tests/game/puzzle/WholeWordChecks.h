/*
 * Tells whether a laid-out text keeps its words and lines whole, as a gtest assertion result.
 * ShowsWhole takes line starts and glyph rectangles from the text's cached generator and compares
 * the starts with the ICU boundaries that WordBoundaries finds in the same UTF-16 units, so both
 * sides share one index. It stops at the first line that fails and names the text and the place in
 * its message.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace level_screen_test {

// Checks of how a laid-out text breaks into lines, for texts of any language.

// ICU's word boundaries of a text, in UTF-16 units.
inline std::vector<bool> WordBoundaries(const std::u16string& units) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    // One entry more than there are units, as the end of the text is a boundary too: "ice cream"
    // sets 0, 3, 4 and 9. If ICU fails, no entry is set and ShowsWhole fails on the first line it
    // checks.
    std::vector<bool> boundaries(units.size() + 1, false);
    if (U_FAILURE(status))
        return boundaries;
    // A read-only alias of the caller's units, with false for "not null-terminated". Nothing is
    // copied, so units must outlive the iteration.
    const icu::UnicodeString text(false, reinterpret_cast<const UChar*>(units.data()),
                                  static_cast<int32_t>(units.size()));
    words->setText(text);
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next())
        boundaries[static_cast<std::size_t>(at)] = true;
    return boundaries;
}

// A text shows its words whole: every line starts at an ICU word boundary, and no line is wider than the text.
inline ::testing::AssertionResult ShowsWhole(const engine::Ref<engine::Text>& text, const char* where) {
    if (!text)
        return ::testing::AssertionFailure() << "no text on the " << where;
    const engine::TextGenerator& layout = text->cachedTextGenerator();
    const std::u16string& units = layout.units();
    const std::vector<bool> boundaries = WordBoundaries(units);
    // The glyph rectangles are in the generator's pixels, so the width is scaled to match them.
    const float width = text->rectTransform()->rect().width * text->pixelsPerUnit();
    const std::vector<engine::UILineInfo>& lines = layout.lines();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::size_t start = static_cast<std::size_t>(lines[l].startCharIdx);
        // A line ends where the next one starts; the last has no successor and ends with the text.
        const std::size_t end =
            l + 1 < lines.size() ? static_cast<std::size_t>(lines[l + 1].startCharIdx) : units.size();
        if (!boundaries[start])
            return ::testing::AssertionFailure()
                   << "'" << text->text() << "' on the " << where << " breaks inside a word at unit " << start;
        float right = 0.0f;
        for (std::size_t i = start; i < end; ++i) {
            const engine::Rect glyph = layout.GlyphRect(static_cast<int>(i));
            right = std::max(right, glyph.x + glyph.width);
        }
        float left = start < end ? layout.characters()[start].cursorPos.x : 0.0f;
        if (right - left > width + 0.5f)
            return ::testing::AssertionFailure() << "'" << text->text() << "' on the " << where << ": line " << l
                                                 << " is " << (right - left) << " wide in " << width;
    }
    if (layout.characterCountVisible() != layout.characterCount())
        return ::testing::AssertionFailure() << "'" << text->text() << "' on the " << where << " is cut off";
    return ::testing::AssertionSuccess() << "size " << layout.fontSizeUsedForBestFit();
}

} // namespace level_screen_test
