/*
 * Checks how a VexaNetData request becomes the text that is sent, and how a reply is read back
 * into it. The tests build requests through NewRequest, change the request or the CommandWorld
 * behind it, and compare what Serialize returns. Three ways out are told apart: the full envelope,
 * the bare payload of a third-party URL, and ready text or a held request that skip both. Device,
 * channel, game id and index come from state outside the request, so the fixture's world has to
 * exist before a request is made.
 */
#include "framework/platform/VexaNetData.h"
#include "engine/json/Json.h"
#include "framework/platform/VexaNetRecords.h"
#include "framework/platform/VexaValue.h"
#include "tests/framework/platform/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace {

using command_test::CommandWorld;

std::shared_ptr<VexaNetData> NewRequest(const std::string& command, std::any data = {}, bool isToJson = true) {
    return std::make_shared<VexaNetData>(command, std::move(data), nullptr, false, true, isToJson);
}

class VexaNetDataTest : public ::testing::Test {
protected:
    CommandWorld net;
};

TEST_F(VexaNetDataTest, EnvelopeIsWrittenByteForByte) {
    auto request = NewRequest("properties");
    // The whole string is compared, so key order and value types count too: the index goes out as
    // the text "1", while mGameId is a bare number.
    EXPECT_EQ(request->Serialize(), "{\"mCommand\":\"properties\",\"mTimestamp\":\"1\",\"mChannelId\":\"google\","
                                    "\"mData\":{},\"mDeviceId\":\"device-0001\",\"mPlayerId\":\"\",\"mAreaId\":\"0\","
                                    "\"mVersion\":\"1.0.0\",\"mGameId\":1}");
}

TEST_F(VexaNetDataTest, IndexCountsTheRequestsOfTheRun) {
    const auto first = NewRequest("a");
    const auto second = NewRequest("b");
    // The first request of a test has to get index 1, so the count must start afresh for each
    // test.
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(second->Index(), 2);
    EXPECT_EQ(engine::json::Parse(second->Serialize())["mTimestamp"], "2");
}

TEST_F(VexaNetDataTest, TextsWithQuotesAndBackslashesStayValidJson) {
    const std::string odd = "a\"b\\c\n";
    // The player id is static and not part of one request, so it can be set before the request
    // exists.
    VexaNetData::SetPlayerId(odd);
    net.Platform->Identifier = odd;
    auto request = NewRequest(odd);
    const auto json = engine::json::TryParse(request->Serialize());
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["mCommand"], odd);
    EXPECT_EQ((*json)["mDeviceId"], odd);
    EXPECT_EQ((*json)["mPlayerId"], odd);
}

TEST_F(VexaNetDataTest, GameIdZeroTakesTheConfiguredOne) {
    auto request = NewRequest("properties");
    // The configuration changes after the request was built and still shows up as 5, so the id is
    // looked up during Serialize. Once SetGameId(7) has run, the request's own value wins.
    net.Config->GameId = 5;
    EXPECT_EQ(engine::json::Parse(request->Serialize())["mGameId"], 5);
    request->SetGameId(7);
    EXPECT_EQ(engine::json::Parse(request->Serialize())["mGameId"], 7);
}

TEST_F(VexaNetDataTest, PayloadIsWrittenByItsKind) {
    struct Case {
        const char* name;
        std::function<void(VexaNetData&)> set;
        // Decides how text goes out: true gives a quoted and escaped JSON string, false gives the
        // characters as they are.
        bool isToJson;
        std::string payload;
    };
    const Case cases[] = {
        {"record", [](VexaNetData& r) { r.SetRequestData(UploadScoreData(9, 2, 1)); }, true,
         R"({"mScore":9,"mCrossId":2,"mType":1})"},
        {"json value",
         [](VexaNetData& r) {
             r.SetRequestData(engine::json::Json{{"k", 1}});
         },
         true, R"({"k":1})"},
        {"text as json", [](VexaNetData& r) { r.SetRequestData(std::string("a\"b")); }, true, R"("a\"b")"},
        {"nothing as json", [](VexaNetData&) {}, true, "{}"},
        {"text unchanged", [](VexaNetData& r) { r.SetRequestData(std::string("raw text")); }, false, "raw text"},
        {"number text", [](VexaNetData& r) { r.SetRequestData(42); }, false, "42"},
        {"boolean text", [](VexaNetData& r) { r.SetRequestData(true); }, false, "True"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        auto request = NewRequest("x", {}, item.isToJson);
        item.set(*request);
        // With this flag Serialize returns the payload alone, which lets the table compare it
        // without an envelope around it.
        request->SetThirdPartyUrl(true);
        EXPECT_EQ(request->Serialize(), item.payload);
    }
}

TEST_F(VexaNetDataTest, RecordPayloadGoesIntoTheEnvelopeVerbatim) {
    const auto request = std::make_shared<VexaNetData>("uploadData", VexaUploadData<UploadScoreData>(3, {10, 1, 2}),
                                                       nullptr, false, true, true);
    const auto json = engine::json::Parse(request->Serialize());
    // Dump shows a nested object here. Had the record been embedded as a string, the result would
    // be quoted and escaped instead.
    EXPECT_EQ(engine::json::Dump(json["mData"]), R"({"mType":3,"mData":{"mScore":10,"mCrossId":1,"mType":2}})");
}

TEST_F(VexaNetDataTest, ReadyTextAndHeldRequestsSkipTheEnvelope) {
    auto ready = NewRequest("x");
    ready->SetSerializedStr("as is");
    EXPECT_EQ(ready->Serialize(), "as is");

    // The fourth argument, false in NewRequest, is what makes this request a held one.
    auto held = std::make_shared<VexaNetData>("x", std::any(), nullptr, true, true, true);
    EXPECT_EQ(held->Serialize(), "");
}

TEST_F(VexaNetDataTest, SerializeStampsTheTime) {
    auto request = NewRequest("x");
    const int64_t built = request->Time();
    // Two simulated seconds must move Time by at least 2000, so it counts milliseconds and is
    // taken again in Serialize.
    net.world.RunFor(2.0f);
    request->Serialize();
    EXPECT_GE(request->Time() - built, 2000);
}

TEST_F(VexaNetDataTest, DeSerializeReadsTheRecordAndKeepsDataForEmptyText) {
    auto request = NewRequest("time");
    request->DeSerialize<VexaStringValue>(R"({"mError":0,"mValue":"1700000000"})");
    // The pointer form of any_cast gives null for a wrong type, while the value form below would
    // throw, so this check goes first.
    ASSERT_NE(std::any_cast<VexaStringValue>(&request->ResponseData()), nullptr);
    EXPECT_EQ(std::any_cast<VexaStringValue>(request->ResponseData()).Value(), "1700000000");

    // A different record type is asked for on purpose: had the empty text replaced the data, the
    // cast to VexaStringValue would give null.
    request->DeSerialize<VexaIntValue>("");
    EXPECT_NE(std::any_cast<VexaStringValue>(&request->ResponseData()), nullptr);
}

TEST_F(VexaNetDataTest, NewRequestIsAnHttpRequestOfTheChannel) {
    const auto request = NewRequest("x");
    EXPECT_EQ(request->RequestStatus(), ERequestStatus::RS_MYDATA);
    EXPECT_EQ(request->RequestConnectType(), ERequestConnectType::RCT_Http);
    EXPECT_EQ(request->ChannelId(), "google");
    EXPECT_EQ(request->Id(), 0);
    EXPECT_FALSE(request->ThirdPartyUrl());
    EXPECT_TRUE(request->UrlStr().empty());
}

} // namespace
