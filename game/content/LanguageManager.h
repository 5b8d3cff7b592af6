#pragma once

#include "engine/appfw/Language.h"
#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "framework/core/VexaLoadType.h"
#include "game/tables/RelationshipData.h"
#include "game/tables/VexaLevelInfo.h"
#include "game/tables/VexaWordTables.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::appfw {
class EventComponent;
class GameEventArgs;
} // namespace engine::appfw

// Everything that depends on the content language: the language list and switch (LanguageManager.cpp), and the
// current language's levels, relationships, hard levels, middle-word icons and key texts (LanguageManagerLookups.cpp).
class LanguageManager : public VexaInstance<LanguageManager> {
public:
    ~LanguageManager() override;

    // Fills LanguageName with the twelve content languages.
    void InitData() override;

    // Switches the content language: stores it, reloads the dictionary and announces the change.
    void SetLanguage(engine::appfw::Language language);
    // The current language's default dictionary.
    std::string GetDictionaryAsset(const std::string& assetName, VexaLoadType loadType);
    // Handlers of the localisation component's load outcome while a switch is watched; an outcome of another
    // dictionary than the one the switch asked for is ignored.
    void OnLoadDictionarySuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnLoadDictionaryFailure(std::any sender, engine::appfw::GameEventArgs& e);
    // Ends the watch of a dictionary load.
    void LanguageCallBack();

    // The English level set the remote parameter levelType names: "A", "B" and "C" theirs, anything else none.
    static std::optional<VexaDifficultLevelSet> EnglishLevelSetOf(std::string_view levelType);
    // Handed over by whoever applies the remote configuration, at every apply. English, and any language without
    // content of its own, plays the level table of EnB or EnC when that set is handed and of EnA otherwise; English
    // levels are hard by the column of the handed set. While none is handed (the default, and the answer for an
    // empty or unknown levelType) English plays EnA and has no hard level.
    void SetEnglishLevelSet(std::optional<VexaDifficultLevelSet> levelSet);
    std::optional<VexaDifficultLevelSet> EnglishLevelSet() const { return englishLevelSet; }

    // Authored levels of the current language (the level table's row count).
    int GetMaxLevel();
    // The level's record with its relationships from the current language's relationship table.
    VexaBaseLevelInfo GetLevelInfo(int id);
    std::vector<RelationshipData> GetRelationshipInfo(int levelId,
                                                      std::optional<engine::appfw::Language> targetLanguage = {});
    // Every authored level of the current language, shuffled.
    std::vector<VexaBaseLevelInfo> GetRandomLevelInfo();
    bool CheckIsDifficultLevel(int levelId);

    // The middle-word map of the current language, built on first read.
    const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& MiddleMappingInfos();
    const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& GetMiddleMappingInfo();
    void RefreshLanguageMiddleMappingInfos();
    // The key-text table by key, built on first read.
    const std::unordered_map<std::string, std::shared_ptr<VexaWordLanguageMappingInfo>>& WordLanguageMappingInfo();
    // The key's text in the current language; the key itself when it has no row.
    std::string GetStringByKey(const std::string& key);

    // Dictionary load failures since start.
    int num = 0;
    engine::appfw::Language originalLanguage = engine::appfw::Language::English;
    // True while no dictionary load is watched.
    bool allow = true;
    engine::OrderedMap<engine::appfw::Language, std::string> LanguageName;

private:
    friend class VexaInstance<LanguageManager>;
    LanguageManager() = default;

    // The localisation component's language; English while it is not bound.
    static engine::appfw::Language CurrentLanguage();
    void SubscribeLoadEvents(bool subscribe);

    std::unordered_map<std::string, std::shared_ptr<VexaWordLanguageMappingInfo>> wordLanguageMappingInfo;
    std::vector<std::shared_ptr<VexaMiddleWordMappingInfo>> middleWordMappingInfos;
    std::unordered_map<std::string, VexaBaseMiddleMappingInfo> middleMappingInfosDic;
    // The dictionary the watched switch asked for, and the event component its handlers are subscribed to.
    std::string watchedDictionary;
    std::weak_ptr<engine::appfw::EventComponent> watchedEvents;
    std::optional<VexaDifficultLevelSet> englishLevelSet;
};
