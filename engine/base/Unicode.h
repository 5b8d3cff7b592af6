#pragma once

#include <string>
#include <string_view>

namespace engine::Unicode {

// Character classes by Unicode general category (through ICU), the categories listed next to each test.
bool IsLetter(char32_t c);        // Lu, Ll, Lt, Lm, Lo
bool IsDigit(char32_t c);         // Nd
bool IsNumber(char32_t c);        // Nd, Nl, No
bool IsLetterOrDigit(char32_t c); // letters and Nd
bool IsWhiteSpace(char32_t c);    // the White_Space property: Zs, Zl, Zp, U+0009..U+000D, U+0085
bool IsPunctuation(char32_t c);   // Pc, Pd, Ps, Pe, Pi, Pf, Po
bool IsSymbol(char32_t c);        // Sm, Sc, Sk, So
bool IsUpper(char32_t c);         // Lu
bool IsLower(char32_t c);         // Ll
bool IsControl(char32_t c);       // Cc

// Case mapping of UTF-8 text, character by character with the simple (one-to-one) mappings, so that the
// length of the text never changes ("ß" stays "ß"). A culture name whose language is Turkish or Azerbaijani
// ("tr", "tr-TR", "az-Latn-AZ") maps i <-> İ and ı <-> I; every other culture name, and the empty name,
// maps as the invariant culture. The invariant mapping leaves ı and İ unchanged. Invalid UTF-8 becomes U+FFFD.
std::string ToUpper(std::string_view text, std::string_view cultureName);
std::string ToLower(std::string_view text, std::string_view cultureName);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

char32_t ToUpper(char32_t c, std::string_view cultureName);
char32_t ToLower(char32_t c, std::string_view cultureName);
char32_t ToUpperInvariant(char32_t c);
char32_t ToLowerInvariant(char32_t c);

// Remove Unicode white space (IsWhiteSpace) from both ends, the start or the end.
std::string TrimWhiteSpace(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

} // namespace engine::Unicode
