/*
 * Converts languages to text and back through one table of names built at compile time. Writing
 * falls back to the number for a value without a name, and reading tries the name first and then
 * the number.
 */
#include "engine/appfw/Language.h"

#include "engine/base/EnumNames.h"

#include <charconv>

namespace engine::appfw {

namespace {

// Names are tied to enumerators by position, so this list must keep the exact order of the
// enumeration.
constexpr auto kNames = MakeSequentialEnumNames<Language>({
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Persian",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "SerbianCyrillic",
    "SerbianLatin",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "Hindi",
    "Malay",
    "Filipino",
    "Bengali",
    "Nepali",
    "Farsi",
    "Hausa",
    "Urdu",
    "Kiswahili",
});

// Pins a few numbers, because a language can also be read back from its number: a member inserted
// in the middle would give stored numbers another meaning.
static_assert(static_cast<int>(Language::English) == 14 && static_cast<int>(Language::Spanish) == 45 &&
              static_cast<int>(Language::Bengali) == 54 && LanguageCount == 60);
static_assert(kNames.Entries().size() == LanguageCount && kNames.Parse("Kiswahili") == Language::Kiswahili);

} // namespace

std::string ToString(Language language) {
    return kNames.NameOrNumber(language);
}

std::optional<Language> TryParseLanguage(std::string_view text) {
    if (const std::optional<Language> named = kNames.Parse(text))
        return named;
    // "14" answers English; "60" and "-1" fall outside the range, and "14x" leaves ptr short of
    // the end, so all three answer nullopt.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (!text.empty() && ec == std::errc() && ptr == end && value >= 0 && value < LanguageCount) {
        return static_cast<Language>(value);
    }
    return std::nullopt;
}

} // namespace engine::appfw
