/*
 * Table-driven loading, parsing and storing of the remote parameters: a kParams row ties an id to
 * its key, its parse, store and load functions, its log texts and its last-resort default. At
 * start InitLocalRemoteConfig fills the fields from stored copies or defaults, runs the manager
 * steps and then raises HaveLoadLocalRemoteConfig. A native push goes through
 * SyncNetworkRemoteConfig to ApplyPush, which waits for that flag before it parses. Pushed texts,
 * table defaults and debug edits all pass through ParseRemoteParam, which also writes the stored
 * copy and RemoteDatas; the built-in default bypasses it so that it is not stored.
 */
#include "game/state/RemoteConfigManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Culture.h"
#include "engine/base/NumberParse.h"
#include "engine/json/JsonSerializer.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "game/tables/VexaGameTables.h"

#include <exception>
#include <utility>

namespace {

using engine::appfw::SettingComponent;
using Manager = RemoteConfigManager;

// How one kind of parameter parses its text, writes its stored copy and reads it back. Parse assigns the field
// only once the whole text has been read, answers false for a text that carries no value ("null", an empty list)
// and throws for one that does not parse. Load assigns the field in every case (the absent value when nothing
// usable is stored) and answers whether a stored copy was found.
struct ParamOps {
    // ParseRemoteParam undoes nothing after a false or an exception, so an implementation has to
    // leave the old value in place in both cases.
    bool (*Parse)(Manager&, const std::string& text);
    // Writes what the field holds, not the text it came from, so it belongs after a Parse that
    // answered true.
    void (*Store)(const Manager&, SettingComponent&, const std::string& key);
    // The settings pointer may be null here, unlike in Store; that counts as nothing stored.
    bool (*Load)(Manager&, SettingComponent*, const std::string& key);
};

// A parameter that is one JSON object, held in an optional record. The field is a template
// argument, so an instantiation has plain static functions whose addresses fit the pointers of
// ParamOps.
template <class T, std::optional<T> Manager::*Field> struct ObjectParam {
    static bool Parse(Manager& manager, const std::string& text) {
        const engine::json::Json json = engine::json::Parse(text);
        // The text "null" is valid JSON without a value; leaving here keeps the record held so
        // far.
        if (json.is_null())
            return false;
        // The conversion finishes before the assignment, so a text of the wrong shape throws while
        // the old record is still intact.
        manager.*Field = engine::json::FromJsonValue<T>(json);
        return true;
    }
    static void Store(const Manager& manager, SettingComponent& settings, const std::string& key) {
        // Dereferences the optional unchecked; it is filled because ParseRemoteParam calls Store
        // after Parse has answered true.
        settings.SetObject(key, *(manager.*Field));
    }
    // Reads the record without touching the field, so that ListParam can inspect the result before
    // it takes it.
    static std::optional<T> ReadStored(SettingComponent* settings, const std::string& key) {
        if (!settings)
            return std::nullopt;
        return VexaSettingRecord::TryRead<T>(VexaTextStore::Of(*settings), key,
                                             [](const std::string& text) { return engine::json::FromJson<T>(text); });
    }
    static bool Load(Manager& manager, SettingComponent* settings, const std::string& key) {
        // Assigned even when nothing was read: a value held earlier is dropped, and the caller has
        // to supply a default on false.
        manager.*Field = ReadStored(settings, key);
        return (manager.*Field).has_value();
    }
    // A compile-time constant, so kParams can be built without run-time code and does not depend
    // on the order of static initialisation.
    static constexpr ParamOps Ops{&Parse, &Store, &Load};
};

// A list parameter: a bare array remotely, the wrapper record T (one list field named T::ListKey) when stored.
template <class T, std::optional<T> Manager::*Field> struct ListParam {
    // Turns the record back into JSON and looks under T::ListKey, so one test serves the different
    // wrapper types without knowing their C++ list field.
    static bool IsEmpty(const T& record) { return engine::json::ToJsonValue(record)[T::ListKey].empty(); }
    static bool Parse(Manager& manager, const std::string& text) {
        const engine::json::Json json = engine::json::Parse(text);
        // Both "null" and "[]" stop here; without the second test an empty push would replace a
        // usable list with an empty one.
        if (json.is_null() || (json.is_array() && json.empty()))
            return false;
        // Wraps the bare array so the record's own JSON reader can take it: with a ListKey of
        // "items", [{"start":5}] would become {"items":[{"start":5}]}.
        engine::json::Json wrapper = engine::json::Json::object();
        wrapper[T::ListKey] = json;
        manager.*Field = engine::json::FromJsonValue<T>(wrapper);
        return true;
    }
    static bool Load(Manager& manager, SettingComponent* settings, const std::string& key) {
        // Held in a local first, since a stored list still has to pass the emptiness test before
        // it may reach the field.
        std::optional<T> stored = ObjectParam<T, Field>::ReadStored(settings, key);
        if (stored && IsEmpty(*stored)) {
            VexaDebug::Error("Remote config: the stored copy of '" + key + "' holds an empty list; it is not used.");
            // Clearing it makes Load answer false, which sends InitLocalRemoteConfig on to the
            // table's default just as if no copy had been stored.
            stored.reset();
        }
        manager.*Field = std::move(stored);
        return (manager.*Field).has_value();
    }
    // Store is borrowed from ObjectParam, so the stored form is the wrapper object that ReadStored
    // expects. Parse expects the bare array, so stored text and remote text are not
    // interchangeable.
    static constexpr ParamOps Ops{&Parse, &ObjectParam<T, Field>::Store, &Load};
};

// An integer parameter. A copy is stored when its key is present, whatever its value, so a real -88 or -8 is
// kept; the marker is only what the field holds while nothing is stored.
template <int Manager::*Field, int Marker> struct IntParam {
    // Shared by Parse and Load so that remote and stored text follow the same rules; the invariant
    // culture keeps the device's language settings out of it.
    static int Convert(const std::string& text) { return engine::ParseInt32(text, engine::Culture::Invariant()); }
    static bool Parse(Manager& manager, const std::string& text) {
        // Convert throws before the assignment happens, so a bad text leaves the former number in
        // the field.
        manager.*Field = Convert(text);
        return true;
    }
    static void Store(const Manager& manager, SettingComponent& settings, const std::string& key) {
        settings.SetInt(key, manager.*Field);
    }
    static bool Load(Manager& manager, SettingComponent* settings, const std::string& key) {
        // Set before the checks, so that both failing paths below leave the marker and not a
        // number from an earlier load.
        manager.*Field = Marker;
        if (!settings || !settings->HasSetting(key))
            return false;
        // Fetched as text and converted here, so that a copy that is not a number can be caught
        // and its text passed on.
        const std::string text = settings->GetString(key);
        try {
            manager.*Field = Convert(text);
            return true;
        } catch (const std::exception& error) {
            // Hands over the unreadable text and the reason before anything else is written: after
            // the false, InitLocalRemoteConfig parses the default, and storing that writes to this
            // same key.
            VexaSettingRecord::KeepAside(VexaTextStore::Of(*settings), key, text, error.what());
            return false;
        }
    }
    static constexpr ParamOps Ops{&Parse, &Store, &Load};
};

// A parameter taken as plain text, with no JSON and no conversion. Its content is not checked
// here, so the readers of the field have to cope with unexpected values.
template <std::string Manager::*Field> struct TextParam {
    static bool Parse(Manager& manager, const std::string& text) {
        manager.*Field = text;
        return true;
    }
    static void Store(const Manager& manager, SettingComponent& settings, const std::string& key) {
        settings.SetString(key, manager.*Field);
    }
    static bool Load(Manager& manager, SettingComponent* settings, const std::string& key) {
        // An empty string stands for "nothing stored", so a missing store, a missing key and an
        // empty copy are treated alike. ParseRemoteParam turns empty texts away, so none is stored
        // from there.
        manager.*Field = settings ? settings->GetString(key, "") : std::string();
        return !(manager.*Field).empty();
    }
    static constexpr ParamOps Ops{&Parse, &Store, &Load};
};

// One row of kParams. The strings are literals, so the pointers stay valid for the whole run.
struct ParamInfo {
    RemoteParamType Id;
    // Used both for the settings store and for the platform's pushed values; changing it would cut
    // players off from their stored copy.
    const char* Key;
    ParamOps Ops;
    // Logged when a stored copy was loaded, and by SyncRemoteItemData for a parameter that has no
    // text in RemoteDatas.
    const char* LoadMessage;
    // Logged by ParseRemoteParam once the value has been parsed and handed to the settings store.
    const char* ParseMessage;
    // The parse message is followed by the parsed text.
    bool ParseMessageWithText;
    // Put in front of the exception's own message when a text does not parse.
    const char* ErrorText;
    // The error is followed by ", json: " and the text.
    bool ErrorWithJson;
    // The value used when the table's default is missing or unusable.
    const char* BuiltIn;
};

using RPT = RemoteParamType;

// In id order: kParams[id - FirstParamId] describes parameter id.
const ParamInfo kParams[Manager::ParamCount] = {
    {RPT::ItemControl, Manager::itemControlsKey, ListParam<ItemControlConfigData, &Manager::itemControl>::Ops,
     "Load Item Control Success", "[1]ItemControlConfigData parsed and saved.", false,
     "ParseItemControlConfigData error: ", true,
     R"([{"propId":2001,"price":100,"initialQuantity":3,"effectiveQuantity":2},)"
     R"({"propId":2002,"price":60,"initialQuantity":3,"effectiveQuantity":4}])"},
    {RPT::InitialGold, Manager::initialGoldKey, IntParam<&Manager::initialGold, -88>::Ops, "Load Initial Gold Success",
     "[2]InitialGold parsed and saved.", false, "ParseInitialGoldConfigData error: ", false, "200"},
    {RPT::AutoHintControl, Manager::autoHintControlKey,
     ObjectParam<AutoHintControlConfigData, &Manager::autoHintControl>::Ops, "Load Auto Hint Control Success",
     "[3]AutoHintControlConfigData parsed and saved.", false, "ParseAutoHintControlConfigData error: ", false,
     R"({"activeLevel":3,"triggeringTime":30})"},
    {RPT::LevelIntervals, Manager::levelIntervalsKey, ListParam<LevelIntervalConfigData, &Manager::levelInterval>::Ops,
     "Load Level Interval Success", "[4]LevelIntervalConfigData parsed and saved.", false,
     "ParseLevelIntervalsConfigData error: ", true,
     R"([{"start":5,"end":20,"interval":3},{"start":21,"end":-1,"interval":2}])"},
    {RPT::TimeIntervals, Manager::timeIntervalsKey, ListParam<TimeIntervalConfigData, &Manager::timeInterval>::Ops,
     "Load Time Interval Success", "[5]TimeIntervalConfigData parsed and saved.", false,
     "ParseTimeIntervalsConfigData error: ", true,
     R"([{"start":15,"end":40,"triggerCD":150,"triggerProgress":[0.5],"maxTime":1},)"
     R"({"start":41,"end":-1,"triggerCD":120,"triggerProgress":[0.35,0.7],"maxTime":2}])"},
    {RPT::IntsCD, Manager::intsCDKey, IntParam<&Manager::intsCD, -88>::Ops, "Load Ints CD Success",
     "[6]IntsCD parsed and saved.", false, "ParseIntsCDConfigData error: ", false, "60"},
    {RPT::DailyGift, Manager::dailyGiftKey, IntParam<&Manager::dailyGift, -88>::Ops, "Load Daily Gift Success",
     "[7]DailyGift parsed and saved.", false, "ParseDailyGiftConfigData error: ", false, "5"},
    {RPT::PiggyBank, Manager::piggyBankKey, ObjectParam<PiggyBankConfigData, &Manager::piggyBank>::Ops,
     "Load Piggy Bank Success", "[8]PiggyBankConfigData parsed and saved.", false,
     "ParsePiggyBankConfigData error: ", false, R"({"activeLevel":8,"addNum":20,"maxNum":2000})"},
    {RPT::SuperHint, Manager::superHintKey, ObjectParam<SuperHintConfigData, &Manager::superHint>::Ops,
     "Load Super Hint Success", "[9]SuperHintConfigData parsed and saved.", false, "ParseSuperHintConfigData error: ",
     false, R"({"activeLevel":10,"hintType":1,"goldNumOnWord":10,"progress":[5,8,10]})"},
    {RPT::DailyReward, Manager::dailyRewardKey, IntParam<&Manager::dailyReward, -88>::Ops, "Load Daily Reward Success",
     "[10]DailyReward parsed and saved.", false, "ParseDailyRewardConfigData error: ", false, "3"},
    {RPT::ABTestTag, Manager::abTestTagKey, TextParam<&Manager::abTestTag>::Ops, "Load AB Test Tag Success",
     "[11]ABTestTag parsed and saved.", false, "ParseABTestTagConfigData error: ", false, "A"},
    {RPT::LevelType, Manager::levelTypeKey, TextParam<&Manager::levelType>::Ops, "Load Level Type Success",
     "[12]LevelType parsed and saved.", false, "ParseLevelTypeConfigData error: ", false, "A"},
    {RPT::GardenControl, Manager::gardenControlKey, ObjectParam<GardenControlConfigData, &Manager::gardenControl>::Ops,
     "Load Garden Control Success", "[13]GardenControlConfigData parsed and saved.", false,
     "ParseGardenControlConfigData error: ", false,
     R"({"activeLevel":3,"maxSeedPerLevel":3,"unlockCost":100,"upgrade2Cost":200,"upgrade3Cost":400,)"
     R"("repetitiveTransition":50,"progress":[5,10,15,20]})"},
    {RPT::EndlessTreasure, Manager::endlessTreasureKey,
     ObjectParam<EndlessTreasureConfigData, &Manager::endlessTreasure>::Ops, "Load Endless Treasure Success",
     "[14]EndlessTreasureConfigData parsed and saved.", false, "ParseEndlessTreasureConfigData error: ", false,
     R"({"activeLevel":12,"duration":48})"},
    {RPT::GardenGift, Manager::gardenGiftKey, ObjectParam<GardenGiftConfigData, &Manager::gardenGift>::Ops,
     "Load Garden Gift Success", "[15]GardenGiftConfigData parsed and saved.", false,
     "ParseGardenGiftConfigData error: ", false, R"({"activeTime":3,"duration":24})"},
    {RPT::RacingDuel, Manager::racingDuelKey, ObjectParam<RacingDuelConfigData, &Manager::racingDuel>::Ops,
     "Load Racing Duel Success", "[16]RacingDuelConfigData parsed and saved.\xEF\xBC\x9A", true,
     "ParseRacingDuelConfigData error: ", false,
     R"({"activeLevel":20,"duration":30,"rewards":["1001_100","2001_1","2002_1"],"cumulativeLevel":5})"},
    {RPT::Rating, Manager::ratingKey, ObjectParam<RatingConfigData, &Manager::rating>::Ops, "Load Rating Success",
     "[17]RatingConfigData parsed and saved.:", true, "ParseRatingConfigData error: ", false,
     R"({"firstPopupLevel":10,"secondPopupInterval":20})"},
    {RPT::Pet, Manager::petKey, ObjectParam<PetConfigData, &Manager::pet>::Ops, "Load Pet Config Success",
     "[18]PetConfigData parsed and saved.:", true, "ParsePetConfigData error: ", false,
     R"({"activeLevel":3,"initPetCoin":100,"lotteryGuideLevelDelay":1,"bonusPoolRefreshHour":24,)"
     R"("initBonusPoolCost":100,"alternateBonusPoolCost":150,"petCoinFromLevel":10,"samePetConvertExp":10,)"
     R"("samePetConvertPetCoin":10})"},
    {RPT::FirstPetGift, Manager::firstPetGiftKey, ObjectParam<FirstPetGiftConfigData, &Manager::firstPetGift>::Ops,
     "Load First Pet Gift Config Success", "[19]FirstPetGiftConfigData parsed and saved.:", true,
     "ParseFirstPetGiftConfigData error: ", false, R"({"waitLevel":30,"duration":24,"refreshHour":48})"},
    {RPT::BonusPoolPetGift, Manager::bonusPoolPetGiftKey,
     ObjectParam<BonusPoolPetGiftConfigData, &Manager::bonusPoolPetGift>::Ops,
     "Load Bonus Pool Pet Gift Config Success", "[20]BonusPoolPetGiftConfigData parsed and saved.:", true,
     "ParseBonusPoolPetGiftConfigData error: ", false, R"({"waitHour":24,"duration":24})"},
    {RPT::Pass, Manager::passKey, ObjectParam<PassConfigData, &Manager::pass>::Ops, "Load Pass Config Success",
     "[21]PassConfigData parsed and saved.:", true, "ParsePassConfigData error: ", false,
     R"({"activeLevel":18,"duration":168,"interval":24,"collection":3})"},
    {RPT::TimeLimitPetPool, Manager::timeLimitPetPoolKey,
     ListParam<TimeLimitPetPoolConfigData, &Manager::timeLimitPetPool>::Ops, "Load timeLimitPetPool Config Success",
     "[22]TimeLimitPetPoolConfigData parsed and saved.", false, "TimeLimitPetPoolConfigData error: ", false,
     R"([{"isActive":0,"petPoolId":101,"month":12,"day":20,"duration":14}])"},
    {RPT::TreasureChestMultiplier, Manager::treasureChestMultiplierKey,
     IntParam<&Manager::treasureChestMultiplier, -8>::Ops, "Load Treasure Chest Multiplier Config Success",
     "[23]TreasureChestMultiplier parsed and saved.", false, "ParseTreasureChestMultiplierConfigData error: ", false,
     "3"},
    {RPT::MultiGold, Manager::multiGoldKey, ObjectParam<MultiGoldConfigData, &Manager::multiGold>::Ops,
     "Load Multi Gold Config Success", "[24]MultiGoldConfigData parsed and saved.", false,
     "ParseMultiGoldConfigData error: ", false, R"({"activeLevel":10,"amount":[50,100,150,200,300]})"},
    {RPT::ShopDailyAdReward, Manager::shopDailyAdRewardKey,
     ObjectParam<ShopDailyAdRewardConfigData, &Manager::shopDailyAdReward>::Ops,
     "Load Shop Daily Ad Reward Config Success", "[25]ShopDailyAdRewardConfigData parsed and saved.", false,
     "ParseShopDailyAdRewardConfigData error: ", false,
     R"({"freeGold":50,"adGold":100,"freePetCoin":10,"adPetCoin":20})"},
    {RPT::ShopItemTag, Manager::shopItemTagKey, TextParam<&Manager::shopItemTag>::Ops, "Load Shop Item Tag Success",
     "[26]ShopItemTag parsed and saved.", false, "ParseShopItemTagConfigData error: ", false, "A"},
    {RPT::HomeIntervals, Manager::homeIntervalsKey, IntParam<&Manager::homeIntervals, -8>::Ops,
     "Load Home Intervals Success", "[27]HomeIntervals parsed and saved.", false,
     "ParseHomeIntervalsConfigData error: ", false, "10"},
    {RPT::TimeIntervalsReward, Manager::timeIntervalsRewardKey, TextParam<&Manager::timeIntervalsReward>::Ops,
     "Load Time Intervals Reward Success", "[28]TimeIntervalsReward parsed and saved.", false,
     "ParseTimeIntervalsRewardConfigData error: ", false, "1001_20"},
    {RPT::SevenDaysTask, Manager::sevenDaysTaskKey, IntParam<&Manager::sevenDaysTaskActiveLevel, -8>::Ops,
     "Load Seven Days Task Active Level Success", "[29]SevenDaysTaskActiveLevel parsed and saved.", false,
     "ParseSevenDaysTaskConfigData error: ", false, "4"},
    {RPT::Digging, Manager::diggingKey, ObjectParam<DiggingConfigData, &Manager::digging>::Ops,
     "Load Digging Config Success", "[30]DiggingConfigData parsed and saved.:", true,
     "ParseDiggingConfigData error: ", false, R"({"activeLevel":5,"duration":3,"interval":2,"receive":5})"},
};

// Turns an id into a table index: 1001 gives 0 and 1030 gives 29. The index is not checked, so the
// id has to be one of the 30 parameters and the rows have to stay in id order.
const ParamInfo& Info(RemoteParamType id) {
    return kParams[static_cast<int>(id) - Manager::FirstParamId];
}

void LogRemote(const std::string& message) {
    VexaDebug::Log(message, VexaDebug::blackTheme, "");
}

// The coroutine behind SyncNetworkRemoteConfig: it waits for the local load, then applies the
// pushed values in id order.
engine::Task<void> ApplyPush() {
    const auto loaded = [] { return Manager::Instance()->HaveLoadLocalRemoteConfig; };
    // The local load assigns the fields from the stored copies or defaults, so values applied
    // before it could be written over.
    co_await engine::WaitUntil(loaded);
    const auto& manager = Manager::Instance();
    const auto& platform = VexaGameEntryBase::Platform();
    for (const ParamInfo& info : kParams) {
        // Without a platform component the text is empty; ParseRemoteParam turns that down, and
        // the parameter keeps its local value.
        const std::string text = platform ? platform->GetConfigStr(info.Key) : std::string();
        // The last argument is true for the A/B tag alone, the one parameter for which
        // ParseRemoteParam looks at it.
        manager->ParseRemoteParam(info.Id, text, info.Id == RPT::ABTestTag);
    }
    // One save after the loop covers the copies that the parses above have written.
    if (const auto& settings = VexaGameEntryBase::Setting())
        settings->Save();
    // Runs after the whole pass, so that a manager reading several parameters sees them from the
    // same push. It runs even if no value was taken.
    manager->UpdateManagerData();
    LogRemote("Remote config data loaded successfully.");
}

} // namespace

// The callback looks the manager up when it is called, not when it is registered.
void RemoteConfigManager::RegisterGameProvider() {
    VexaGameProvider::Registered().SyncRemoteConfig = [] { Instance()->SyncNetworkRemoteConfig(); };
}

// The view points at a string literal, so it may be kept. The id has to be one that Info can
// index.
std::string_view RemoteConfigManager::BuiltInDefault(RemoteParamType id) {
    return Info(id).BuiltIn;
}

// Like BuiltInDefault, gives a view of a literal that outlives the caller.
std::string_view RemoteConfigManager::KeyOf(RemoteParamType id) {
    return Info(id).Key;
}

// The configuration flag wins; when it is off or no configuration exists, the run-time flag
// decides. IsGMActive is tested first because calling an empty std::function throws.
bool RemoteConfigManager::IsDebugMode() const {
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (config && config->CustomBool("IsGM"))
        return true;
    return IsGMActive && IsGMActive();
}

std::string RemoteConfigManager::GetDatatableRemoteConfig(RemoteParamType id) const {
    const auto& tables = VexaGameEntryBase::DataTable();
    // A missing component, table or row becomes a null that is passed down the chain, so the
    // caller gets an empty string and needs no checks of its own.
    const auto table = tables ? tables->GetDataTable<VexaRemoteConfigInfo>() : nullptr;
    const auto row = table ? table->GetDataRow(static_cast<int>(id)) : nullptr;
    return row ? row->RemoteValue() : std::string();
}

// The order matters: parse, store, report, then record the text. A text that is refused leaves
// early, so the field, the stored copy and RemoteDatas keep their former values together.
bool RemoteConfigManager::ParseRemoteParam(RemoteParamType id, const std::string& text, bool isNet) {
    // Empty means that the source had nothing for this key, which is normal and therefore not
    // logged.
    if (text.empty())
        return false;
    const ParamInfo& info = Info(id);
    try {
        // A well-formed text without a value, such as "null" for an object parameter, is turned
        // down without an error in the log.
        if (!info.Ops.Parse(*this, text))
            return false;
    } catch (const std::exception& error) {
        // For an unparsable InitialGold the log shows "ParseInitialGoldConfigData error: " and the
        // reason; for ItemControl the offending text follows as well, because its row sets
        // ErrorWithJson.
        VexaDebug::Error(info.ErrorText + std::string(error.what()) +
                         (info.ErrorWithJson ? ", json: " + text : std::string()));
        return false;
    }
    // Without a settings store the value still takes effect, but for this run alone. Save is not
    // called here; ApplyPush does that once for its whole pass.
    if (const auto& settings = VexaGameEntryBase::Setting())
        info.Ops.Store(*this, *settings, info.Key);
    // A tag from the local load or the debug editor arrives with isNet false and is not reported
    // to analytics.
    if (isNet && id == RPT::ABTestTag) {
        VexaAnalyticsService::Instance()->SetABProperty(abTestTag);
        LogRemote("Report user attributes for ABTestTag: " + abTestTag);
    }
    LogRemote(info.ParseMessageWithText ? info.ParseMessage + text : std::string(info.ParseMessage));
    // Keeps the text as it came, not the stored form, so a list stays a bare array that
    // SyncRemoteItemData can parse again.
    RemoteDatas.Set(static_cast<int>(id), text);
    return true;
}

// Tries three sources for a parameter and stops at the first that works: the stored copy, the
// table's text, the built-in text. The tables have to be loaded first, or parameters without a
// stored copy fall through to the built-in text.
void RemoteConfigManager::InitLocalRemoteConfig() {
    const bool debug = IsDebugMode();
    const auto settings = VexaGameEntryBase::Setting();
    for (const ParamInfo& info : kParams) {
        const int id = static_cast<int>(info.Id);
        // A stored copy ends the search, so a changed table default does not replace the value of
        // a player who already has one.
        if (info.Ops.Load(*this, settings.get(), info.Key)) {
            LogRemote(info.LoadMessage);
            // Outside debug mode RemoteDatas gets no entry here, and SyncRemoteItemData then
            // passes the parameter over.
            if (debug)
                RemoteDatas.Set(id, GetDatatableRemoteConfig(info.Id));
            continue;
        }
        // A default that parses is stored by ParseRemoteParam, so with a settings store the next
        // start finds it as a stored copy.
        const std::string text = GetDatatableRemoteConfig(info.Id);
        if (ParseRemoteParam(info.Id, text))
            continue;
        // With no table row for InitialGold, text is empty, the log names 1002 'initial_gold_long'
        // with "no default text", and the built-in "200" puts 200 into initialGold.
        VexaDebug::Error("Remote config: " + std::string(text.empty() ? "no default text" : "an unusable default") +
                         " for " + std::to_string(id) + " '" + info.Key + "'; the built-in default is used.");
        // Held but not stored: a mended table default is still read on the next start.
        info.Ops.Parse(*this, info.BuiltIn);
        // Recorded by hand because the direct Parse above bypasses ParseRemoteParam, which would
        // otherwise do it.
        RemoteDatas.Set(id, info.BuiltIn);
    }
    // The steps run before the flag is raised, so a push waiting in ApplyPush is not applied until
    // the managers have had their first pass on local values.
    UpdateManagerData();
    HaveLoadLocalRemoteConfig = true;
}

// Registers a step without running it; it first takes effect at the next UpdateManagerData.
bool RemoteConfigManager::SetManagerStep(std::string_view name, std::function<void()> step) {
    for (std::size_t i = 0; i < ManagerStepNames.size(); ++i) {
        if (ManagerStepNames[i] == name) {
            // The slot has the index of the name, so the running order follows ManagerStepNames
            // and not the order of registration. Registering a name again replaces its step, and
            // an empty function clears it.
            m_ManagerSteps[i] = std::move(step);
            return true;
        }
    }
    return false;
}

// Called after the local load, after a push and after a debug sync, so a registered step has to
// bear being run more than once.
void RemoteConfigManager::UpdateManagerData() {
    const auto run = [](std::string_view name, const std::function<void()>& step) {
        if (!step)
            return;
        // The guard is around a single step, so one failing manager does not keep the later ones
        // from their update. It catches exceptions derived from std::exception.
        try {
            step();
        } catch (const std::exception& error) {
            VexaDebug::Error("UpdateManagerData: " + std::string(name) + " failed: " + error.what());
        }
    };
    // Comes first so that what is handed over is already in place when the manager steps run.
    run("the hand-over", HandOver);
    for (std::size_t i = 0; i < ManagerStepNames.size(); ++i)
        run(ManagerStepNames[i], m_ManagerSteps[i]);
}

void RemoteConfigManager::SyncNetworkRemoteConfig() {
    // Forget lets the task go on by itself: the caller gets no result and cannot tell from the
    // return that the values have been applied.
    ApplyPush().Forget();
}

// Applies the edited texts as local ones: isNet stays false, so an edited A/B tag changes the
// field without being reported.
std::vector<int> RemoteConfigManager::SyncRemoteItemData() {
    std::vector<int> failed;
    for (const ParamInfo& info : kParams) {
        // The pointer leads into RemoteDatas, and ParseRemoteParam sets that same entry on
        // success, so it is given a copy of the text and not a reference to the entry.
        const std::string* text = RemoteDatas.Find(static_cast<int>(info.Id));
        if (!text)
            LogRemote(info.LoadMessage);
        else if (!ParseRemoteParam(info.Id, std::string(*text)))
            failed.push_back(static_cast<int>(info.Id));
    }
    // Runs even when some texts were refused; those parameters still hold their former values,
    // which the steps then read.
    UpdateManagerData();
    return failed;
}
