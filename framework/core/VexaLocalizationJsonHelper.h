#pragma once

#include "engine/appfw/LocalizationComponent.h"
#include "framework/core/VexaLoadType.h"

#include <any>
#include <string>
#include <string_view>

// The game's dictionary parser: the JSON format of language blocks of DefaultLocalizationHelper, read so that one
// dictionary is the whole text table of its language. The text is parsed into a staging table first; only when it
// parses whole are the held texts removed and the new ones added, so a refused or malformed dictionary leaves
// every text that was held. A dictionary that parses but holds no text of the current language also leaves them,
// with a warning. The device's language comes from its locale. Holds no state.
class VexaLocalizationJsonHelper : public engine::appfw::DefaultLocalizationHelper {
public:
    bool ParseData(engine::appfw::LocalizationComponent& localization, const std::string& dictionaryString,
                   const std::any& userData) override;
    // The device's language from the locale of LC_ALL, LC_MESSAGES or LANG (the first that is set).
    engine::appfw::Language SystemLanguage() const override;

    // The language of a locale such as "de_DE.UTF-8", "zh_TW" or "pt-BR". Languages the device names alike map to
    // their member; Chinese without a script or region to ChineseSimplified, Taiwan and Hong Kong to
    // ChineseTraditional; every Portuguese to PortuguesePortugal; an empty, "C" or "POSIX" locale to Unspecified;
    // English, Hindi and every other language to English.
    static engine::appfw::Language FromLocale(std::string_view locale);
};

namespace VexaLocalizationExtension {

// Only checks the name: an empty one logs the warning "Dictionary name is invalid."; dictionaries are read by the
// preload and the language service.
void LoadDictionary(engine::appfw::LocalizationComponent& localization, const std::string& dictionaryName,
                    VexaLoadType loadType, const std::any& userData = {});

} // namespace VexaLocalizationExtension
