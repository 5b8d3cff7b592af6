#pragma once

#include "engine/appfw/FrameworkComponent.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// What the start has before any resource is loaded: the build information and the default dictionary, as text.
class VexaBuiltinDataComponent : public engine::appfw::FrameworkComponent {
public:
    // Where the first scene's copies of the two texts live under the content root.
    static constexpr const char* BuildInfoFile = "Config/BuildInfo.json";
    static constexpr const char* DefaultDictionaryFile = "Config/DefaultDictionary.json";

    // Reads both texts from the content root; a missing file leaves its text absent.
    void LoadTextAssets();

    // Parses the build information; a missing or empty text, or one that is no JSON object, is logged.
    void InitBuildInfo();
    // Has the localisation component parse the default dictionary; a missing, empty or bad text is logged.
    void InitDefaultDictionary();

    const std::optional<nlohmann::ordered_json>& BuildInfo() const { return m_BuildInfo; }

    std::optional<std::string> m_BuildInfoTextAsset;
    std::optional<std::string> m_DefaultDictionaryTextAsset;

private:
    std::optional<nlohmann::ordered_json> m_BuildInfo;
};
