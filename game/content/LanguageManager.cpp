// The content language: the language list, the switch and the watch of its dictionary load. The look-ups of the
// current language's content are in LanguageManagerLookups.cpp.
#include "game/content/LanguageManager.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/LoadDictionaryEventArgs.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaLocalizationJsonHelper.h"
#include "framework/core/VexaNotification.h"
#include "game/content/StartupLanguage.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using engine::appfw::EventHandler;
using engine::appfw::Language;
using engine::appfw::LoadDictionaryFailureEventArgs;
using engine::appfw::LoadDictionarySuccessEventArgs;

// SetLanguage writes the chosen language's name under this key before the dictionary load has
// reported back, so a switch back after a failure has to write it again.
constexpr const char* kLanguageSetting = "Setting.Language";
// Failed loads that are each followed by a switch back; later failures keep the failed language.
constexpr int kRevertingFailures = 4;

// Display names of StartupLanguage::ContentLanguages, in the same order.
constexpr std::array<std::string_view, StartupLanguage::ContentLanguages.size()> kDisplayNames{
    "English", "Português (Brasil)", "Italiano", "Español", "Deutsch", "Français", "繁體中文", "日本語", "한국어",
    "Malay",   "Indonesian",         "Thai",
};

} // namespace

// Falls back to English while no localization component is bound, so path building and other
// callers get a value without a null check.
engine::appfw::Language LanguageManager::CurrentLanguage() {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? localization->Language() : Language::English;
}

void LanguageManager::InitData() {
    VexaInstance<LanguageManager>::InitData();
    // Names and languages are paired by index, so both lists must change together: a language
    // added without a display name still compiles and gets an empty one.
    for (std::size_t i = 0; i < StartupLanguage::ContentLanguages.size(); ++i)
        LanguageName.Set(StartupLanguage::ContentLanguages[i], std::string(kDisplayNames[i]));
}

LanguageManager::~LanguageManager() {
    SubscribeLoadEvents(false);
}

// Subscribing uses the event component bound now, while unsubscribing goes to the one remembered
// in watchedEvents. The weak reference lets the destructor call this after that component is gone,
// or when nothing was subscribed; both end at the null check.
void LanguageManager::SubscribeLoadEvents(bool subscribe) {
    const std::shared_ptr<engine::appfw::EventComponent> events =
        subscribe ? VexaGameEntryBase::Event() : watchedEvents.lock();
    if (!events)
        return;
    // The handlers are built anew on each call, so removal relies on two handlers for the same
    // object and method comparing equal.
    const std::pair<int, EventHandler> handlers[] = {
        {LoadDictionarySuccessEventArgs::EventId, EventHandler(this, &LanguageManager::OnLoadDictionarySuccess)},
        {LoadDictionaryFailureEventArgs::EventId, EventHandler(this, &LanguageManager::OnLoadDictionaryFailure)},
    };
    for (const auto& [id, handler] : handlers) {
        if (subscribe)
            events->Subscribe(id, handler);
        else if (events->Check(id, handler))
            events->Unsubscribe(id, handler);
    }
    watchedEvents = subscribe ? events : nullptr;
}

// Starts a switch whose outcome arrives later in one of the two load handlers. Asking for the
// language already in use starts no load and stores nothing.
void LanguageManager::SetLanguage(engine::appfw::Language language) {
    const auto& localization = VexaGameEntryBase::Localization();
    if (!localization) {
        VexaDebug::Error("SetLanguage: the localization component is not bound.");
        return;
    }
    // Kept for the switch back in OnLoadDictionaryFailure. That call passes this very field, which
    // is overwritten here, so the parameter has to stay a copy.
    originalLanguage = localization->Language();
    // Only the content languages have dictionaries; another language would load none.
    if (!StartupLanguage::IsContentLanguage(language)) {
        VexaDebug::LogWarning0("SetLanguage: '" + engine::appfw::ToString(language) +
                               "' has no content of its own; English is used.");
        language = Language::English;
    }
    if (language == localization->Language())
        return;
    // allow is true while no load is being watched. A second switch during a load skips this
    // block, so the handlers are not subscribed twice.
    if (allow) {
        allow = false;
        SubscribeLoadEvents(true);
    }
    const auto& setting = VexaGameEntryBase::Setting();
    if (setting)
        setting->SetString(kLanguageSetting, engine::appfw::ToString(language));
    localization->SetLanguage(language);
    if (setting)
        setting->Save();
    GetMiddleMappingInfo();
    // Must follow the localization's SetLanguage, because the path is built from CurrentLanguage.
    // Replacing the watched path also makes the handlers ignore a load still running for an
    // earlier language.
    watchedDictionary = GetDictionaryAsset("Default", VexaLoadType::Json);
    // The game's parser replaces the texts once the new file has parsed whole; any other parser adds to what is held.
    if (!dynamic_cast<VexaLocalizationJsonHelper*>(localization->GetLocalizationHelper().get()))
        localization->RemoveAllRawStrings();
    localization->ReadData(watchedDictionary, Instance());
}

// The name argument is ignored: the file is Default in the current language's folder, ending in
// json for Json, xml for Text and bytes for any other load type.
std::string LanguageManager::GetDictionaryAsset(const std::string&, VexaLoadType loadType) {
    const char* extension = "bytes";
    if (loadType == VexaLoadType::Json)
        extension = "json";
    else if (loadType == VexaLoadType::Text)
        extension = "xml";
    return "Assets/GameMain/VexaResources/Localization/" + engine::appfw::ToString(CurrentLanguage()) +
           "/Dictionaries/Default." + extension;
}

void LanguageManager::OnLoadDictionarySuccess(std::any, engine::appfw::GameEventArgs& e) {
    const auto& args = static_cast<const LoadDictionarySuccessEventArgs&>(e);
    // The event reports other dictionary loads too; only the one started by the latest switch may
    // end the watch.
    if (args.DictionaryAssetName() != watchedDictionary)
        return;
    VexaDebug::Info0("Load dictionary '" + args.DictionaryAssetName() + "' OK.");
    VexaNotification::Push(Instance(), Constant::Notification::EventId_Setting,
                           std::string(Constant::Notification::RefreshLanguage), {});
    LanguageCallBack();
}

void LanguageManager::OnLoadDictionaryFailure(std::any, engine::appfw::GameEventArgs& e) {
    const auto& args = static_cast<const LoadDictionaryFailureEventArgs&>(e);
    if (args.DictionaryAssetName() != watchedDictionary)
        return;
    ++num;
    VexaDebug::Error("Can not load dictionary '" + args.DictionaryAssetName() + "' from '" +
                     args.DictionaryAssetName() + "' with error message '" + args.ErrorMessage() + "'.");
    // Has to run before SetLanguage: it sets allow again so that the switch back can subscribe,
    // and afterwards it would erase the new watched path.
    LanguageCallBack();
    // If English to Thai keeps failing both ways, failure 1 returns to English, 2 to Thai, 3 to
    // English, 4 to Thai, and failure 5 stops there, which ends the loop.
    if (num <= kRevertingFailures)
        SetLanguage(originalLanguage);
    else
        VexaDebug::LogWarning0("The texts of " + engine::appfw::ToString(originalLanguage) + " stay in place.");
}

// Ends the watch after either outcome, leaving the state in which the next SetLanguage subscribes
// afresh.
void LanguageManager::LanguageCallBack() {
    SubscribeLoadEvents(false);
    watchedDictionary.clear();
    allow = true;
}
