#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf16 {

// Text is UTF-8; these helpers count and index it in UTF-16 code units, as the game's text lengths and indices
// do. A character outside the basic plane counts as two units. Invalid UTF-8 is read as U+FFFD, one unit per
// maximal invalid subsequence, never as undefined behaviour. Converting UTF-16 back to UTF-8 turns a lone
// surrogate (for example half of a pair cut by Substring) into U+FFFD.

// Reads the code point at byte `offset` and moves `offset` past it; U+FFFD for an invalid sequence.
// `offset` must be below utf8.size().
char32_t DecodeCodePoint(std::string_view utf8, std::size_t& offset);
// Appends the UTF-8 form of `c`; surrogates and values above U+10FFFF are written as U+FFFD.
void AppendCodePoint(std::string& utf8, char32_t c);

// The bytes before the first invalid sequence: all of them for valid UTF-8.
std::size_t ValidLength(std::string_view utf8);

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

int Length(std::string_view utf8);

// The unit at `index`; ArgumentOutOfRangeException outside [0, Length).
char16_t CodeUnitAt(std::string_view utf8, int index);

// Units from `start` to the end; ArgumentOutOfRangeException when start < 0 or start > Length.
std::string Substring(std::string_view utf8, int start);
// `length` units from `start`; ArgumentOutOfRangeException when either is negative or the range passes the end.
std::string Substring(std::string_view utf8, int start, int length);

// Ordinal search in code units. The index of the first match at or after `start`, or -1; an empty needle is
// found at `start`. ArgumentOutOfRangeException when start < 0 or start > Length.
int IndexOf(std::string_view text, std::string_view needle, int start = 0);
// The index of the last match, or -1; an empty needle is found at Length.
int LastIndexOf(std::string_view text, std::string_view needle);

} // namespace engine::Utf16
