#pragma once

#include "engine/appfw/Language.h"
#include "engine/base/OrderedMap.h"

#include <functional>
#include <string>

// The content languages and their display names, in the order the language picker lists them. The game
// registers where they come from when it binds (the framework never includes the game); while nothing is
// registered the list is empty. Process-wide; main thread only.
class VexaLanguageList {
public:
    using Names = engine::OrderedMap<engine::appfw::Language, std::string>;

    static void Register(std::function<const Names&()> names);
    // Forgets the registration; a test's reset of the framework's singletons includes it.
    static void Reset();

    static const Names& LanguageName();
    // The display name, or the language's code (its member name) when the list has none.
    static std::string DisplayName(engine::appfw::Language language);
};
