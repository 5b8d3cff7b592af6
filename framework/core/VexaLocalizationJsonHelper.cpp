/*
 * Replaces a component's whole text table from one dictionary and works out the device's language.
 * ParseData runs the inherited parser twice: first into a throwaway component, as a trial that
 * decides whether to go on, then into the real one once that has been cleared. SystemLanguage
 * picks a locale from the environment and hands it to FromLocale, which cuts it into language and
 * region and maps them to a Language.
 */
#include "framework/core/VexaLocalizationJsonHelper.h"

#include "framework/core/VexaDebug.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace {

using engine::appfw::Language;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// ISO 639-1 codes of the languages the device names with a member of the same name.
constexpr std::pair<std::string_view, Language> kSameName[] = {
    {"af", Language::Afrikaans},  {"ar", Language::Arabic},     {"eu", Language::Basque},
    {"be", Language::Belarusian}, {"bg", Language::Bulgarian},  {"ca", Language::Catalan},
    {"cs", Language::Czech},      {"da", Language::Danish},     {"nl", Language::Dutch},
    {"et", Language::Estonian},   {"fo", Language::Faroese},    {"fi", Language::Finnish},
    {"fr", Language::French},     {"de", Language::German},     {"el", Language::Greek},
    {"he", Language::Hebrew},     {"iw", Language::Hebrew},     {"hu", Language::Hungarian},
    {"is", Language::Icelandic},  {"id", Language::Indonesian}, {"in", Language::Indonesian},
    {"it", Language::Italian},    {"ja", Language::Japanese},   {"ko", Language::Korean},
    {"lv", Language::Latvian},    {"lt", Language::Lithuanian}, {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},  {"no", Language::Norwegian},  {"pl", Language::Polish},
    {"ro", Language::Romanian},   {"ru", Language::Russian},    {"sh", Language::SerboCroatian},
    {"sk", Language::Slovak},     {"sl", Language::Slovenian},  {"es", Language::Spanish},
    {"sv", Language::Swedish},    {"th", Language::Thai},       {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese},
};

} // namespace

bool VexaLocalizationJsonHelper::ParseData(engine::appfw::LocalizationComponent& localization,
                                           const std::string& dictionaryString, const std::any& userData) {
    engine::appfw::LocalizationComponent staging;
    // The trial runs under the same current language, so that its count tells what the real
    // component would receive.
    staging.SetLanguage(localization.Language());
    if (!DefaultLocalizationHelper::ParseData(staging, dictionaryString, userData))
        return false;
    if (staging.DictionaryCount() == 0) {
        VexaDebug::LogWarning0("The dictionary holds no text of " + engine::appfw::ToString(localization.Language()) +
                               "; the texts held stay.");
        // Counts as success because the text did parse; false is kept for text the parser refuses.
        return true;
    }
    // Reached only after a trial that gave at least one text. Clearing first drops held texts that
    // the new dictionary lacks, which the second parse would not remove.
    localization.RemoveAllRawStrings();
    return DefaultLocalizationHelper::ParseData(localization, dictionaryString, userData);
}

Language VexaLocalizationJsonHelper::SystemLanguage() const {
    // A variable set to empty text counts as unset. The first one with text decides alone: with
    // LC_ALL=C and LANG=de_DE the answer is Unspecified, not German.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return FromLocale(value);
    }
    return Language::Unspecified;
}

Language VexaLocalizationJsonHelper::FromLocale(std::string_view locale) {
    const std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    if (text.empty() || text == "c" || text == "posix")
        return Language::Unspecified;
    const std::size_t split = text.find_first_of("_-");
    const std::string code = text.substr(0, split);
    // Without a separator split is npos, and npos + 1 wraps to 0, which would copy the language
    // code into rest.
    const std::string rest = split == std::string::npos ? std::string() : text.substr(split + 1);
    if (code == "zh") {
        // A region counts only when it is all of rest: "zh-Hant-HK" matches by its script, while
        // "zh-Hans-HK" leaves "hans-hk" and stays simplified.
        const bool traditional = rest.starts_with("hant") || rest == "tw" || rest == "hk" || rest == "mo";
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    if (code == "pt")
        return Language::PortuguesePortugal;
    if (code == "sr" || code == "hr" || code == "bs")
        return Language::SerboCroatian;
    for (const auto& [iso, language] : kSameName) {
        if (iso == code)
            return language;
    }
    return Language::English;
}

namespace VexaLocalizationExtension {

void LoadDictionary(engine::appfw::LocalizationComponent&, const std::string& dictionaryName, VexaLoadType,
                    const std::any&) {
    if (dictionaryName.empty())
        VexaDebug::LogWarning0("Dictionary name is invalid.");
}

} // namespace VexaLocalizationExtension
