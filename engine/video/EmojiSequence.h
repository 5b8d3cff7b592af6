#pragma once

#include <cstddef>
#include <string_view>

namespace engine::video {

// The length, in code points, of the emoji sequence that starts the text and asks to be drawn as a colour
// picture, or 0 when none does. A sequence is one emoji with what joins it into one picture: a variation selector,
// a skin-tone modifier, tag characters, a keycap mark, or a zero-width joiner and the next emoji; a pair of
// regional indicators is a flag. Characters that are emoji but draw as text by default (a heart, a digit) count
// only with variation selector 16, a modifier or a keycap mark; variation selector 15 keeps them text.
std::size_t EmojiSequenceLength(std::u32string_view text);

} // namespace engine::video
