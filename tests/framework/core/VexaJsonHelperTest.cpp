/*
 * Round-trips a small record through JSON text, where the member names serve as keys in the order
 * in which the record macro lists them. It also pins the number conversion and the refusal to read
 * by a runtime type.
 */
#include "framework/core/VexaJsonHelper.h"

#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeindex>

namespace {

struct Sample {
    double mSeconds = 0.0;
    std::int64_t mStamp = 0;
    std::string mName;

    VEXA_JSON_RECORD(Sample, VEXA_FIELD(mSeconds), VEXA_FIELD(mStamp), VEXA_FIELD(mName))
};

TEST(VexaJsonHelper, WritesAndReadsARecordByItsMembers) {
    Sample sample;
    sample.mSeconds = 1.5;
    sample.mStamp = 1700000000123;
    sample.mName = "tile";
    const std::string json = VexaJsonHelper().ToJson(sample);
    EXPECT_EQ(json, R"({"mSeconds":1.5,"mStamp":1700000000123,"mName":"tile"})");

    const Sample read = VexaJsonHelper().ToObject<Sample>(json);
    EXPECT_EQ(read.mSeconds, 1.5);
    EXPECT_EQ(read.mStamp, 1700000000123);
    EXPECT_EQ(read.mName, "tile");
}

TEST(VexaJsonHelper, AJson64BitIntegerFillsADoubleField) {
    // The number is 2^53 + 1, which a double cannot hold. It lies halfway between two doubles and
    // rounds to the even one, 9007199254740992, so the read loses the last unit without failing.
    const Sample read = VexaJsonHelper().ToObject<Sample>(R"({"mSeconds":9007199254740993})");
    EXPECT_EQ(read.mSeconds, 9007199254740992.0);
}

TEST(VexaJsonHelper, AReadByARuntimeTypeIsNotSupported) {
    try {
        VexaJsonHelper().ToObject(std::type_index(typeid(Sample)), "{}");
        FAIL() << "no exception";
    } catch (const engine::NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "ToObject(Type objectType, string json)");
    }
}

} // namespace
