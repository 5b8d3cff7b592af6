/*
 * Checks the settings helper that keeps records and scalars in the engine's device preferences,
 * and the array functions built on the same store. Many tests write through one side and read back
 * through DevicePrefs itself, so the stored form is fixed as well as the round trip. Several tests
 * reuse a key and expect it to be absent at first, so they depend on the world that each fixture
 * builds anew.
 */
#include "framework/core/DevicePrefsSettingHelper.h"

#include "SettingsTestSupport.h"
#include "engine/appfw/DevicePrefs.h"
#include "framework/core/DevicePrefsSettingJsonHelper.h"
#include "framework/core/VexaDevicePrefsExtension.h"
#include "framework/core/VexaSettingRecord.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::appfw::DevicePrefs;

// The defaults are not zero or empty, so a default-built record can be told from one with blank
// fields.
struct PetRecord {
    int Level = 1;
    std::string Name = "cat";

    // The stored JSON lists the fields in this order, and a test below compares that text exactly.
    VEXA_JSON_RECORD(PetRecord, VEXA_FIELD(Level), VEXA_FIELD(Name))
};

class DevicePrefsSettingHelperTest : public ::testing::Test {
protected:
    // Declared before the helper, so it is constructed first and destroyed last.
    engine::testing::World world;
    DevicePrefsSettingJsonHelper helper;
};

TEST_F(DevicePrefsSettingHelperTest, AbsentRecordIsANewRecord) {
    EXPECT_EQ(helper.GetObject<PetRecord>("Pet").Name, "cat");
    EXPECT_EQ(VexaSettingRecord::GetObject<PetRecord>(helper, "Pet").Level, 1);
}

TEST_F(DevicePrefsSettingHelperTest, RecordsAndValuesLiveInThePreferenceStoreAndReachItsFileOnSave) {
    ASSERT_TRUE(helper.Load());
    helper.SetObject("Pet", PetRecord{3, "dog"});
    helper.SetBool("Music", true);
    helper.SetInt("Gold", 9);
    helper.SetFloat("Volume", 0.5f);
    // Reading past the helper shows the stored form: a record is one JSON string, and true is the
    // integer 1.
    EXPECT_EQ(DevicePrefs::GetString("Pet"), R"({"Level":3,"Name":"dog"})");
    EXPECT_EQ(DevicePrefs::GetInt("Music"), 1);

    ASSERT_TRUE(helper.Save());
    // After the reset the values can only come from what Save wrote. The new helper reads them
    // without a Load call of its own.
    DevicePrefs::Reset();
    DevicePrefsSettingHelper reloaded;
    EXPECT_EQ(VexaSettingRecord::GetObject<PetRecord>(reloaded, "Pet").Name, "dog");
    EXPECT_TRUE(reloaded.GetBool("Music"));
    EXPECT_EQ(reloaded.GetInt("Gold"), 9);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("Volume"), 0.5f);
}

struct BoolCase {
    const char* name;
    bool hasStored;
    int stored;
    bool defaultValue;
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's bytes.
void PrintTo(const BoolCase& c, std::ostream* os) {
    *os << c.name;
}

class DevicePrefsSettingHelperBoolTest : public DevicePrefsSettingHelperTest,
                                         public ::testing::WithParamInterface<BoolCase> {};

TEST_P(DevicePrefsSettingHelperBoolTest, BoolsAreStoredAsInts) {
    // A key never written differs from a stored 0: with a default of true, the first gives true
    // and the second false.
    if (GetParam().hasStored)
        DevicePrefs::SetInt("Flag", GetParam().stored);
    EXPECT_EQ(helper.GetBool("Flag", GetParam().defaultValue), GetParam().expected);
}

// In every row with a stored value the default is the opposite of the expected result, so falling
// back to the default would fail.
INSTANTIATE_TEST_SUITE_P(Cases, DevicePrefsSettingHelperBoolTest,
                         ::testing::Values(BoolCase{"AbsentTrue", false, 0, true, true},
                                           BoolCase{"AbsentFalse", false, 0, false, false},
                                           BoolCase{"Zero", true, 0, true, false},
                                           BoolCase{"One", true, 1, false, true},
                                           BoolCase{"AnyNonZero", true, -3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevicePrefsSettingHelperTest, RemovingAnswersWhetherTheKeyExisted) {
    helper.SetString("A", "1");
    helper.SetString("B", "2");
    EXPECT_TRUE(helper.RemoveSetting("A"));
    EXPECT_FALSE(helper.RemoveSetting("A"));
    EXPECT_FALSE(helper.HasSetting("A"));
    helper.RemoveAllSettings();
    EXPECT_FALSE(helper.HasSetting("B"));
}

TEST_F(DevicePrefsSettingHelperTest, ListingAndCountingAreNotSupported) {
    helper.SetString("A", "1");
    // One key is stored, yet the answer is -1, which keeps "not supported" apart from an empty
    // store.
    EXPECT_EQ(helper.Count(), -1);
    EXPECT_TRUE(helper.GetAllSettingNames().empty());
    // The list starts with an entry to show that this overload empties it and does not just leave
    // it alone.
    std::vector<std::string> results{"stale"};
    helper.GetAllSettingNames(results);
    EXPECT_TRUE(results.empty());
    // Two warnings, one from each overload of GetAllSettingNames.
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Warning, "GetAllSettingNames is not supported."), 2u);
}

class VexaDevicePrefsExtensionTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(VexaDevicePrefsExtensionTest, IntArraysAreJoinedByBars) {
    EXPECT_TRUE(VexaDevicePrefsExtension::SetIntArray("Ints", {3, -1, 20}));
    EXPECT_EQ(DevicePrefs::GetString("Ints"), "3|-1|20");
    EXPECT_EQ(VexaDevicePrefsExtension::GetIntArray("Ints"), (std::vector<int>{3, -1, 20}));

    // An empty array returns false but still writes an empty string over the old value. "<absent>"
    // would come back if the key had been removed.
    EXPECT_FALSE(VexaDevicePrefsExtension::SetIntArray("Ints", {}));
    EXPECT_EQ(DevicePrefs::GetString("Ints", "<absent>"), "");
    EXPECT_TRUE(VexaDevicePrefsExtension::GetIntArray("Ints").empty());
}

TEST_F(VexaDevicePrefsExtensionTest, IntArrayDefaultsApplyOnlyToAnAbsentKey) {
    // The value 7 is repeated 3 times; the next call instead takes the first 2 of the 4 given
    // defaults.
    EXPECT_EQ(VexaDevicePrefsExtension::GetIntArray("Ints", 7, 3), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(VexaDevicePrefsExtension::GetIntArrayDefaultInts("Ints", {1, 2, 3, 4}, 2), (std::vector<int>{1, 2}));
    // An empty string counts as a present key, so it reads as an empty array and the defaults stay
    // unused.
    DevicePrefs::SetString("Ints", "");
    EXPECT_TRUE(VexaDevicePrefsExtension::GetIntArray("Ints", 7, 3).empty());
    EXPECT_TRUE(VexaDevicePrefsExtension::GetIntArrayDefaultInts("Ints", {1, 2}, 2).empty());
}

TEST_F(VexaDevicePrefsExtensionTest, UnreadableIntArrayIsLoggedAndEmpty) {
    DevicePrefs::SetString("Ints", "1|x|3");
    // One bad part rejects the whole array: the readable 1 and 3 are not returned.
    EXPECT_TRUE(VexaDevicePrefsExtension::GetIntArray("Ints").empty());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Device preference 'Ints' holds '1|x|3'"));
}

TEST_F(VexaDevicePrefsExtensionTest, StringArraysSplitAtTheSeparatorKeepingEmptyParts) {
    // Unlike the int version, an empty string array writes nothing, so the key stays absent and a
    // later read uses the defaults.
    EXPECT_FALSE(VexaDevicePrefsExtension::SetStringArray("Names", {}));
    EXPECT_FALSE(DevicePrefs::HasKey("Names"));
    EXPECT_EQ(VexaDevicePrefsExtension::GetStringArray("Names", "-", 2), (std::vector<std::string>{"-", "-"}));

    EXPECT_TRUE(VexaDevicePrefsExtension::SetStringArray("Names", {"a", "", "c"}));
    // The default separator is a line break, so the empty middle part shows as two breaks in a
    // row.
    EXPECT_EQ(DevicePrefs::GetString("Names"), "a\n\nc");
    EXPECT_EQ(VexaDevicePrefsExtension::GetStringArray("Names"), (std::vector<std::string>{"a", "", "c"}));

    EXPECT_TRUE(VexaDevicePrefsExtension::SetStringArray("Csv", ',', {"x", "y"}));
    EXPECT_EQ(VexaDevicePrefsExtension::GetStringArray("Csv", ','), (std::vector<std::string>{"x", "y"}));
    // The size 3 belongs to the defaults only: a stored array of two is not padded.
    EXPECT_EQ(VexaDevicePrefsExtension::GetStringArray("Csv", ',', "-", 3), (std::vector<std::string>{"x", "y"}));

    DevicePrefs::SetString("Csv", "");
    EXPECT_TRUE(VexaDevicePrefsExtension::GetStringArray("Csv", ',', "-", 3).empty());
}

} // namespace
