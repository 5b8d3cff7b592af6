#pragma once

#include "engine/appfw/Language.h"

#include <array>
#include <string>

// The language the game starts in. Only the twelve languages with content of their own are accepted, in the
// order the language list shows them.
namespace StartupLanguage {

inline constexpr std::array<engine::appfw::Language, 12> ContentLanguages{
    engine::appfw::Language::English,
    engine::appfw::Language::PortugueseBrazil,
    engine::appfw::Language::Italian,
    engine::appfw::Language::Spanish,
    engine::appfw::Language::German,
    engine::appfw::Language::French,
    engine::appfw::Language::ChineseTraditional,
    engine::appfw::Language::Japanese,
    engine::appfw::Language::Korean,
    engine::appfw::Language::Malay,
    engine::appfw::Language::Indonesian,
    engine::appfw::Language::Thai,
};

bool IsContentLanguage(engine::appfw::Language language);

struct Choice {
    engine::appfw::Language Language = engine::appfw::Language::English;
    // Why the stored text was not taken; empty when it was, or when nothing was stored.
    std::string FallbackReason;
};

// The stored language when it parses (a member name, case-sensitive, or its number) and has content; otherwise the
// device language when it has content; otherwise English.
Choice Choose(const std::string& stored, engine::appfw::Language device);

} // namespace StartupLanguage
