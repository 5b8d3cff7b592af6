/*
 * Keeps the fixed lists of table names beside a catalogue that ties names to C++ row classes, and
 * hands that catalogue to DataTableExtension. Entries() builds the catalogue on first use through
 * Row(), which stores a name together with a function able to create a table of the class.
 * RegisterDataRowTypes() without arguments reads three strings from the configuration and passes
 * them on to the two-argument form, which registers one creator per entry under a full class name.
 * No table is created at that point; this happens when a registered creator is called with a
 * component and an instance name.
 */
#include "game/tables/VexaZemDataTableNameList.h"

#include "engine/base/Log.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/VexaEntityInfo.h"
#include "framework/ui/VexaSoundInfo.h"
#include "framework/ui/VexaTopBarStateInfo.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "game/tables/VexaGameTables.h"
#include "game/tables/VexaLevelInfo.h"
#include "game/tables/VexaRelationshipInfo.h"
#include "game/tables/VexaWordTables.h"

// The array size is part of the type: a name too many does not compile, while a name too few
// leaves an empty string_view at the end. A new table therefore needs a larger size here and in
// the header, its name in this list and a matching Row line in Entries(). Entries() repeats this
// order, so the two can be compared line by line.
const std::array<std::string_view, 63> VexaZemDataTableNameList::DataTableNames{
    "EntityInfo",
    "SceneInfo",
    "SoundInfo",
    "UIFormInfo",
    "LevelInfoES",
    "MiddleWordMappingInfo",
    "ShopItemInfo",
    "BackgroundInfo",
    "DailyTaskInfo",
    "RemoteConfigInfo",
    "RandomLevelInfo",
    "LevelInfoEnA",
    "LevelInfoEnB",
    "LevelInfoEnC",
    "FlowerInfo",
    "GardenSceneInfo",
    "EndlessTreasureInfo",
    "GiftInfo",
    "AvatarIconInfo",
    "SensitiveWordsInfo",
    "RacingDuelInfo",
    "FirstNameInfo",
    "LastNameInfo",
    "PetParamInfo",
    "PetLotteryInfo",
    "PetUpgradeInfo",
    "PetHeadPosInfo",
    "TopBarStateInfo",
    "PassRewardInfo",
    "PetLimitedLotteryInfo",
    "DifficultLevelInfo",
    "GiftInfoB",
    "ShopItemInfoB",
    "EndlessTreasureInfoB",
    "WordLanguageMappingInfo",
    "LevelInfoPortugueseBrazil",
    "LevelInfoItalian",
    "LevelInfoSpanish",
    "LevelInfoGerman",
    "LevelInfoFrench",
    "LevelInfoChineseTraditional",
    "SevenDaysTaskInfo",
    "TaskInfo",
    "DiggingInfo",
    "RelationshipChineseTraditionalInfo",
    "RelationshipEnglishInfo",
    "RelationshipFrenchInfo",
    "RelationshipGermanInfo",
    "RelationshipItalianInfo",
    "RelationshipPortugueseBrazilInfo",
    "RelationshipSpanishInfo",
    "LevelInfoFrenchB",
    "LevelInfoSpanishB",
    "LevelInfoJapanese",
    "LevelInfoKorean",
    "LevelInfoThai",
    "LevelInfoMalay",
    "LevelInfoIndonesian",
    "RelationshipJapaneseInfo",
    "RelationshipKoreanInfo",
    "RelationshipThaiInfo",
    "RelationshipMalayInfo",
    "RelationshipIndonesianInfo",
};

// Ordinal order compares character codes, so a name comes before its longer forms ("GiftInfo",
// then "GiftInfoB") and "LevelInfoEnC" comes before "LevelInfoFrench". A name added here goes to
// its sorted place rather than to the end, and the size 62 changes with it in both files.
const std::array<std::string_view, 62> VexaDataTableNameList::DataTableNames{
    "AvatarIconInfo",
    "BackgroundInfo",
    "DailyTaskInfo",
    "DifficultLevelInfo",
    "DiggingInfo",
    "EndlessTreasureInfo",
    "EndlessTreasureInfoB",
    "EntityInfo",
    "FirstNameInfo",
    "FlowerInfo",
    "GardenSceneInfo",
    "GiftInfo",
    "GiftInfoB",
    "LastNameInfo",
    "LevelInfoChineseTraditional",
    "LevelInfoEnA",
    "LevelInfoEnB",
    "LevelInfoEnC",
    "LevelInfoFrench",
    "LevelInfoFrenchB",
    "LevelInfoGerman",
    "LevelInfoIndonesian",
    "LevelInfoItalian",
    "LevelInfoJapanese",
    "LevelInfoKorean",
    "LevelInfoMalay",
    "LevelInfoPortugueseBrazil",
    "LevelInfoSpanish",
    "LevelInfoSpanishB",
    "LevelInfoThai",
    "MiddleWordMappingInfo",
    "PassRewardInfo",
    "PetHeadPosInfo",
    "PetLimitedLotteryInfo",
    "PetLotteryInfo",
    "PetParamInfo",
    "PetUpgradeInfo",
    "RacingDuelInfo",
    "RandomLevelInfo",
    "RelationshipChineseTraditionalInfo",
    "RelationshipEnglishInfo",
    "RelationshipFrenchInfo",
    "RelationshipGermanInfo",
    "RelationshipIndonesianInfo",
    "RelationshipItalianInfo",
    "RelationshipJapaneseInfo",
    "RelationshipKoreanInfo",
    "RelationshipMalayInfo",
    "RelationshipPortugueseBrazilInfo",
    "RelationshipSpanishInfo",
    "RelationshipThaiInfo",
    "RemoteConfigInfo",
    "SceneInfo",
    "SensitiveWordsInfo",
    "SevenDaysTaskInfo",
    "ShopItemInfo",
    "ShopItemInfoB",
    "SoundInfo",
    "TaskInfo",
    "TopBarStateInfo",
    "UIFormInfo",
    "WordLanguageMappingInfo",
};

// A std::array of size zero is valid: begin() equals end(), so a loop over it runs no steps.
const std::array<std::string_view, 0> ZemDataTableNameList::DataTableNames{};

namespace VexaTableCatalogue {

namespace {

// Binds a table name to a row class at compile time. Entry keeps a string_view, so the text passed
// in must outlive the catalogue, which string literals do. The compiler cannot compare TRow with
// the text, so the two have to be matched by hand.
template <class TRow> Entry Row(std::string_view name) {
    // The lambda captures nothing: TRow is fixed by the template, and the component and the
    // instance name arrive with the call.
    return {name, [](engine::appfw::DataTableComponent& dataTableComponent, const std::string& instanceName) {
                // The typed table is handed out as IDataTable, which gives the creators of
                // different row classes one common signature.
                return std::shared_ptr<engine::appfw::IDataTable>(
                    dataTableComponent.CreateDataTable<TRow>(instanceName));
            }};
}

} // namespace

// The static local is built on the first call and then lives until the program ends, so a caller
// may keep the reference. The language makes that first construction happen once even when several
// threads arrive together.
const std::vector<Entry>& Entries() {
    // Variant tables such as "GiftInfo" and "GiftInfoB" have separate row classes, so each gets a
    // creator of its own. The registration builds the class name from the text and not from the
    // type, which is why both must agree.
    static const std::vector<Entry> entries{
        Row<VexaEntityInfo>("EntityInfo"),
        Row<VexaSceneInfo>("SceneInfo"),
        Row<VexaSoundInfo>("SoundInfo"),
        Row<VexaUIFormInfo>("UIFormInfo"),
        Row<VexaLevelInfoES>("LevelInfoES"),
        Row<VexaMiddleWordMappingInfo>("MiddleWordMappingInfo"),
        Row<VexaShopItemInfo>("ShopItemInfo"),
        Row<VexaBackgroundInfo>("BackgroundInfo"),
        Row<VexaDailyTaskInfo>("DailyTaskInfo"),
        Row<VexaRemoteConfigInfo>("RemoteConfigInfo"),
        Row<VexaRandomLevelInfo>("RandomLevelInfo"),
        Row<VexaLevelInfoEnA>("LevelInfoEnA"),
        Row<VexaLevelInfoEnB>("LevelInfoEnB"),
        Row<VexaLevelInfoEnC>("LevelInfoEnC"),
        Row<VexaFlowerInfo>("FlowerInfo"),
        Row<VexaGardenSceneInfo>("GardenSceneInfo"),
        Row<VexaEndlessTreasureInfo>("EndlessTreasureInfo"),
        Row<VexaGiftInfo>("GiftInfo"),
        Row<VexaAvatarIconInfo>("AvatarIconInfo"),
        Row<VexaSensitiveWordsInfo>("SensitiveWordsInfo"),
        Row<VexaRacingDuelInfo>("RacingDuelInfo"),
        Row<VexaFirstNameInfo>("FirstNameInfo"),
        Row<VexaLastNameInfo>("LastNameInfo"),
        Row<VexaPetParamInfo>("PetParamInfo"),
        Row<VexaPetLotteryInfo>("PetLotteryInfo"),
        Row<VexaPetUpgradeInfo>("PetUpgradeInfo"),
        Row<VexaPetHeadPosInfo>("PetHeadPosInfo"),
        Row<VexaTopBarStateInfo>("TopBarStateInfo"),
        Row<VexaPassRewardInfo>("PassRewardInfo"),
        Row<VexaPetLimitedLotteryInfo>("PetLimitedLotteryInfo"),
        Row<VexaDifficultLevelInfo>("DifficultLevelInfo"),
        Row<VexaGiftInfoB>("GiftInfoB"),
        Row<VexaShopItemInfoB>("ShopItemInfoB"),
        Row<VexaEndlessTreasureInfoB>("EndlessTreasureInfoB"),
        Row<VexaWordLanguageMappingInfo>("WordLanguageMappingInfo"),
        Row<VexaLevelInfoPortugueseBrazil>("LevelInfoPortugueseBrazil"),
        Row<VexaLevelInfoItalian>("LevelInfoItalian"),
        Row<VexaLevelInfoSpanish>("LevelInfoSpanish"),
        Row<VexaLevelInfoGerman>("LevelInfoGerman"),
        Row<VexaLevelInfoFrench>("LevelInfoFrench"),
        Row<VexaLevelInfoChineseTraditional>("LevelInfoChineseTraditional"),
        Row<VexaSevenDaysTaskInfo>("SevenDaysTaskInfo"),
        Row<VexaTaskInfo>("TaskInfo"),
        Row<VexaDiggingInfo>("DiggingInfo"),
        Row<VexaRelationshipChineseTraditionalInfo>("RelationshipChineseTraditionalInfo"),
        Row<VexaRelationshipEnglishInfo>("RelationshipEnglishInfo"),
        Row<VexaRelationshipFrenchInfo>("RelationshipFrenchInfo"),
        Row<VexaRelationshipGermanInfo>("RelationshipGermanInfo"),
        Row<VexaRelationshipItalianInfo>("RelationshipItalianInfo"),
        Row<VexaRelationshipPortugueseBrazilInfo>("RelationshipPortugueseBrazilInfo"),
        Row<VexaRelationshipSpanishInfo>("RelationshipSpanishInfo"),
        Row<VexaLevelInfoFrenchB>("LevelInfoFrenchB"),
        Row<VexaLevelInfoSpanishB>("LevelInfoSpanishB"),
        Row<VexaLevelInfoJapanese>("LevelInfoJapanese"),
        Row<VexaLevelInfoKorean>("LevelInfoKorean"),
        Row<VexaLevelInfoThai>("LevelInfoThai"),
        Row<VexaLevelInfoMalay>("LevelInfoMalay"),
        Row<VexaLevelInfoIndonesian>("LevelInfoIndonesian"),
        Row<VexaRelationshipJapaneseInfo>("RelationshipJapaneseInfo"),
        Row<VexaRelationshipKoreanInfo>("RelationshipKoreanInfo"),
        Row<VexaRelationshipThaiInfo>("RelationshipThaiInfo"),
        Row<VexaRelationshipMalayInfo>("RelationshipMalayInfo"),
        Row<VexaRelationshipIndonesianInfo>("RelationshipIndonesianInfo"),
    };
    return entries;
}

// The prefix is joined to the table name without a separator, so it has to carry the namespace,
// the dot and the start of the class name. With "Demo.Vexa" and "Game", the entry "TaskInfo" is
// registered as "Demo.VexaTaskInfo, Game". The comma and the blank are part of the key.
void RegisterDataRowTypes(const std::string& rowClassPrefix, const std::string& assemblyName) {
    for (const Entry& entry : Entries())
        DataTableExtension::RegisterDataRowType(rowClassPrefix + std::string(entry.Name) + ", " + assemblyName,
                                                entry.CreateDataTable);
}

// Needs the configuration component to be there already. A call made before that logs a warning
// and registers nothing, so it has to be repeated later.
void RegisterDataRowTypes() {
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (!config) {
        engine::Log::Warning("No configuration names the data-row classes; the tables are not registered.");
        return;
    }
    // The dot between namespace and file prefix is added here: "Demo" and "Vexa" become
    // "Demo.Vexa", ready for the table name to follow.
    RegisterDataRowTypes(config->CustomStr(VexaConstant::Config::CustomNameSpace) + "." +
                             config->CustomStr(VexaConstant::Config::CustomFilePrefix),
                         config->CustomStr(VexaConstant::Config::CustomAssembly));
}

} // namespace VexaTableCatalogue
