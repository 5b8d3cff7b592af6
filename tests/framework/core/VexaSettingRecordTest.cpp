#include "framework/core/VexaSettingRecord.h"

#include "SettingsTestSupport.h"
#include "engine/appfw/DevicePrefs.h"
#include "engine/appfw/MemorySettingHelper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ShopRecord {
    int Gold = 0;
    std::string Name;
    std::vector<int> Bought;

    VEXA_JSON_RECORD(ShopRecord, VEXA_FIELD(Gold), VEXA_FIELD(Name), VEXA_FIELD(Bought))
};

class VexaSettingRecordTest : public SettingsWorldTest {
protected:
    void SetUp() override { BindSetting(); }
};

TEST_F(VexaSettingRecordTest, StoredRecordReadsBack) {
    ASSERT_TRUE(VexaSettingRecord::SetObject("Shop", ShopRecord{12, "ann", {1, 2}}));
    EXPECT_EQ(settings->GetString("Shop"), R"({"Gold":12,"Name":"ann","Bought":[1,2]})");
    const ShopRecord read = VexaSettingRecord::GetObject<ShopRecord>("Shop");
    EXPECT_EQ(read.Gold, 12);
    EXPECT_EQ(read.Bought, (std::vector<int>{1, 2}));
}

TEST_F(VexaSettingRecordTest, AbsentKeyGivesANewRecordOrTheCallersDefault) {
    EXPECT_EQ(VexaSettingRecord::GetObject<ShopRecord>("Shop").Gold, 0);
    EXPECT_EQ(VexaSettingRecord::GetObject<ShopRecord>("Shop", ShopRecord{5, "d", {}}).Gold, 5);
    EXPECT_FALSE(settings->HasSetting("Shop"));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

struct CorruptCase {
    const char* name;
    const char* text;
};

void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaSettingRecordCorruptTest : public VexaSettingRecordTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(VexaSettingRecordCorruptTest, UnreadableRecordIsLoggedKeptAsideAndAnsweredWithADefault) {
    settings->SetString("Shop", GetParam().text);

    EXPECT_EQ(VexaSettingRecord::GetObject<ShopRecord>("Shop").Gold, 0);
    EXPECT_EQ(VexaSettingRecord::GetObject<ShopRecord>("Shop", ShopRecord{5, "d", {}}).Gold, 5);

    EXPECT_EQ(settings->GetString("Shop.corrupt"), GetParam().text);
    EXPECT_EQ(settings->GetString("Shop"), GetParam().text);
    // Reading it again neither loses nor multiplies the copy.
    EXPECT_FALSE(settings->HasSetting("Shop.corrupt1"));
    EXPECT_EQ(Logs().CountContaining(engine::LogLevel::Error, "Saved record 'Shop' can not be read ("), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, VexaSettingRecordCorruptTest,
                         ::testing::Values(CorruptCase{"Malformed", R"({"Gold":)"}, CorruptCase{"Empty", ""},
                                           CorruptCase{"NotAnObject", "42"},
                                           CorruptCase{"WrongKind", R"({"Gold":"many"})"},
                                           CorruptCase{"OutOfRange", R"({"Gold":99999999999})"},
                                           CorruptCase{"ElementWrongKind", R"({"Bought":[1,"x"]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VexaSettingRecordTest, AnotherUnreadableTextGoesToTheNextFreeSibling) {
    settings->SetString("Shop", "first");
    VexaSettingRecord::GetObject<ShopRecord>("Shop");
    settings->SetString("Shop", "second");
    VexaSettingRecord::GetObject<ShopRecord>("Shop");
    settings->SetString("Shop", "third");
    VexaSettingRecord::GetObject<ShopRecord>("Shop");

    EXPECT_EQ(settings->GetString("Shop.corrupt"), "first");
    EXPECT_EQ(settings->GetString("Shop.corrupt1"), "second");
    EXPECT_EQ(settings->GetString("Shop.corrupt2"), "third");
}

TEST_F(VexaSettingRecordTest, AsideCopyReachesTheFileWithTheNextSave) {
    settings->SetString("Shop", "{broken");
    VexaSettingRecord::GetObject<ShopRecord>("Shop");
    VexaSettingRecord::SetObject("Shop", ShopRecord{1, "new", {}});
    ASSERT_TRUE(settings->Save());

    DefaultSettingHelper reloaded;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetString("Shop.corrupt"), "{broken");
    EXPECT_EQ(reloaded.GetString("Shop"), R"({"Gold":1,"Name":"new","Bought":[]})");
}

TEST_F(VexaSettingRecordTest, DevicePreferenceRecordsAreKeptAsideInTheirOwnStore) {
    engine::appfw::DevicePrefs::SetString("Prefs", "[1,");
    const ShopRecord read = VexaSettingRecord::GetObject<ShopRecord>(VexaTextStore::DevicePrefs(), "Prefs");
    EXPECT_EQ(read.Gold, 0);
    EXPECT_EQ(engine::appfw::DevicePrefs::GetString("Prefs.corrupt"), "[1,");
    EXPECT_FALSE(settings->HasSetting("Prefs.corrupt"));
}

TEST_F(VexaSettingRecordTest, ReadsOverAnyBackEnd) {
    engine::appfw::MemorySettingHelper memory;
    memory.SetString("Shop", "nope");
    EXPECT_EQ(VexaSettingRecord::GetObject<ShopRecord>(memory, "Shop").Gold, 0);
    EXPECT_EQ(memory.GetString("Shop.corrupt"), "nope");
}

class VexaSettingRecordUnboundTest : public SettingsWorldTest {};

TEST_F(VexaSettingRecordUnboundTest, RecordUsedBeforeTheSlotIsBoundIsNewAndNotWritten) {
    EXPECT_EQ(VexaSettingRecord::GetObject<ShopRecord>("Shop").Gold, 0);
    EXPECT_FALSE(VexaSettingRecord::SetObject("Shop", ShopRecord{3, "", {}}));
    EXPECT_FALSE(settings->HasSetting("Shop"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "before the settings component is bound"));
}

} // namespace
