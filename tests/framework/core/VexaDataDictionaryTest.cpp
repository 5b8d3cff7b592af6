#include "framework/core/VexaDataDictionary.h"

#include "SettingsTestSupport.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class BoxData : public VexaDataBase<int> {
public:
    BoxData() = default;
    BoxData(int id, int count) {
        mId = id;
        Count = count;
    }
    void Clear() override { Count = 0; }

    int Count = 0;

    VEXA_JSON_RECORD_DERIVED(BoxData, VexaDataBase<int>, VEXA_FIELD(Count))
};

using Boxes = VexaDataDictionary<int, BoxData>;

class VexaDataDictionaryTest : public SettingsWorldTest {
protected:
    void SetUp() override { BindSetting(); }
};

TEST_F(VexaDataDictionaryTest, SavedListIsReadBackIndexedById) {
    Boxes boxes("Boxes");
    EXPECT_EQ(boxes.Count(), 0);
    boxes.Add(std::make_shared<BoxData>(7, 2));
    boxes.Add(std::make_shared<BoxData>(3, 5));
    EXPECT_FALSE(settings->HasSetting("Boxes"));
    boxes.SaveData();
    EXPECT_EQ(settings->GetString("Boxes"), R"([{"mId":7,"Count":2},{"mId":3,"Count":5}])");

    Boxes reloaded("Boxes");
    EXPECT_EQ(reloaded.Count(), 2);
    EXPECT_TRUE(reloaded.ContainsKey(3));
    EXPECT_EQ(reloaded[7]->Count, 2);
    EXPECT_THROW(reloaded[4], engine::KeyNotFoundException);
}

TEST_F(VexaDataDictionaryTest, AddingAnIdTwiceFailsAndLeavesTheList) {
    Boxes boxes("");
    boxes.Add(std::make_shared<BoxData>(1, 1));
    EXPECT_THROW(boxes.Add(std::make_shared<BoxData>(1, 2)), engine::ArgumentException);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(VexaDataDictionaryTest, RemoveDropsTheRecordAndItsId) {
    Boxes boxes("");
    auto box = std::make_shared<BoxData>(1, 1);
    boxes.Add(box);
    boxes.Remove(box);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(boxes.ContainsKey(1));
}

TEST_F(VexaDataDictionaryTest, StoredListWithAnIdTwiceIsKeptAsideAndStartsEmpty) {
    const std::string stored = R"([{"mId":1,"Count":2},{"mId":1,"Count":3}])";
    settings->SetString("Boxes", stored);
    Boxes boxes("Boxes");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(settings->GetString("Boxes.corrupt"), stored);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Saved record 'Boxes' can not be read"));
}

TEST_F(VexaDataDictionaryTest, CleanAllDataEmptiesForGoodAndCanRecycleTheRecords) {
    Boxes boxes("");
    boxes.Add(std::make_shared<BoxData>(1, 4));
    boxes.Add(std::make_shared<BoxData>(2, 4));
    boxes.CleanAlData(true);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(boxes.ContainsKey(1));
    EXPECT_EQ(engine::appfw::ReferencePool::GetInfo<BoxData>().UnusedReferenceCount, 2u);
    EXPECT_EQ(engine::appfw::ReferencePool::Acquire<BoxData>()->Count, 0);
    EXPECT_THROW(boxes.Add(std::make_shared<BoxData>(3, 1)), engine::NullReferenceException);
    boxes.CleanAlData(false);
}

} // namespace
