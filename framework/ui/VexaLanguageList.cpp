/*
 * Keeps one process-wide function that supplies the language names, and looks names up through it.
 * The function is called on each lookup and its result is not cached here.
 */
#include "framework/ui/VexaLanguageList.h"

#include "engine/base/ProcessState.h"

namespace {

struct State {
    std::function<const VexaLanguageList::Names&()> Names;
};

State& TheState() {
    static State& state = engine::NeverDestroyed<State>();
    return state;
}

} // namespace

void VexaLanguageList::Register(std::function<const Names&()> names) {
    TheState().Names = std::move(names);
    // The registry forgets its resets once it has run them, so each registration adds its own.
    engine::RegisterReset(&VexaLanguageList::Reset);
}

void VexaLanguageList::Reset() {
    // Assigning an empty State also releases whatever the registered function had captured.
    TheState() = {};
}

const VexaLanguageList::Names& VexaLanguageList::LanguageName() {
    static const Names& empty = engine::NeverDestroyed<Names>();
    const auto& names = TheState().Names;
    // The empty list is a lasting object because a reference is returned.
    return names ? names() : empty;
}

std::string VexaLanguageList::DisplayName(engine::appfw::Language language) {
    if (const std::string* name = LanguageName().Find(language))
        return *name;
    return engine::appfw::ToString(language);
}
