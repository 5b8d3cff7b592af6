#include "game/shell/ProcedureLaunch.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/SoundExtension.h"
#include "game/content/StartupLanguage.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedureCheckVersion.h"
#include "game/shell/VexaBuiltinDataComponent.h"

#include <optional>
#include <string>

namespace {

constexpr const char* LanguageSetting = "Setting.Language";
// Music and effects start below full volume until the player sets them.
constexpr float DefaultVolume = 0.7f;

// The stored mute and volume of a group; a volume never stored is `defaultVolume`, or the configured one without it.
void InitSoundGroup(const std::string& group, std::optional<float> defaultVolume = std::nullopt) {
    const auto& sound = GameEntry::Sound();
    const auto& setting = GameEntry::Setting();
    if (!sound || !setting)
        return;
    // The groups come with the sound settings of the first scene; without them there is nothing to set.
    const auto soundGroup = sound->GetSoundGroup(group);
    if (!soundGroup) {
        VexaDebug::LogWarning0("Sound group '" + group + "' is not configured; it plays nothing.");
        return;
    }
    SoundExtension::Mute(
        *sound, group,
        setting->GetBool(engine::Format(engine::Culture::Invariant(), SoundExtension::SoundGroupMuted, group), false));
    soundGroup->SetVolume(
        setting->GetFloat(engine::Format(engine::Culture::Invariant(), SoundExtension::SoundGroupVolume, group),
                          defaultVolume.value_or(soundGroup->Volume())));
}

} // namespace

void ProcedureLaunch::OnEnter(engine::appfw::Fsm& fsm) {
    ProcedureBase::OnEnter(fsm);
    // nlohmann-json reads JSON integers into double fields as they are, so no importer is registered.
    if (const auto& builtin = GameEntry::BuiltinData())
        builtin->InitBuildInfo();
    InitLanguageSettings();
    // Resource variants select nothing on the desktop: the packaged content has one variant.
    VexaDebug::Log("Init current variant complete.");
    VexaDebug::Log("Init quality settings complete.");
    InitSoundSettings();
    if (const auto& builtin = GameEntry::BuiltinData())
        builtin->InitDefaultDictionary();
    if (const auto& platform = GameEntry::Platform())
        platform->InitSdk(0);
}

void ProcedureLaunch::OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    ChangeState<ProcedureSplash>(fsm);
}

void ProcedureLaunch::InitLanguageSettings() {
    const auto& localization = GameEntry::Localization();
    const auto& setting = GameEntry::Setting();
    if (!localization || !setting)
        return;
    const StartupLanguage::Choice choice =
        StartupLanguage::Choose(setting->GetString(LanguageSetting, ""), localization->SystemLanguage());
    const std::string name = engine::appfw::ToString(choice.Language);
    if (!choice.FallbackReason.empty())
        VexaDebug::LogWarning0("Language: " + choice.FallbackReason + "; starting in " + name + ".");
    localization->SetLanguage(choice.Language);
    setting->SetString(LanguageSetting, name);
    setting->Save();
    VexaDebug::LogD0("Init language settings complete, current language is '{0}'.", name);
}

void ProcedureLaunch::InitSoundSettings() {
    InitSoundGroup(SoundExtension::MusicGroupName, DefaultVolume);
    InitSoundGroup(SoundExtension::SoundGroupName, DefaultVolume);
    InitSoundGroup(SoundExtension::UISoundGroupName);
    VexaDebug::Log("Init sound settings complete.");
}

void ProcedureSplash::OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    ChangeState<ProcedureCheckVersion>(fsm);
}
