/*
 * Settles a fallback from the device language first and lets a usable stored text replace it, so a
 * rejected text still leaves a language with content, plus a reason for the caller.
 */
#include "game/content/StartupLanguage.h"

#include <algorithm>
#include <optional>

namespace StartupLanguage {

using engine::appfw::Language;

bool IsContentLanguage(Language language) {
    return std::find(ContentLanguages.begin(), ContentLanguages.end(), language) != ContentLanguages.end();
}

Choice Choose(const std::string& stored, Language device) {
    Choice choice;
    choice.Language = IsContentLanguage(device) ? device : Language::English;
    if (stored.empty())
        return choice;
    const std::optional<Language> parsed = engine::appfw::TryParseLanguage(stored);
    // Parsing can yield a language outside ContentLanguages, so a parsed value still needs the
    // content check.
    if (!parsed)
        choice.FallbackReason = "the stored language '" + stored + "' names no language";
    else if (!IsContentLanguage(*parsed))
        choice.FallbackReason = "the stored language '" + stored + "' has no content";
    else
        choice.Language = *parsed;
    return choice;
}

} // namespace StartupLanguage
