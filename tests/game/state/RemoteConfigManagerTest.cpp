/*
 * Drives RemoteConfigManager through its starts, pushes and debug edits, with an in-memory
 * settings store and a data table filled by each test. A start takes each parameter from its
 * stored copy, else from the table's default text, else from the built-in value. A push goes into
 * a platform component's cache and takes effect on a later world step, once the local load is
 * done. Accepted values are written back to the store, and RemoteDatas holds the texts shown in
 * the editor. Defaults must be loaded before InitLocalRemoteConfig, and after Restart the manager
 * is a new object whose hooks have to be set again.
 */
#include "game/state/RemoteConfigManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/json/Json.h"
#include "engine/testing/World.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "framework/platform/VexaPlatformInterface.h"
#include "game/tables/VexaGameTables.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::appfw::DataTableComponent;
using engine::appfw::Framework;
using engine::appfw::SettingComponent;
using engine::json::Json;

// The tests read the table from the source tree, so an edit to its values can change what they
// find, such as the two props of the item control.
const std::filesystem::path kShippedTable =
    std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt/RemoteConfigInfo.txt";

std::string ShippedTableText() {
    // Binary mode hands over the line ends as they are in the file. A file that does not open
    // gives an empty text here, and the failure shows only in the assertions that follow.
    std::ifstream stream(kShippedTable, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Ids follow one another from FirstParamId, so index 0 gives that id itself. The cast checks
// nothing: the index must stay below ParamCount.
RemoteParamType ParamAt(int index) {
    return static_cast<RemoteParamType>(RemoteConfigManager::FirstParamId + index);
}

// Adds nothing to its base; the tests fill the cache and the bridge of an instance directly.
class CachedPlatform : public PlatformComponentBase {};

// The native bridge without an SDK, keeping the user properties analytics sends.
class PropertyBridge : public VexaPlatformInterface {
public:
    // Kind and JSON are joined into one string, so a test can search a report for either part.
    void OnUserProperty(const std::string& kind, const std::string& json) override {
        Properties.push_back(kind + " " + json);
    }
    std::vector<std::string> Properties;
};

// A headless world with the in-memory settings store and the data-table component bound to the game's slots; a
// restart drops the manager and keeps the store, as a new run of the app would.
class RemoteConfigManagerTest : public ::testing::Test {
protected:
    RemoteConfigManagerTest() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        // The reset clears what an earlier test left in the process-wide state before this test's
        // components are put into the slots.
        engine::ResetProcessState();
        settings = Framework::Get<SettingComponent>();
        tables = Framework::Get<DataTableComponent>();
        VexaGameEntryBase::SetSetting(settings);
        VexaGameEntryBase::SetDataTable(tables);
    }
    ~RemoteConfigManagerTest() override {
        // The binding and the slots are process-wide and would outlast the fixture. They are
        // emptied here because the world and the components are destroyed only after this body has
        // run.
        PlatformComponentBase::Bind(nullptr);
        VexaGameEntryBase::SetSetting(nullptr);
        VexaGameEntryBase::SetDataTable(nullptr);
        engine::ResetProcessState();
    }

    void LoadDefaults(const std::string& text) {
        // Dropping the old table first lets a test load a second set of defaults, as the one with
        // the mended table does.
        tables->DestroyDataTable<VexaRemoteConfigInfo>();
        std::string error;
        // The assertion leaves only this function, so a test whose table does not parse still runs
        // on.
        ASSERT_TRUE(tables->CreateDataTable<VexaRemoteConfigInfo>()->ParseData(text, {}, &error)) << error;
    }
    void LoadShippedDefaults() { LoadDefaults(ShippedTableText()); }

    // Asks for the instance at every use, so that no test holds on to the manager that a restart
    // has dropped.
    static const std::shared_ptr<RemoteConfigManager>& Manager() { return RemoteConfigManager::Instance(); }
    void Restart() { engine::ResetProcessState(); }

    // Hands the entries to a platform component's remote-configuration cache, as a native push merges them.
    void Push(const std::vector<std::pair<std::string, std::string>>& entries) {
        // The platform is made at the first push and then kept, so later pushes add to the same
        // cache.
        if (!platform) {
            platform = std::make_shared<CachedPlatform>();
            // The cache is absent until it is created here, and the loop below needs it.
            platform->mConfigData.emplace();
            platform->mPlatform = bridge;
            PlatformComponentBase::Bind(platform);
        }
        for (const auto& [key, value] : entries) {
            VexaFBCData entry;
            entry.mKey = key;
            entry.mValue = value;
            platform->mConfigData->Set(key, entry);
        }
        // This only announces the entries. Tests step the world before they look for the new
        // values.
        Manager()->SyncNetworkRemoteConfig();
    }

    std::string Stored(std::string_view key) const { return settings->GetString(std::string(key)); }
    // Gathers every error logged in this world so far, so the counts in the tests cover all their
    // earlier steps as well.
    std::vector<std::string> Errors() { return world.Logs().Texts(LogLevel::Error); }

    // Declared first and so destroyed last, after the pointers to its components.
    engine::testing::World world;
    std::shared_ptr<SettingComponent> settings;
    std::shared_ptr<DataTableComponent> tables;
    std::shared_ptr<CachedPlatform> platform;
    // Made with the fixture rather than at the first push, so a test can check that nothing has
    // been reported yet.
    std::shared_ptr<PropertyBridge> bridge = std::make_shared<PropertyBridge>();
};

// Whether `stored`, a parameter's stored copy, holds exactly what `text` says: every key of an object or list
// element names a field (an unknown key would be dropped without a word), and no field is left out.
void ExpectStoredCopyMatches(const std::string& text, const std::string& stored) {
    // The first character tells the three kinds apart, so the text must not be empty.
    if (text.front() == '{') {
        // Both sides are parsed, so spacing does not matter, while a missing or an extra key does.
        EXPECT_EQ(engine::json::Parse(stored), engine::json::Parse(text));
    } else if (text.front() == '[') {
        const Json wrapper = engine::json::Parse(stored);
        // A list is stored as the only member of an object, so [1] would become something like
        // {"pool":[1]}. The member's name is not checked here.
        ASSERT_TRUE(wrapper.is_object() && wrapper.size() == 1) << stored;
        EXPECT_EQ(wrapper.begin().value(), engine::json::Parse(text));
    } else {
        // Numbers and plain strings have no structure and must match character for character.
        EXPECT_EQ(stored, text);
    }
}

} // namespace

TEST_F(RemoteConfigManagerTest, FirstStartParsesEveryDefaultAndStoresItsCopy) {
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();

    EXPECT_TRUE(Manager()->HaveLoadLocalRemoteConfig);
    // The message after the check is built only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_EQ(Manager()->RemoteDatas.Count(), 30u);
    for (int i = 0; i < RemoteConfigManager::ParamCount; ++i) {
        const RemoteParamType id = ParamAt(i);
        const std::string text = Manager()->GetDatatableRemoteConfig(id);
        // On a first start the editor shows the default text itself, not the stored form, which
        // differs for lists.
        EXPECT_EQ(Manager()->RemoteDatas.At(static_cast<int>(id)), text);
        ASSERT_TRUE(settings->HasSetting(std::string(RemoteConfigManager::KeyOf(id)))) << static_cast<int>(id);
    }
    // A list parameter's copy is the wrapper object, which the next start reads back.
    EXPECT_EQ(Stored("time_limit_pet_pool_json").rfind(R"({"pool":[)", 0), 0u) << Stored("time_limit_pet_pool_json");
    ASSERT_TRUE(Manager()->itemControl);
    EXPECT_EQ(Manager()->itemControl->props.size(), 2u);
}

TEST_F(RemoteConfigManagerTest, SecondStartTakesTheStoredCopiesAndReadsNoDefault) {
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    // 777 differs from the default of 200, so finding it after the restart shows that the stored
    // copy was used.
    settings->SetInt(RemoteConfigManager::initialGoldKey, 777);
    settings->SetString(RemoteConfigManager::piggyBankKey, R"({"activeLevel":2,"addNum":1,"maxNum":9})");
    Restart();
    // Without a defaults table any default read would fall back to the built-in values and log it.
    tables->DestroyDataTable<VexaRemoteConfigInfo>();

    Manager()->InitLocalRemoteConfig();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(Manager()->initialGold, 777);
    ASSERT_TRUE(Manager()->piggyBank);
    EXPECT_EQ(Manager()->piggyBank->maxNum, 9);
    // This one was not altered by hand: it comes from the copy that the first start wrote.
    EXPECT_EQ(Manager()->levelType, "A");
    EXPECT_TRUE(Manager()->RemoteDatas.empty()) << "outside debug mode nothing is kept for the editor";
}

TEST_F(RemoteConfigManagerTest, InDebugModeTheSecondStartKeepsTheDefaultTextsForTheEditor) {
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    settings->SetInt(RemoteConfigManager::initialGoldKey, 777);
    Restart();
    // The hook belongs to the manager, so it has to be set after the restart and before the load.
    Manager()->IsGMActive = [] { return true; };

    Manager()->InitLocalRemoteConfig();
    EXPECT_EQ(Manager()->initialGold, 777);
    EXPECT_EQ(Manager()->RemoteDatas.Count(), 30u);
    EXPECT_EQ(Manager()->RemoteDatas.At(1002), "200") << "the default text, not the stored value";
}

TEST_F(RemoteConfigManagerTest, APushOfOneKeyChangesThatParameterOnlyAndRunsTheManagersAgain) {
    LoadShippedDefaults();
    int runs = 0;
    // Puts a counter in place of one manager's step, to count how often the managers are run.
    Manager()->SetManagerStep("ShopItemManager::Init", [&] { ++runs; });
    Manager()->InitLocalRemoteConfig();
    const int goldBefore = Manager()->initialGold;

    Push({{"levelType", "B"}});
    world.Step();

    EXPECT_EQ(Manager()->levelType, "B");
    EXPECT_EQ(Stored(RemoteConfigManager::levelTypeKey), "B");
    // The editor text of the parameter follows the push.
    EXPECT_EQ(Manager()->RemoteDatas.At(1012), "B");
    EXPECT_EQ(Manager()->initialGold, goldBefore);
    // One run comes from the local load and one from the push.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(RemoteConfigManagerTest, APushBeforeTheLocalLoadWaitsForIt) {
    LoadShippedDefaults();
    Push({{"ABTestTag", "B"}});
    world.Step();
    // The second step shows that waiting does not run out: the push is neither applied nor lost
    // while the local load is missing.
    world.Step();
    EXPECT_EQ(Manager()->abTestTag, "");

    Manager()->InitLocalRemoteConfig();
    // The local load first sets the default, even though a pushed value is already waiting. Only
    // the next step puts B over it, so the later value wins.
    EXPECT_EQ(Manager()->abTestTag, "A");
    world.Step();
    EXPECT_EQ(Manager()->abTestTag, "B");
    EXPECT_EQ(Stored(RemoteConfigManager::abTestTagKey), "B");
}

TEST_F(RemoteConfigManagerTest, OnlyAPushedTagIsReportedToAnalytics) {
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    // The false marks the value as one that was not pushed, which is how an edit comes in.
    Manager()->ParseABTestTagConfigData("C", false);
    EXPECT_TRUE(bridge->Properties.empty()) << "neither the default nor an edit is reported";

    Push({{"ABTestTag", "B"}});
    world.Step();
    ASSERT_EQ(bridge->Properties.size(), 1u);
    EXPECT_NE(bridge->Properties[0].find("user_abtype"), std::string::npos) << bridge->Properties[0];
    // The quotes are part of the search, so the tag has to appear as a JSON string and not just as
    // a letter somewhere in the report.
    EXPECT_NE(bridge->Properties[0].find("\"B\""), std::string::npos) << bridge->Properties[0];

    Restart();
    // The bridge belongs to the fixture and survives the restart, so the earlier report has to be
    // removed before looking for a new one.
    bridge->Properties.clear();
    Manager()->InitLocalRemoteConfig();
    EXPECT_EQ(Manager()->abTestTag, "B");
    EXPECT_TRUE(bridge->Properties.empty()) << "the stored tag is not reported again";
}

TEST_F(RemoteConfigManagerTest, APushedListIsStoredAsItsWrapperAndReadBackOnTheNextStart) {
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    Push({{"time_limit_pet_pool_json", R"([{"isActive":1,"petPoolId":7,"month":3,"day":1,"duration":5}])"}});
    world.Step();
    // The push is a bare list, while the stored copy wraps it in an object. The text is compared
    // exactly, so the order of the fields counts too.
    EXPECT_EQ(Stored("time_limit_pet_pool_json"),
              R"({"pool":[{"isActive":1,"petPoolId":7,"month":3,"day":1,"duration":5}]})");

    Restart();
    Manager()->InitLocalRemoteConfig();
    ASSERT_TRUE(Manager()->timeLimitPetPool);
    // The start must accept the wrapped form, although a push in that form is refused.
    ASSERT_EQ(Manager()->timeLimitPetPool->pool.size(), 1u);
    EXPECT_EQ(Manager()->timeLimitPetPool->pool[0].petPoolId, 7);
}

// A pushed text that carries no value or does not parse keeps the parameter, its stored copy and its editor text.
struct RejectedPush {
    const char* Name;
    const char* Key;
    const char* Text;
    // Empty when nothing is logged.
    const char* Error;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of its raw
// bytes.
void PrintTo(const RejectedPush& push, std::ostream* out) {
    *out << push.Name;
}

class RemoteConfigRejectedPush : public RemoteConfigManagerTest, public ::testing::WithParamInterface<RejectedPush> {};

TEST_P(RemoteConfigRejectedPush, KeepsTheValueItsCopyAndItsEditorText) {
    const RejectedPush& push = GetParam();
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    const std::string storedBefore = Stored(push.Key);
    // Zero means that no parameter has this key. The assertion after the search stops the test
    // there, before a wrong id is looked up.
    int id = 0;
    for (int i = 0; i < RemoteConfigManager::ParamCount; ++i) {
        if (RemoteConfigManager::KeyOf(ParamAt(i)) == push.Key)
            id = static_cast<int>(ParamAt(i));
    }
    ASSERT_NE(id, 0);
    const std::string editorBefore = Manager()->RemoteDatas.At(id);

    Push({{push.Key, push.Text}});
    world.Step();

    EXPECT_EQ(Stored(push.Key), storedBefore);
    EXPECT_EQ(Manager()->RemoteDatas.At(id), editorBefore);
    const std::vector<std::string> errors = Errors();
    if (std::string(push.Error).empty()) {
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        // Exactly one error is allowed, so a refused push must not set off further messages from
        // other parameters.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(push.Error), std::string::npos) << errors[0];
    }
    // The copy the parameter keeps still reads on the next start.
    Restart();
    Manager()->InitLocalRemoteConfig();
    // Outside debug mode the editor texts are filled only for parameters that take a default. A
    // count of zero therefore means that all of them, including the one pushed to, were read from
    // their stored copies.
    EXPECT_EQ(Manager()->RemoteDatas.Count(), 0u);
}

// An empty list and a null carry no value and are passed over silently; the other cases log an
// error that names their parser. 2147483648 is one more than a 32-bit signed integer can hold. The
// wrapper case uses the stored form of a list, which is refused in a push even though a start
// reads it.
INSTANTIATE_TEST_SUITE_P(
    Pushes, RemoteConfigRejectedPush,
    ::testing::Values(
        RejectedPush{"IntegerNotANumber", "ints_cd_long", "abc", "ParseIntsCDConfigData error: "},
        RejectedPush{"IntegerOutOfRange", "initial_gold_long", "2147483648", "ParseInitialGoldConfigData error: "},
        RejectedPush{"EmptyList", "level_ints_json", "[]", ""},
        RejectedPush{"NullObject", "piggyBank_json", "null", ""},
        RejectedPush{"NullList", "time_ints_json", "null", ""},
        RejectedPush{"BadJsonOfAList", "item_control_json", "[{\"propId\":", "ParseItemControlConfigData error: "},
        RejectedPush{"BadJsonOfAnObject", "pet_json", "{oops", "ParsePetConfigData error: "},
        RejectedPush{"ArrayForAnObject", "rating_json", "[1,2]", "ParseRatingConfigData error: "},
        RejectedPush{"WrapperForAList", "time_limit_pet_pool_json", R"({"pool":[]})",
                     "TimeLimitPetPoolConfigData error: "},
        RejectedPush{"WrongFieldKind", "digging_json", R"({"activeLevel":"ten"})", "ParseDiggingConfigData error: "}),
    [](const ::testing::TestParamInfo<RejectedPush>& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigManagerTest, TheErrorOfAListAddsTheText) {
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    // Calls the parser directly, without a push or a step, so the single error can only come from
    // this text.
    Manager()->ParseLevelIntervalsConfigData("[{\"start\":true}]");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(", json: [{\"start\":true}]"), std::string::npos) << Errors()[0];
}

// Every shipped default and every built-in default parses to its record, and each key of the text is a field.
class RemoteConfigDefaults : public RemoteConfigManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(RemoteConfigDefaults, ParsesToItsRecordWithEveryKeyAField) {
    const RemoteParamType id = ParamAt(GetParam());
    const std::string key(RemoteConfigManager::KeyOf(id));
    LoadShippedDefaults();
    const std::string shipped = Manager()->GetDatatableRemoteConfig(id);
    // Besides catching a missing row, this keeps an empty shipped text away from the comparison,
    // which looks at its first character.
    ASSERT_FALSE(shipped.empty()) << "no row " << static_cast<int>(id);

    // Both texts go through the same manager, and the second overwrites the stored copy of the
    // first. The copy is therefore checked inside the loop.
    for (const std::string& text : {shipped, std::string(RemoteConfigManager::BuiltInDefault(id))}) {
        SCOPED_TRACE(text);
        // Parses without a local load before it, so the stored copy checked next comes from this
        // call alone.
        ASSERT_TRUE(Manager()->ParseRemoteParam(id, text));
        ExpectStoredCopyMatches(text, Stored(key));
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The upper end of the range is not included, so the indexes run from 0 to 29.
INSTANTIATE_TEST_SUITE_P(AllThirty, RemoteConfigDefaults, ::testing::Range(0, RemoteConfigManager::ParamCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const auto id = ParamAt(info.param);
                             std::string name(RemoteConfigManager::KeyOf(id));
                             for (char& c : name) {
                                 // Test names may hold only letters, digits and underscores. The
                                 // cast is needed because isalnum is undefined for negative
                                 // character values.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             // The id in front keeps the names unique even if two keys became
                             // equal after the replacement, as in 1002_initial_gold_long.
                             return std::to_string(static_cast<int>(id)) + "_" + name;
                         });

// A real value equal to the old "absent" marker survives a restart instead of being replaced by the default.
struct MarkerCase {
    const char* Name;
    RemoteParamType Id;
    int Marker;
    // A pointer to the member lets one test body read whichever integer field the case is about.
    int RemoteConfigManager::*Field;
};

void PrintTo(const MarkerCase& marker, std::ostream* out) {
    *out << marker.Name;
}

class RemoteConfigMarker : public RemoteConfigManagerTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(RemoteConfigMarker, ARealMarkerValueIsKeptAcrossARestart) {
    const MarkerCase& marker = GetParam();
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    // The default must differ from the marker, or the checks below would pass without the push.
    ASSERT_NE(Manager().get()->*marker.Field, marker.Marker);
    Push({{std::string(RemoteConfigManager::KeyOf(marker.Id)), std::to_string(marker.Marker)}});
    world.Step();
    ASSERT_EQ(Manager().get()->*marker.Field, marker.Marker);

    Restart();
    // In debug mode the start also gathers the default texts for the editor, and the test shows
    // that these do not replace the stored marker.
    Manager()->IsGMActive = [] { return true; };
    Manager()->InitLocalRemoteConfig();
    EXPECT_EQ(Manager().get()->*marker.Field, marker.Marker);
    // The copy in the store is still the pushed number, -88 for the gold and -8 for the intervals.
    EXPECT_EQ(Stored(RemoteConfigManager::KeyOf(marker.Id)), std::to_string(marker.Marker));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Each case pairs a parameter's id with the field it fills. The two must belong together, since
// the push goes by the id and the check by the field.
INSTANTIATE_TEST_SUITE_P(Markers, RemoteConfigMarker,
                         ::testing::Values(MarkerCase{"InitialGold", RemoteParamType::InitialGold, -88,
                                                      &RemoteConfigManager::initialGold},
                                           MarkerCase{"HomeIntervals", RemoteParamType::HomeIntervals, -8,
                                                      &RemoteConfigManager::homeIntervals}),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigManagerTest, AMissingOrUnusableDefaultIsLoggedAndTheBuiltInIsHeldButNotStored) {
    // 1002 has no row; 1008 does not parse; 1022 is an empty list; 1011 is empty; the rest are missing too.
    LoadDefaults("\t1008\tPiggy Bank\t{broken\n"
                 "\t1022\tPool\t[]\n"
                 "\t1011\tAB\t\n"
                 "\t1003\tAuto Hint\t{\"activeLevel\":7,\"triggeringTime\":9}\n");
    Manager()->InitLocalRemoteConfig();

    // Only 1003 of the 30 parameters has a usable default, which leaves 29 fallbacks. The broken
    // text of 1008 adds its parse error, while the empty list and the empty text log nothing
    // beyond their fallback.
    EXPECT_EQ(Errors().size(), 29u + 1u) << "29 fallbacks and the parse error of 1008";
    ASSERT_TRUE(Manager()->autoHintControl);
    EXPECT_EQ(Manager()->autoHintControl->activeLevel, 7);
    EXPECT_EQ(Manager()->initialGold, 200);
    ASSERT_TRUE(Manager()->piggyBank);
    EXPECT_EQ(Manager()->piggyBank->maxNum, 2000);
    ASSERT_TRUE(Manager()->timeLimitPetPool);
    // The table said an empty list, so a filled pool can only be the built-in one.
    EXPECT_FALSE(Manager()->timeLimitPetPool->pool.empty());
    EXPECT_EQ(Manager()->abTestTag, "A");
    // The editor shows the built-in text in place of the broken one from the table.
    EXPECT_EQ(Manager()->RemoteDatas.At(1008), RemoteConfigManager::BuiltInDefault(RemoteParamType::PiggyBank));
    // Were the built-in value stored, the next start would take it as the player's copy and never
    // look at the table again. 1003 parsed from the table and is stored.
    EXPECT_FALSE(settings->HasSetting(RemoteConfigManager::piggyBankKey));
    EXPECT_TRUE(settings->HasSetting(RemoteConfigManager::autoHintControlKey));

    // The mended table reaches the player on the next start.
    Restart();
    // This table has a row for 1008 only, so the auto hint checked below cannot come from it.
    LoadDefaults("\t1008\tPiggy Bank\t{\"activeLevel\":1,\"addNum\":2,\"maxNum\":3}\n");
    Manager()->InitLocalRemoteConfig();
    ASSERT_TRUE(Manager()->piggyBank);
    EXPECT_EQ(Manager()->piggyBank->maxNum, 3);
    EXPECT_EQ(Manager()->autoHintControl->activeLevel, 7) << "from its stored copy";
}

TEST_F(RemoteConfigManagerTest, WithoutAStoreOrATableEveryParameterHoldsItsBuiltIn) {
    // With both slots empty there is nothing to read from or write to, and the load must still
    // finish and fill every parameter.
    VexaGameEntryBase::SetSetting(nullptr);
    VexaGameEntryBase::SetDataTable(nullptr);
    Manager()->InitLocalRemoteConfig();
    EXPECT_TRUE(Manager()->HaveLoadLocalRemoteConfig);
    EXPECT_EQ(Manager()->RemoteDatas.Count(), 30u);
    EXPECT_TRUE(Manager()->digging && Manager()->pet && Manager()->itemControl);
}

TEST_F(RemoteConfigManagerTest, AStoredCopyThatDoesNotReadIsKeptAsideAndTheDefaultIsUsed) {
    // Three kinds of unreadable copy: broken JSON, text that is no number, and a well-formed
    // wrapper whose list is empty.
    settings->SetString(RemoteConfigManager::piggyBankKey, "{oops");
    settings->SetString(RemoteConfigManager::intsCDKey, "abc");
    settings->SetString(RemoteConfigManager::itemControlsKey, R"({"props":[]})");
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();

    ASSERT_TRUE(Manager()->piggyBank);
    // The parameters end up with the shipped defaults: 2000 here, 60 for the interval and two
    // props for the item control.
    EXPECT_EQ(Manager()->piggyBank->maxNum, 2000);
    EXPECT_EQ(Manager()->intsCD, 60);
    ASSERT_TRUE(Manager()->itemControl);
    EXPECT_EQ(Manager()->itemControl->props.size(), 2u);
    EXPECT_EQ(settings->GetString(std::string(RemoteConfigManager::piggyBankKey) + ".corrupt"), "{oops");
    EXPECT_EQ(settings->GetString(std::string(RemoteConfigManager::intsCDKey) + ".corrupt"), "abc");
    // One error for each bad copy; falling back to a good default adds none.
    EXPECT_EQ(Errors().size(), 3u);
    // The default replaced the unreadable copies.
    EXPECT_EQ(Stored(RemoteConfigManager::intsCDKey), "60");
}

TEST_F(RemoteConfigManagerTest, AFailingManagerIsLoggedAndTheOthersStillRunInOrder) {
    std::vector<std::string> ran;
    for (const std::string_view name : RemoteConfigManager::ManagerStepNames) {
        // The name is captured by value because the loop variable changes, while the list is
        // captured by reference so that all steps write to the same one.
        ASSERT_TRUE(Manager()->SetManagerStep(name, [&ran, name] {
            if (name == "ShopItemManager::Init")
                throw std::runtime_error("no shop table");
            ran.emplace_back(name);
        }));
    }
    // A name that is not in the list is refused and reported by the return value, so a misspelt
    // step does not pass unnoticed.
    EXPECT_FALSE(Manager()->SetManagerStep("NoSuchManager::Init", [] {}));

    Manager()->UpdateManagerData();

    std::vector<std::string> expected(RemoteConfigManager::ManagerStepNames.begin(),
                                      RemoteConfigManager::ManagerStepNames.end());
    // The failing step is the third in the list of names. If that order changes, this position has
    // to follow it.
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(ran, expected);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("ShopItemManager::Init"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("no shop table"), std::string::npos) << Errors()[0];
}

TEST_F(RemoteConfigManagerTest, TheHandOverRunsBeforeTheManagersAtEveryApplyAndAFailingOneStopsNothing) {
    LoadShippedDefaults();
    std::vector<std::string> ran;
    // The level type is read when the hook runs, so the record shows that the new value is already
    // in place at the hand-over.
    Manager()->HandOver = [&ran] { ran.push_back("hand-over " + Manager()->levelType); };
    Manager()->SetManagerStep("GamePlayManager::UpdateConfig", [&ran] { ran.emplace_back("GamePlayManager"); });
    Manager()->InitLocalRemoteConfig();
    Push({{"levelType", "C"}});
    world.Step();
    // Each apply writes a pair, the hand-over first: one pair from the local load with A and one
    // from the push with C.
    EXPECT_EQ(ran, (std::vector<std::string>{"hand-over A", "GamePlayManager", "hand-over C", "GamePlayManager"}));

    ran.clear();
    Manager()->HandOver = [] { throw std::runtime_error("no language service"); };
    Manager()->UpdateManagerData();
    // The hand-over threw before any manager ran, and the managers still ran once.
    EXPECT_EQ(ran, std::vector<std::string>{"GamePlayManager"});
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("the hand-over failed: no language service"), std::string::npos) << Errors()[0];
}

TEST_F(RemoteConfigManagerTest, TheDebugApplyParsesTheEditedTexts) {
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    // Changes only the editor texts, as typing in the debug editor would. The parameters follow
    // when the sync below parses them: 1006 holds the interval and 1017 the rating.
    Manager()->RemoteDatas.Set(1006, "15");
    Manager()->RemoteDatas.Set(1017, "{broken");
    Manager()->SyncRemoteItemData();
    EXPECT_EQ(Manager()->intsCD, 15);
    EXPECT_EQ(Stored(RemoteConfigManager::intsCDKey), "15");
    ASSERT_TRUE(Manager()->rating);
    // The broken text leaves the rating with the value of its default, and the good edit next to
    // it is still applied.
    EXPECT_EQ(Manager()->rating->firstPopupLevel, 8);
}

TEST_F(RemoteConfigManagerTest, ThePlatformsPushReachesTheManagerThroughTheGameProvider) {
    // Connects the provider's SyncRemoteConfig callback to the manager; the call further down goes
    // through it.
    RemoteConfigManager::RegisterGameProvider();
    LoadShippedDefaults();
    Manager()->InitLocalRemoteConfig();
    platform = std::make_shared<CachedPlatform>();
    platform->mConfigData.emplace();
    VexaFBCData entry;
    entry.mKey = "shopItemTag";
    entry.mValue = "B";
    platform->mConfigData->Set(entry.mKey, entry);
    // The platform is put into the game's own slot here instead of being bound as Push does, so
    // the test covers the way through the provider.
    VexaGameEntryBase::SetPlatform(platform);

    VexaGameProvider::Registered().SyncRemoteConfig();
    world.Step();
    EXPECT_EQ(Manager()->shopItemTag, "B");
    // The registered provider outlives the test, so its callback is removed to keep it from
    // reaching into later ones.
    VexaGameProvider::Registered().SyncRemoteConfig = nullptr;
}
