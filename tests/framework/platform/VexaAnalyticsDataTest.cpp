/*
 * Checks the pooled key-value bag VexaAnalyticsData by filling one from Create and reading it back
 * through ToString or Count. The tests cover value kinds, key order, replacement and the state of
 * a bag taken again after its release.
 */
#include "framework/platform/VexaAnalyticsData.h"

#include "engine/appfw/ReferencePool.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

class VexaAnalyticsDataTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(VexaAnalyticsDataTest, ValuesKeepTheirKindsAndFirstSetOrder) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", 12);
    bag->SetValue("activity_name", "shopGift");
    bag->SetValue("success", true);
    // A whole double keeps its fraction in the JSON, 1500.0, which tells it from the integer 12.
    bag->SetValue("haveCoin", 1500.0);
    bag->SetValue("ruk_time", 75.5);
    bag->SetValue("mode", std::string("a\"b"));

    EXPECT_EQ(bag->ToString(),
              R"({"level_count":12,"activity_name":"shopGift","success":true,"haveCoin":1500.0,"ruk_time":75.5,)"
              R"("mode":"a\"b"})");
    EXPECT_EQ(bag->Count(), 6);
}

TEST_F(VexaAnalyticsDataTest, SettingAKeyAgainReplacesItsValueInPlace) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("a", 1);
    bag->SetValue("b", 2);
    bag->SetValue("a", "x");

    EXPECT_EQ(bag->ToString(), R"({"a":"x","b":2})");
}

TEST_F(VexaAnalyticsDataTest, AnEmptyBagWritesAnEmptyObject) {
    EXPECT_EQ(VexaAnalyticsData::Create()->ToString(), "{}");
}

TEST_F(VexaAnalyticsDataTest, AReleasedBagComesBackFromThePoolEmpty) {
    auto bag = VexaAnalyticsData::Create();
    bag->EventId = "item_get";
    bag->SetValue("a", 1);
    // The raw address is kept only to compare it with the next bag; it is not dereferenced after
    // the release.
    VexaAnalyticsData* first = bag.get();
    bag->Release();
    bag.reset();

    auto again = VexaAnalyticsData::Create();
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->Count(), 0);
    EXPECT_EQ(again->EventId, "");
    // Counts the bag that is still held here, so one and not zero.
    EXPECT_EQ(engine::appfw::ReferencePool::GetInfo<VexaAnalyticsData>().UsingReferenceCount, 1u);
}

} // namespace
