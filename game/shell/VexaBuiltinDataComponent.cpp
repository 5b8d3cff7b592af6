/*
 * Reads two texts from the content root and turns them into the build information and dictionary
 * entries. LoadTextAssets has to run before the two Init methods, which work on the stored texts.
 * Failures are logged and do not stop the caller.
 */
#include "game/shell/VexaBuiltinDataComponent.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Application.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives no value, while an empty file gives an empty string; the Init
// methods treat both alike.
std::optional<std::string> ReadContentFile(const char* relative) {
    std::ifstream file(std::filesystem::path(engine::Application::ContentRoot()) / relative, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

void VexaBuiltinDataComponent::LoadTextAssets() {
    m_BuildInfoTextAsset = ReadContentFile(BuildInfoFile);
    m_DefaultDictionaryTextAsset = ReadContentFile(DefaultDictionaryFile);
}

void VexaBuiltinDataComponent::InitBuildInfo() {
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->empty()) {
        VexaDebug::Log("Build info can not be found or empty.");
        return;
    }
    // With exceptions turned off, bad text gives a discarded value. The object test rejects that
    // as well as valid JSON of another kind, such as [1].
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*m_BuildInfoTextAsset, nullptr, false);
    if (!parsed.is_object()) {
        VexaDebug::LogWarning0("Parse build info failure.");
        return;
    }
    m_BuildInfo = std::move(parsed);
}

void VexaBuiltinDataComponent::InitDefaultDictionary() {
    if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->empty()) {
        VexaDebug::Log("Default dictionary can not be found or empty.");
        return;
    }
    const auto& localization = VexaGameEntryBase::Localization();
    if (!localization || !localization->ParseData(*m_DefaultDictionaryTextAsset))
        VexaDebug::LogWarning0("Parse default dictionary failure.");
}
