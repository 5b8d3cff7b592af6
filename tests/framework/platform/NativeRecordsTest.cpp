#include "engine/appfw/ReferencePool.h"
#include "engine/base/Culture.h"
#include "engine/base/LogCapture.h"
#include "engine/json/JsonSerializer.h"
#include "engine/testing/World.h"
#include "framework/core/VexaModelBase.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/CallBackStatus.h"
#include "framework/platform/VexaAdData.h"
#include "framework/platform/VexaFBCData.h"
#include "framework/platform/VexaMail.h"
#include "framework/platform/VexaNetLoginData.h"
#include "framework/platform/VexaPayData.h"
#include "framework/platform/VexaPayList.h"
#include "framework/platform/VexaPayParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct GoldenCase {
    const char* Name;
    std::function<std::string()> Write;
    const char* Json;
};

AdParam FilledAdParam() {
    AdParam param;
    param.mCpPlaceId = "bn01";
    param.mType = static_cast<int>(AdsType::AT_Banner_Bottom);
    param.mPosX = 1;
    param.mPosY = 2;
    param.mValue = 3;
    param.mHeight = 4;
    param.mWidth = 5;
    param.mGameCount = 6;
    param.mRoundCount = 7;
    param.mStage = 8;
    param.mParamIdx = 9;
    return param;
}

VexaMail FilledMail() {
    VexaMail mail;
    mail.SetId("m1");
    mail.SetType(2);
    mail.SetContent("hello");
    mail.SetTitle("t");
    mail.SetReward("1|5");
    mail.SetDate("2024-01-15");
    mail.SetReceive(1);
    return mail;
}

class RecordGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RecordGoldenTest, WritesTheExactJsonText) {
    EXPECT_EQ(GetParam().Write(), GetParam().Json);
}

INSTANTIATE_TEST_SUITE_P(
    NativeRecords, RecordGoldenTest,
    ::testing::Values(
        GoldenCase{"NewAdDataByMapper", [] { return VexaAdData().Serialization2(); },
                   R"({"ErrorCode":0,"mType":0,"mStatus":0,"adUnitId":"","adSourceName":"","adSourceId":"",)"
                   R"("ecpm":"","mPlaceId":"","mErrorCode":"","mErrorMessage":""})"},
        GoldenCase{"ShownAdDataByMapper",
                   [] {
                       VexaAdData data;
                       data.mType = AdsType::AT_RewardVideo;
                       data.mStatus = CallBackStatus::CALL_AD_SHOW;
                       data.mPlaceId = "doubleCoin";
                       return data.Serialization2();
                   },
                   R"({"ErrorCode":0,"mType":4,"mStatus":8,"adUnitId":"","adSourceName":"","adSourceId":"",)"
                   R"("ecpm":"","mPlaceId":"doubleCoin","mErrorCode":"","mErrorMessage":""})"},
        GoldenCase{"AdParamByFields", [] { return FilledAdParam().Serialization(); },
                   R"({"mCpPlaceId":"bn01","mType":2,"mPosX":1,"mPosY":2,"mValue":3,"mHeight":4,"mWidth":5,)"
                   R"("mGameCount":6,"mRoundCount":7,"mStage":8,"mParamIdx":9})"},
        GoldenCase{"ClearedAdParamByFields", [] { return AdParam().Serialization(); },
                   R"({"mCpPlaceId":"","mType":0,"mPosX":0,"mPosY":0,"mValue":0,"mHeight":0,"mWidth":0,)"
                   R"("mGameCount":0,"mRoundCount":0,"mStage":0,"mParamIdx":0})"},
        GoldenCase{"PayParamByMapper",
                   [] {
                       VexaPayParam param;
                       param.mPayId = 101;
                       param.mPayType = VexaPayType::NotConsumable;
                       param.mServiceOrder = R"(order "7" \ x)";
                       return param.Serialization2();
                   },
                   R"({"ErrorCode":0,"mPayId":101,"mPayType":3,"mServiceOrder":"order \"7\" \\ x"})"},
        GoldenCase{"LoginDataByFields", [] { return VexaNetLoginData("device-1", "").Serialization(); },
                   R"({"mState":0,"openid":"device-1","name":"","iconurl":"","mNickName":"","mUid":"","mType":0})"},
        GoldenCase{"PayDataByMapper",
                   [] {
                       VexaPayData data;
                       data.mPayId = 7;
                       data.mPayType = VexaPayType::InApp;
                       data.mType = VexaPayType::InApp;
                       data.mStatus = CallBackStatus::CALL_SUCCESS;
                       data.mProductId = "coins_7";
                       data.mPrice = "$0.99";
                       data.mPurchaseTime = 1705305600000;
                       data.mPriceAmountMicros = 990000;
                       data.mPriceCurrencyCode = "USD";
                       data.mQuantity = 1;
                       data.mOrderId = "GPA.1";
                       return data.Serialization2();
                   },
                   R"({"ErrorCode":0,"mPayId":7,"mPayType":1,"mType":1,"mStatus":1,"mProductId":"coins_7",)"
                   R"("mPrice":"$0.99","mPurchaseTime":1705305600000,"mPriceAmountMicros":990000,)"
                   R"("mPriceCurrencyCode":"USD","mQuantity":1,"mOrderId":"GPA.1"})"},
        GoldenCase{"RemoteConfigEntryByFields",
                   [] {
                       VexaFBCData data;
                       data.mDataType = VexaDataType::Int;
                       data.mSource = 2;
                       data.mKey = "level_gap";
                       data.mValue = "3";
                       return data.Serialization();
                   },
                   R"({"mDataType":1,"mSource":2,"mKey":"level_gap","mValue":"3"})"},
        GoldenCase{"MailByFields", [] { return engine::json::ToJson(FilledMail()); },
                   R"({"mId":"m1","mType":2,"mContent":"hello","mTitle":"t","mReward":"1|5","mDate":"2024-01-15",)"
                   R"("mReceive":1})"},
        GoldenCase{"MailByMapper", [] { return engine::json::MapperToJson(FilledMail()); },
                   R"({"Id":"m1","Type":2,"Content":"hello","Title":"t","Reward":"1|5","Date":"2024-01-15",)"
                   R"("Receive":1})"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.Name); });

} // namespace

TEST(NativeRecords, NativeAdStatusIsReadWithUnknownKeysSkipped) {
    const auto data = VexaModelBase::Create<VexaAdData>(
        R"({"mType":12,"mStatus":9,"mPlaceId":"gameInts","ecpm":"1.25","adNetwork":"x","extra":{"a":1}})");
    EXPECT_EQ(data.mType, AdsType::AT_Reward_IntVideo);
    EXPECT_EQ(data.mStatus, CallBackStatus::CALL_AD_CLICK);
    EXPECT_EQ(data.mPlaceId, "gameInts");
    EXPECT_EQ(data.ecpm, "1.25");
    EXPECT_EQ(data.adUnitId, "");
}

TEST(NativeRecords, ProductListIsReadWithItsPurchases) {
    const auto list = VexaModelBase::Create<VexaPayList>(
        R"({"mType":1,"mValue":[{"mPayId":3,"mType":3,"mStatus":19,"mPriceAmountMicros":4990000000},)"
        R"({"mPayId":4,"mPrice":"4,99 €"}]})");
    EXPECT_EQ(list.mType, 1);
    ASSERT_EQ(list.mValue.size(), 2u);
    EXPECT_EQ(list.mValue[0].mPayId, 3);
    EXPECT_EQ(list.mValue[0].mType, VexaPayType::NotConsumable);
    EXPECT_EQ(list.mValue[0].mStatus, CallBackStatus::CALL_BILLING_ALREADY_OWNED);
    EXPECT_EQ(list.mValue[0].mPriceAmountMicros, 4990000000);
    EXPECT_EQ(list.mValue[1].mPrice, "4,99 €");
}

TEST(NativeRecords, TextThatIsNotARecordFailsTheRead) {
    EXPECT_THROW(VexaModelBase::Create<VexaPayData>("[1,2]"), engine::json::JsonException);
    EXPECT_THROW(VexaModelBase::Create<VexaPayData>(R"({"mPayId":"seven"})"), engine::json::JsonException);
    EXPECT_THROW(VexaModelBase::Create<VexaAdData>("not json"), engine::json::JsonException);
}

TEST(NativeRecords, LoginAnswerReadsBackThroughItsProperties) {
    const auto login = engine::json::FromJson<VexaNetLoginData>(
        R"({"openid":"o-1","name":"Ann","iconurl":"http://x/p.png","mNickName":"ann_7","mUid":"u9","mType":3})");
    EXPECT_EQ(login.OpenId(), "o-1");
    EXPECT_EQ(login.NickName(), "Ann");
    EXPECT_EQ(login.Icon(), "http://x/p.png");
    EXPECT_EQ(login.PlayerName(), "ann_7");
    EXPECT_EQ(login.PlayerId(), "u9");
    EXPECT_EQ(login.Type(), 3);
}

TEST(NativeRecords, AdParamComesBackFromThePoolCleared) {
    engine::testing::World world;
    auto param = AdParam::CreateParam();
    *param = FilledAdParam();
    AdParam* kept = param.get();
    param->Release();
    param.reset();

    const auto again = AdParam::CreateParam();
    EXPECT_EQ(again.get(), kept);
    EXPECT_EQ(again->Serialization(), AdParam().Serialization());
}

TEST(NativeVocabulary, EveryAdKindAndStatusHasItsMemberName) {
    const std::vector<std::pair<AdsType, const char*>> kinds = {
        {AdsType::None, "None"},
        {AdsType::AT_Banner_Bottom, "AT_Banner_Bottom"},
        {AdsType::AT_RewardVideo, "AT_RewardVideo"},
        {AdsType::AT_Reward_IntVideo, "AT_Reward_IntVideo"},
        {AdsType::Cross_Float, "Cross_Float"},
        {AdsType::Icon_AppLuck, "Icon_AppLuck"},
    };
    for (const auto& [kind, name] : kinds) {
        EXPECT_EQ(ToString(kind), name);
        EXPECT_EQ(TryParseAdsType(name), kind);
    }
    for (int value : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100, 101, 102, 103, 104, 201, 301, 401}) {
        const auto kind = static_cast<AdsType>(value);
        EXPECT_EQ(TryParseAdsType(ToString(kind)), kind) << value;
    }
    EXPECT_EQ(ToString(static_cast<AdsType>(55)), "55");
    EXPECT_EQ(TryParseAdsType("at_rewardvideo"), std::nullopt);

    for (int value = 1; value <= 19; ++value) {
        const auto status = static_cast<CallBackStatus>(value);
        EXPECT_EQ(TryParseCallBackStatus(ToString(status)), status) << value;
    }
    EXPECT_EQ(ToString(CallBackStatus::CALL_FALIED), "CALL_FALIED");
    EXPECT_EQ(ToString(static_cast<CallBackStatus>(0)), "0");
}

namespace {

struct TypedCase {
    const char* Name;
    const char* Value;
    std::int32_t Int;
    bool IntParses;
    std::int64_t Long;
    bool LongParses;
    bool Bool;
    bool BoolParses;
    double Double;
    bool DoubleParses;
};

class RemoteConfigEntryTest : public ::testing::TestWithParam<TypedCase> {
protected:
    engine::LogCapture logs;
};

TEST_P(RemoteConfigEntryTest, TypedReadersParseOrLogTheFailure) {
    const TypedCase& c = GetParam();
    VexaFBCData entry;
    entry.mKey = "param";
    entry.mValue = c.Value;

    EXPECT_EQ(entry.Int(), c.Int);
    EXPECT_EQ(entry.Long(), c.Long);
    EXPECT_EQ(entry.Bool(), c.Bool);
    EXPECT_DOUBLE_EQ(entry.Double(), c.Double);
    const std::size_t failures = !c.IntParses + !c.LongParses + !c.BoolParses + !c.DoubleParses;
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), failures);
    for (const auto& message : logs.Messages())
        EXPECT_NE(message.Text.find("Remote config 'param'"), std::string::npos) << message.Text;
}

INSTANTIATE_TEST_SUITE_P(
    NativeRecords, RemoteConfigEntryTest,
    ::testing::Values(TypedCase{"Whole", "42", 42, true, 42, true, false, false, 42.0, true},
                      TypedCase{"PaddedNegative", " -7 ", -7, true, -7, true, false, false, -7.0, true},
                      TypedCase{"UpperCaseTrue", "TRUE", 0, false, 0, false, true, true, 0.0, false},
                      TypedCase{"MixedCaseFalse", "fAlSe", 0, false, 0, false, false, true, 0.0, false},
                      TypedCase{"BeyondInt32", "3000000000", 0, false, 3000000000, true, false, false, 3000000000.0,
                                true},
                      TypedCase{"Fraction", "2.5", 0, false, 0, false, false, false, 2.5, true},
                      TypedCase{"Empty", "", 0, true, 0, true, false, true, 0.0, true}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.Name); });

} // namespace

TEST(NativeRecords, SmallWholeNumberReadsTheSameFromIntAndLongWhicheverComesFirst) {
    VexaFBCData intFirst;
    intFirst.mValue = "17";
    EXPECT_EQ(intFirst.Int(), 17);
    EXPECT_EQ(intFirst.Long(), 17);

    VexaFBCData longFirst;
    longFirst.mValue = "17";
    EXPECT_EQ(longFirst.Long(), 17);
    EXPECT_EQ(longFirst.Int(), 17);
}

TEST(NativeRecords, TypedReaderKeepsAParsedValueButNotAFailure) {
    engine::LogCapture logs;
    VexaFBCData entry;
    entry.mKey = "gap";
    entry.mValue = "x";
    EXPECT_EQ(entry.Int(), 0);
    entry.mValue = "5";
    EXPECT_EQ(entry.Int(), 5);
    entry.mValue = "6";
    EXPECT_EQ(entry.Int(), 5);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

TEST(NativeRecords, IntegerReadersFollowTheCurrentCultureAndDoubleTheInvariantOne) {
    engine::testing::World world;
    engine::Culture::SetCurrent(engine::Culture::FromName("de-DE"));
    VexaFBCData entry;
    entry.mValue = "1.5";
    EXPECT_DOUBLE_EQ(entry.Double(), 1.5);
    VexaFBCData whole;
    whole.mValue = "-12";
    EXPECT_EQ(whole.Int(), -12);
}
