/*
 * Drives a string key/value store that keeps its whole content as one JSON text inside the
 * settings. The fixture binds the settings slot first, then reaches the store through its shared
 * instance, so a saved record has to be seeded before the first access. Typed setters and getters
 * are compared on two sides: the value they answer and the text left under the settings key.
 * Further tests cover duplicate keys, text that does not parse, damaged records, and an access
 * made before the settings are bound.
 */
#include "framework/core/VexaDictionaryData.h"

#include "SettingsTestSupport.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class VexaDictionaryDataTest : public SettingsWorldTest {
protected:
    // Binding has to come before any Store() call, because Instance() answers null while the
    // settings slot is unbound.
    void SetUp() override { BindSetting(); }

    // Dereferences the instance without a null check, so it may only be called once BindSetting()
    // has run.
    VexaDictionaryData& Store() { return *VexaDictionaryData::Instance(); }
    std::string Stored() const { return settings->GetString(VexaDictionaryData::SaveDataKey); }
    // Reads the raw text of an entry, bypassing the typed parsing. The "<absent>" marker keeps a
    // missing key apart from a key that holds an empty text.
    std::string TextOf(const std::string& key) {
        auto entry = Store().GetDictionary(key);
        return entry ? entry->Value() : "<absent>";
    }
};

TEST_F(VexaDictionaryDataTest, StoredFormMatchesTheGoldenRecord) {
    Store().SetValue("DayTime", "2024-01-15 00:00:00");
    // Reading an absent key stores its default, so "X" enters the record here without any SetValue
    // call.
    EXPECT_TRUE(Store().GetBool("X", true));
    // With true as the last argument the number is added to the stored one: the first call leaves
    // 5, the second 10. The golden record therefore holds one "N" entry, not two.
    Store().SetValue("N", 5, true);
    Store().SetValue("N", 5, true);
    Store().SetValue("F", 1.5f);
    Store().SetValue("OffLineData", "2024-01-15 16:30:00");

    EXPECT_EQ(Stored(), Fixture("VexaDictionaryData.json"));
}

TEST_F(VexaDictionaryDataTest, GoldenRecordReadsBackInOrder) {
    // The record must be in the settings before Store() is first called, since that call is what
    // reads it.
    settings->SetString(VexaDictionaryData::SaveDataKey, Fixture("VexaDictionaryData.json"));
    std::vector<std::string> keys;
    for (const auto& entry : Store().mList)
        keys.push_back(entry->Key());
    // Entries keep the order in which their keys first appeared. The second write to "N" changed
    // its value but not its place between "X" and "F".
    EXPECT_EQ(keys, (std::vector<std::string>{"DayTime", "X", "N", "F", "OffLineData"}));
    EXPECT_EQ(Store().GetInt("N", 0), 10);
    EXPECT_FLOAT_EQ(Store().GetFloat("F", 0.0f), 1.5f);
    EXPECT_EQ(Store().GetValue("OffLineData", ""), "2024-01-15 16:30:00");
}

// One accessor call with its two expected outcomes. storedText is what the entry must hold, result
// is what act answers as text; they can differ, as for GetFloat, where "1.5" is stored while
// std::to_string gives "1.500000".
struct AccessorCase {
    const char* name;
    std::function<std::string(VexaDictionaryData&)> act; // answers the result as text
    const char* key;
    const char* storedText;
    const char* result;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const AccessorCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaDictionaryDataAccessorTest : public VexaDictionaryDataTest,
                                       public ::testing::WithParamInterface<AccessorCase> {};

TEST_P(VexaDictionaryDataAccessorTest, AbsentKeyIsCreatedWithItsDefaultTextAndSaved) {
    const AccessorCase& c = GetParam();
    // German formatting writes a decimal comma, so a float stored with the current culture would
    // come out as "1,5" in the second pass and fail against "1.5".
    for (const char* culture : {"", "de-DE"}) {
        SCOPED_TRACE(std::string("culture '") + culture + "'");
        engine::CultureScope scope(engine::Culture::FromName(culture));
        // Both passes use the same store. Without this reset the second one would find the keys of
        // the first: SetValueAddTwice would start from 10 and end at 20.
        Store().CleanAllData();

        EXPECT_EQ(c.act(Store()), c.result);
        EXPECT_EQ(TextOf(c.key), c.storedText);
        // Written into the settings store at once.
        EXPECT_NE(Stored().find(std::string("\"mValue\":\"") + c.storedText + "\""), std::string::npos) << Stored();
    }
}

std::string Text(bool value) {
    return value ? "true" : "false";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VexaDictionaryDataAccessorTest,
    ::testing::Values(
        AccessorCase{"GetBoolTrue", [](auto& s) { return Text(s.GetBool("X", true)); }, "X", "1", "true"},
        AccessorCase{"GetBoolFalse", [](auto& s) { return Text(s.GetBool("X", false)); }, "X", "0", "false"},
        AccessorCase{"GetInt", [](auto& s) { return std::to_string(s.GetInt("I", -5)); }, "I", "-5", "-5"},
        AccessorCase{"GetLong", [](auto& s) { return std::to_string(s.GetLong("L", 9000000000LL)); }, "L", "9000000000",
                     "9000000000"},
        AccessorCase{"GetFloat", [](auto& s) { return std::to_string(s.GetFloat("F", 1.5f)); }, "F", "1.5", "1.500000"},
        AccessorCase{"GetValue", [](auto& s) { return s.GetValue("DayTime", "2024-01-15"); }, "DayTime", "2024-01-15",
                     "2024-01-15"},
        AccessorCase{"SetValueAddTwice",
                     [](auto& s) {
                         s.SetValue("N", 5, true);
                         s.SetValue("N", 5, true);
                         return std::to_string(s.GetInt("N", 0));
                     },
                     "N", "10", "10"},
        AccessorCase{"SetValueReplaces",
                     [](auto& s) {
                         s.SetValue("N", 5, true);
                         // False as the last argument replaces the number, so 5 followed by 7
                         // leaves 7 and not 12.
                         s.SetValue("N", 7, false);
                         return std::to_string(s.GetInt("N", 0));
                     },
                     "N", "7", "7"},
        AccessorCase{"SetFloat",
                     [](auto& s) {
                         s.SetValue("F", 0.25f);
                         return std::to_string(s.GetFloat("F", 0.0f));
                     },
                     "F", "0.25", "0.250000"},
        AccessorCase{"SetLong",
                     [](auto& s) {
                         // The explicit 64-bit type picks the matching overload, and the value
                         // lies outside the 32-bit range, so any narrowing on the way would show.
                         s.SetValue("L", std::int64_t{-12345678901});
                         return std::to_string(s.GetLong("L", 0));
                     },
                     "L", "-12345678901", "-12345678901"},
        AccessorCase{"SetBool",
                     [](auto& s) {
                         s.SetValue("B", true);
                         return Text(s.GetBool("B", false));
                     },
                     "B", "1", "true"},
        AccessorCase{"SetList",
                     [](auto& s) {
                         // A list is stored as a single text joined with commas, which is why the
                         // plain GetValue can read it back.
                         s.SetList("Marks", {"a", "b", "c"});
                         return s.GetValue("Marks", "");
                     },
                     "Marks", "a,b,c", "a,b,c"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VexaDictionaryDataTest, FloatReadsBackWhateverTheCulture) {
    {
        // The scope ends with the inner block, so the last read below runs under the previous
        // culture against text that was written under the German one.
        engine::CultureScope scope("de-DE");
        Store().SetValue("F", 1.5f);
        EXPECT_EQ(TextOf("F"), "1.5");
        EXPECT_FLOAT_EQ(Store().GetFloat("F", 0.0f), 1.5f);
    }
    EXPECT_FLOAT_EQ(Store().GetFloat("F", 0.0f), 1.5f);
}

TEST_F(VexaDictionaryDataTest, CleanAllDataThenGetValueAddsTheKeyAgain) {
    Store().SetValue("DayTime", "2024-01-15 00:00:00");
    Store().CleanAllData();
    // Cleaning saves a record with an empty list; it does not leave the old text behind in the
    // settings.
    EXPECT_EQ(Stored(), R"({"mList":[]})");
    // The answer is empty either way, so the checks below are what show that the read added an
    // entry: the list grows from none to one and the record is saved again.
    EXPECT_EQ(Store().GetValue("DayTime", ""), "");
    ASSERT_EQ(Store().mList.size(), 1u);
    EXPECT_EQ(Stored(), R"({"mList":[{"mKey":"DayTime","mValue":""}]})");
}

TEST_F(VexaDictionaryDataTest, AddingAKeyTwiceFailsAndLeavesTheStoreAsItWas) {
    Store().AddData(std::make_shared<VexaDictionary>("A", "1"), true);
    // Taken after the first add, so that the refused second add can be shown to have changed
    // neither the list nor the saved text.
    const std::string before = Stored();
    EXPECT_THROW(Store().AddData(std::make_shared<VexaDictionary>("A", "2"), true), engine::ArgumentException);
    EXPECT_EQ(Store().mList.size(), 1u);
    EXPECT_EQ(TextOf("A"), "1");
    EXPECT_EQ(Stored(), before);
}

TEST_F(VexaDictionaryDataTest, UnreadableTypedTextIsLoggedAndAnswersTheDefault) {
    // Text that no typed getter below can parse. Each of the four reads falls back to the default
    // it was given and logs one error, hence the count of 4, and none of them overwrites "ten"
    // with its default.
    Store().SetValue("N", "ten");
    EXPECT_EQ(Store().GetInt("N", 3), 3);
    EXPECT_FALSE(Store().GetBool("N", false));
    EXPECT_FLOAT_EQ(Store().GetFloat("N", 2.5f), 2.5f);
    EXPECT_EQ(Store().GetLong("N", 4), 4);
    EXPECT_EQ(Logs().CountContaining(engine::LogLevel::Error, "VexaDictionaryData key 'N' holds 'ten'"), 4u);
    EXPECT_EQ(TextOf("N"), "ten");
}

TEST_F(VexaDictionaryDataTest, WritesReachTheFileOnlyWhenTheSettingsStoreSaves) {
    Store().SetValue("DayTime", "2024-01-15 00:00:00");
    // SetValue only changes the settings held in memory; the file appears with the explicit Save()
    // that follows.
    EXPECT_FALSE(std::filesystem::exists(DefaultSettingHelper::FilePath()));
    ASSERT_TRUE(settings->Save());

    // A second, independent helper has to read from the file, so a match proves that the text
    // reached the disk and not just the memory of the first one.
    DefaultSettingHelper reloaded;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetString(VexaDictionaryData::SaveDataKey), Stored());
}

// A named record text that the store has to refuse as a whole.
struct CorruptCase {
    const char* name;
    const char* text;
};

void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaDictionaryDataCorruptTest : public VexaDictionaryDataTest,
                                      public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(VexaDictionaryDataCorruptTest, UnreadableStoreIsKeptAsideAndStartsEmpty) {
    // Seeded before the first Instance() call, because the record is judged at the moment the
    // store is created.
    settings->SetString(VexaDictionaryData::SaveDataKey, GetParam().text);

    ASSERT_NE(VexaDictionaryData::Instance(), nullptr);
    EXPECT_TRUE(Store().mList.empty());
    EXPECT_EQ(settings->GetString("VexaDictionaryData.corrupt"), GetParam().text);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Saved record 'VexaDictionaryData' can not be read"));

    // The store works on and the aside copy survives its writes.
    EXPECT_EQ(Store().GetInt("N", 4), 4);
    // GetInt above has just saved a new "N" entry under the main key. The damaged text lives under
    // a key of its own, so this write can not replace it.
    EXPECT_EQ(settings->GetString("VexaDictionaryData.corrupt"), GetParam().text);
}

// The rows fail at different depths: cut-off JSON, a root that is an array, a list that is a
// number, an entry value that is a number instead of text, and a key that occurs twice. For the
// duplicate neither "1" nor "2" is kept; the whole record is put aside.
INSTANTIATE_TEST_SUITE_P(
    Cases, VexaDictionaryDataCorruptTest,
    ::testing::Values(CorruptCase{"MalformedJson", R"({"mList":[{"mKey":"A")"},
                      CorruptCase{"NotAnObject", R"(["A","B"])"}, CorruptCase{"WrongKind", R"({"mList":5})"},
                      CorruptCase{"EntryWrongKind", R"({"mList":[{"mKey":"A","mValue":7}]})"},
                      CorruptCase{"DuplicateKey",
                                  R"({"mList":[{"mKey":"A","mValue":"1"},{"mKey":"A","mValue":"2"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Derives from the base world fixture directly, so that no SetUp binds the settings slot before
// the test body runs.
class VexaDictionaryDataEarlyTouchTest : public SettingsWorldTest {};

TEST_F(VexaDictionaryDataEarlyTouchTest, StoreTouchedBeforeTheSlotIsBoundIsCreatedOnceItIs) {
    settings->SetString(VexaDictionaryData::SaveDataKey, R"({"mList":[{"mKey":"DayTime","mValue":"d"}]})");

    EXPECT_EQ(VexaDictionaryData::Instance(), nullptr);
    // Asked twice to show that an early call has no lasting effect: the null is answered again,
    // and once the slot is bound the store is still created from the seeded text.
    EXPECT_EQ(VexaDictionaryData::Instance(), nullptr);

    BindSetting();
    ASSERT_NE(VexaDictionaryData::Instance(), nullptr);
    EXPECT_EQ(VexaDictionaryData::Instance()->GetValue("DayTime", ""), "d");
    // Once created, the same object is answered by later calls.
    EXPECT_EQ(VexaDictionaryData::Instance(), VexaDictionaryData::Instance());
}

} // namespace
