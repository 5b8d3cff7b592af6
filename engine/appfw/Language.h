#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::appfw {

// The framework's languages. The member name is a language's text everywhere it leaves memory (settings,
// dictionary paths, the "Language" key of dictionaries).
enum class Language : int {
    Unspecified = 0,
    Afrikaans,
    Albanian,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Croatian,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    Georgian,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Macedonian,
    Malayalam,
    Norwegian,
    Persian,
    Polish,
    PortugueseBrazil,
    PortuguesePortugal,
    Romanian,
    Russian,
    SerboCroatian,
    SerbianCyrillic,
    SerbianLatin,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Hindi,
    Malay,
    Filipino,
    Bengali,
    Nepali,
    Farsi,
    Hausa,
    Urdu,
    Kiswahili,
};

inline constexpr int LanguageCount = static_cast<int>(Language::Kiswahili) + 1;

// The member name; the number as text for a value outside the enumeration.
std::string ToString(Language language);
// Exact member name (case matters) or a number naming a member.
std::optional<Language> TryParseLanguage(std::string_view text);

} // namespace engine::appfw
