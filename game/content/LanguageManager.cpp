#include "game/content/LanguageManager.h"

#include "engine/appfw/DataTableComponent.h"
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
#include "game/state/RemoteConfigManager.h"

#include <array>
#include <random>
#include <string_view>
#include <utility>

namespace {

using engine::appfw::EventHandler;
using engine::appfw::Language;
using engine::appfw::LoadDictionaryFailureEventArgs;
using engine::appfw::LoadDictionarySuccessEventArgs;

constexpr const char* kLanguageSetting = "Setting.Language";
// Failed loads that are each followed by a switch back; later failures keep the failed language.
constexpr int kRevertingFailures = 4;

// Display names of StartupLanguage::ContentLanguages, in the same order.
constexpr std::array<std::string_view, StartupLanguage::ContentLanguages.size()> kDisplayNames{
    "English", "Português (Brasil)", "Italiano", "Español", "Deutsch", "Français", "繁體中文", "日本語", "한국어",
    "Malay",   "Indonesian",         "Thai",
};

Language CurrentLanguage() {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? localization->Language() : Language::English;
}

// The English level set the remote parameter levelType picks: "B" and "C" their own, anything else A.
VexaDifficultLevelSet EnglishLevelSet() {
    const std::string& levelType = RemoteConfigManager::Instance()->GetLevelType();
    if (levelType == "B")
        return VexaDifficultLevelSet::EnB;
    if (levelType == "C")
        return VexaDifficultLevelSet::EnC;
    return VexaDifficultLevelSet::EnA;
}

template <class TRow> std::shared_ptr<engine::appfw::DataTable<TRow>> Table() {
    const auto& tables = VexaGameEntryBase::DataTable();
    return tables ? tables->GetDataTable<TRow>() : nullptr;
}

// A language's level and relationship tables; either is null while it is not loaded.
template <class TLevel, class TRelationship> struct ContentTables {
    std::shared_ptr<engine::appfw::DataTable<TLevel>> Levels = Table<TLevel>();
    std::shared_ptr<engine::appfw::DataTable<TRelationship>> Relationships = Table<TRelationship>();
};

// Calls f with the content tables of the language: the twelve content languages their own, any other language
// the English tables of the level set levelType picks.
template <class F> decltype(auto) WithContentTables(Language language, F&& f) {
    switch (language) {
    case Language::PortugueseBrazil:
        return f(ContentTables<VexaLevelInfoPortugueseBrazil, VexaRelationshipPortugueseBrazilInfo>{});
    case Language::Italian:
        return f(ContentTables<VexaLevelInfoItalian, VexaRelationshipItalianInfo>{});
    case Language::Spanish:
        return f(ContentTables<VexaLevelInfoSpanish, VexaRelationshipSpanishInfo>{});
    case Language::German:
        return f(ContentTables<VexaLevelInfoGerman, VexaRelationshipGermanInfo>{});
    case Language::French:
        return f(ContentTables<VexaLevelInfoFrench, VexaRelationshipFrenchInfo>{});
    case Language::ChineseTraditional:
        return f(ContentTables<VexaLevelInfoChineseTraditional, VexaRelationshipChineseTraditionalInfo>{});
    case Language::Japanese:
        return f(ContentTables<VexaLevelInfoJapanese, VexaRelationshipJapaneseInfo>{});
    case Language::Korean:
        return f(ContentTables<VexaLevelInfoKorean, VexaRelationshipKoreanInfo>{});
    case Language::Malay:
        return f(ContentTables<VexaLevelInfoMalay, VexaRelationshipMalayInfo>{});
    case Language::Indonesian:
        return f(ContentTables<VexaLevelInfoIndonesian, VexaRelationshipIndonesianInfo>{});
    case Language::Thai:
        return f(ContentTables<VexaLevelInfoThai, VexaRelationshipThaiInfo>{});
    default:
        break;
    }
    switch (EnglishLevelSet()) {
    case VexaDifficultLevelSet::EnB:
        return f(ContentTables<VexaLevelInfoEnB, VexaRelationshipEnglishInfo>{});
    case VexaDifficultLevelSet::EnC:
        return f(ContentTables<VexaLevelInfoEnC, VexaRelationshipEnglishInfo>{});
    default:
        return f(ContentTables<VexaLevelInfoEnA, VexaRelationshipEnglishInfo>{});
    }
}

// The column of a word table that holds the language's words; English for a language without content.
template <class TColumns> const std::string& WordColumn(const TColumns& row, Language language) {
    switch (language) {
    case Language::PortugueseBrazil:
        return row.PortugueseBrazil();
    case Language::Italian:
        return row.Italian();
    case Language::Spanish:
        return row.Spanish();
    case Language::German:
        return row.German();
    case Language::French:
        return row.French();
    case Language::ChineseTraditional:
        return row.ChineseTraditional();
    case Language::Japanese:
        return row.Japanese();
    case Language::Korean:
        return row.Korean();
    case Language::Malay:
        return row.Malay();
    case Language::Indonesian:
        return row.Indonesian();
    case Language::Thai:
        return row.Thai();
    default:
        return row.English();
    }
}

} // namespace

void LanguageManager::InitData() {
    VexaInstance<LanguageManager>::InitData();
    for (std::size_t i = 0; i < StartupLanguage::ContentLanguages.size(); ++i)
        LanguageName.Set(StartupLanguage::ContentLanguages[i], std::string(kDisplayNames[i]));
}

LanguageManager::~LanguageManager() {
    SubscribeLoadEvents(false);
}

void LanguageManager::SubscribeLoadEvents(bool subscribe) {
    const std::shared_ptr<engine::appfw::EventComponent> events =
        subscribe ? VexaGameEntryBase::Event() : watchedEvents.lock();
    if (!events)
        return;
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

void LanguageManager::SetLanguage(engine::appfw::Language language) {
    const auto& localization = VexaGameEntryBase::Localization();
    if (!localization) {
        VexaDebug::Error("SetLanguage: the localization component is not bound.");
        return;
    }
    originalLanguage = localization->Language();
    // Only the content languages have dictionaries; another language would load none.
    if (!StartupLanguage::IsContentLanguage(language)) {
        VexaDebug::LogWarning0("SetLanguage: '" + engine::appfw::ToString(language) +
                               "' has no content of its own; English is used.");
        language = Language::English;
    }
    if (language == localization->Language())
        return;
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
    watchedDictionary = GetDictionaryAsset("Default", VexaLoadType::Json);
    // The game's parser replaces the texts once the new file has parsed whole; any other parser adds to what is held.
    if (!dynamic_cast<VexaLocalizationJsonHelper*>(localization->GetLocalizationHelper().get()))
        localization->RemoveAllRawStrings();
    localization->ReadData(watchedDictionary, Instance());
}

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
    LanguageCallBack();
    if (num <= kRevertingFailures)
        SetLanguage(originalLanguage);
    else
        VexaDebug::LogWarning0("The texts of " + engine::appfw::ToString(originalLanguage) + " stay in place.");
}

void LanguageManager::LanguageCallBack() {
    SubscribeLoadEvents(false);
    watchedDictionary.clear();
    allow = true;
}

int LanguageManager::GetMaxLevel() {
    return WithContentTables(CurrentLanguage(),
                             [](const auto& tables) { return tables.Levels ? tables.Levels->Count() : 0; });
}

VexaBaseLevelInfo LanguageManager::GetLevelInfo(int id) {
    return WithContentTables(CurrentLanguage(), [id](const auto& tables) {
        std::optional<VexaBaseLevelInfo> level;
        if (tables.Levels && tables.Relationships)
            level = VexaLevelTables::GetLevelInfo(*tables.Levels, *tables.Relationships, id);
        if (!level) {
            VexaDebug::Error("No level " + std::to_string(id) + " in the level table of " +
                             engine::appfw::ToString(CurrentLanguage()) + ".");
            return VexaBaseLevelInfo();
        }
        return std::move(*level);
    });
}

std::vector<RelationshipData>
LanguageManager::GetRelationshipInfo(int levelId, std::optional<engine::appfw::Language> targetLanguage) {
    return WithContentTables(targetLanguage.value_or(CurrentLanguage()), [levelId](const auto& tables) {
        return tables.Relationships ? VexaLevelTables::RelationshipsOfLevel(*tables.Relationships, levelId)
                                    : std::vector<RelationshipData>{};
    });
}

std::vector<VexaBaseLevelInfo> LanguageManager::GetRandomLevelInfo() {
    const int count = GetMaxLevel();
    std::vector<VexaBaseLevelInfo> levels;
    levels.reserve(count);
    for (int id = 1; id <= count; ++id)
        levels.push_back(GetLevelInfo(id));
    std::mt19937 random(std::random_device{}());
    for (int i = count - 1; i > 0; --i) {
        const int j = std::uniform_int_distribution<int>(0, i)(random);
        std::swap(levels[i], levels[j]);
    }
    return levels;
}

bool LanguageManager::CheckIsDifficultLevel(int levelId) {
    std::optional<VexaDifficultLevelSet> levelSet;
    const Language language = CurrentLanguage();
    if (language == Language::Spanish) {
        levelSet = VexaDifficultLevelSet::SpA;
    } else if (language == Language::English) {
        const std::string& levelType = RemoteConfigManager::Instance()->GetLevelType();
        if (levelType == "A")
            levelSet = VexaDifficultLevelSet::EnA;
        else if (levelType == "B")
            levelSet = VexaDifficultLevelSet::EnB;
        else if (levelType == "C")
            levelSet = VexaDifficultLevelSet::EnC;
    }
    if (!levelSet)
        return false;
    const auto table = Table<VexaDifficultLevelInfo>();
    if (!table) {
        VexaDebug::LogError("关卡难度表异常");
        return false;
    }
    return VexaDifficultLevelInfo::IsDifficultLevel(*table, *levelSet, levelId);
}

const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& LanguageManager::MiddleMappingInfos() {
    if (middleWordMappingInfos.empty())
        GetMiddleMappingInfo();
    return middleMappingInfosDic;
}

const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& LanguageManager::GetMiddleMappingInfo() {
    const auto table = Table<VexaMiddleWordMappingInfo>();
    middleWordMappingInfos =
        table ? table->GetAllDataRows() : std::vector<std::shared_ptr<VexaMiddleWordMappingInfo>>{};
    // Rebuilt for the current language alone, so that no earlier language's word keeps its icon.
    middleMappingInfosDic.clear();
    const Language language = CurrentLanguage();
    for (const auto& row : middleWordMappingInfos) {
        const std::string& word = WordColumn(*row, language);
        middleMappingInfosDic.insert_or_assign(word, VexaBaseMiddleMappingInfo(row->Id(), word, row->IconPath()));
    }
    return middleMappingInfosDic;
}

void LanguageManager::RefreshLanguageMiddleMappingInfos() {
    GetMiddleMappingInfo();
}

const std::unordered_map<std::string, std::shared_ptr<VexaWordLanguageMappingInfo>>&
LanguageManager::WordLanguageMappingInfo() {
    if (wordLanguageMappingInfo.empty()) {
        if (const auto table = Table<VexaWordLanguageMappingInfo>()) {
            for (const auto& row : table->GetAllDataRows())
                wordLanguageMappingInfo.insert_or_assign(row->Key(), row);
        }
    }
    return wordLanguageMappingInfo;
}

std::string LanguageManager::GetStringByKey(const std::string& key) {
    const auto& texts = WordLanguageMappingInfo();
    const auto found = texts.find(key);
    if (found == texts.end()) {
        VexaDebug::LogError("未找到Key为 " + key + " 的多语言映射");
        return key;
    }
    return WordColumn(*found->second, CurrentLanguage());
}
