#pragma once

#include <string>
#include <vector>

namespace engine {

// Where a line of the text may start, one flag per UTF-16 unit (index 0 is never one): ICU's line-break
// opportunities that are also ICU word boundaries. So a line breaks after spaces and hyphens, between words of
// scripts written without spaces (Thai, Chinese, Japanese, found with ICU's dictionaries) and never inside a
// word: not inside "SICHERHEITSKONTROLLE", not between the syllables of a Thai or Korean word nor between the
// characters of a Chinese word. Line feeds are not break opportunities here: the layout ends lines at them itself.
std::vector<bool> LineBreakOpportunities(const std::u16string& units);

} // namespace engine
