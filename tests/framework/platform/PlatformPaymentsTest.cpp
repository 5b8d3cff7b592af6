/*
 * Checks what the platform component does with the payment, login and remote configuration texts
 * sent by the native side. A purchase, restore or login first leaves a one-shot callback with the
 * component, and a later Native message finds it, answers it and frees its place. The Answers
 * helper counts records and nulls separately, so a test can tell a failed answer from one without
 * a record. Configuration pushes need no waiting callback: they merge into a store that the typed
 * readers then parse.
 */
#include "PlatformTestSupport.h"

#include "engine/base/Exception.h"
#include "framework/platform/VexaNetLoginData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform_test;
using ::testing::ElementsAre;

namespace {

// Adds nothing, so the tests run the behaviour of the base class alone.
class PaymentsPlatform : public PlatformComponentBase {};

// The three fixtures share one setup and differ only in the suite name that their tests run under.
class Payments : public PlatformTest<PaymentsPlatform> {};
class LoginAnswers : public PlatformTest<PaymentsPlatform> {};
class RemoteConfig : public PlatformTest<PaymentsPlatform> {};

// Uses the record's own serializer, so the tests do not depend on the numbers behind
// CallBackStatus or on the field layout.
std::string PayText(int payId, CallBackStatus status) {
    VexaPayData data;
    data.mPayId = payId;
    data.mStatus = status;
    return data.Serialization2();
}

} // namespace

TEST_F(Payments, APurchaseIsAnsweredByTheResultForItsProduct) {
    Answers<VexaPayData> answers;
    platform->ToPay(1001, VexaPayType::InApp, answers.CallBack());
    EXPECT_THAT(BaseCallTexts("toPay"), ElementsAre("toPay(int 1001, int 1)"));

    Native("PaymentReturnData", PayText(1001, CallBackStatus::CALL_SUCCESS));
    ASSERT_EQ(answers.Received.size(), 1u);
    EXPECT_EQ(answers.Received[0].mStatus, CallBackStatus::CALL_SUCCESS);
    // The key must be free again after the answer, or the next purchase would find this one still
    // waiting.
    EXPECT_FALSE(platform->mCallBacks.ContainsKey("ToPay"));
}

// The pay id decides whether a result belongs to the purchase. The result for 2005 is logged and
// dropped while 1001 keeps waiting, so its own result still arrives afterwards, here a
// cancellation.
TEST_F(Payments, AResultForAnotherProductDoesNotAnswerThePurchase) {
    Answers<VexaPayData> answers;
    platform->ToPay(1001, VexaPayType::InApp, answers.CallBack());
    Native("PaymentReturnData", PayText(2005, CallBackStatus::CALL_SUCCESS));
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_TRUE(Logged("PaymentReturnData for pay id 2005 does not answer the purchase of pay id 1001"));

    Native("PaymentReturnData", PayText(1001, CallBackStatus::CALL_CANCEL));
    ASSERT_EQ(answers.Received.size(), 1u);
    EXPECT_EQ(answers.Received[0].mStatus, CallBackStatus::CALL_CANCEL);
}

// Only one purchase can wait at a time. The older one is answered before any native message
// arrives, with its own pay id 1001, so its caller is not left without an answer.
TEST_F(Payments, ASecondPurchaseAnswersTheFirstWithAFailureAtOnce) {
    Answers<VexaPayData> first;
    Answers<VexaPayData> second;
    platform->ToPay(1001, VexaPayType::InApp, first.CallBack());
    VexaPayParam param;
    param.mPayId = 3002;
    param.mPayType = VexaPayType::Sku;
    param.mServiceOrder = "order-9";
    platform->ToPay(param, second.CallBack());

    ASSERT_EQ(first.Received.size(), 1u);
    EXPECT_EQ(first.Received[0].mPayId, 1001);
    EXPECT_EQ(first.Received[0].mStatus, CallBackStatus::CALL_FALIED);
    // This overload sends one JSON text instead of two integers. Sku goes out as 2, and ErrorCode
    // is written although the test does not set it.
    EXPECT_EQ(LastBaseText("toPay"), R"({"ErrorCode":0,"mPayId":3002,"mPayType":2,"mServiceOrder":"order-9"})");

    Native("PaymentReturnData", PayText(3002, CallBackStatus::CALL_SUCCESS));
    EXPECT_EQ(second.Received.size(), 1u);
    // Still one, so the result for 3002 did not reach the replaced callback a second time.
    EXPECT_EQ(first.Received.size(), 1u);
}

// The restore was registered first, yet the purchase gets the result for 1002. Once no purchase
// waits, the restore takes the next result, whatever its pay id, since it never named a product.
TEST_F(Payments, APurchaseTakesTheAnswerBeforeAWaitingRestore) {
    Answers<VexaPayData> restore;
    Answers<VexaPayData> purchase;
    platform->RestorePurchases(restore.CallBack());
    platform->ToPay(1002, VexaPayType::InApp, purchase.CallBack());
    Native("PaymentReturnData", PayText(1002, CallBackStatus::CALL_SUCCESS));
    EXPECT_EQ(purchase.Received.size(), 1u);
    EXPECT_EQ(restore.Count(), 0u);

    Native("PaymentReturnData", PayText(1001, CallBackStatus::CALL_BILLING_ALREADY_OWNED));
    ASSERT_EQ(restore.Received.size(), 1u);
    EXPECT_EQ(restore.Received[0].mPayId, 1001);
}

TEST_F(Payments, ASecondRestoreAnswersTheFirstWithAFailure) {
    Answers<VexaPayData> first;
    Answers<VexaPayData> second;
    platform->RestorePurchases(first.CallBack());
    platform->RestorePurchases(second.CallBack());
    ASSERT_EQ(first.Received.size(), 1u);
    EXPECT_EQ(first.Received[0].mStatus, CallBackStatus::CALL_FALIED);
    // The failure goes to the older restore alone, and the newer one goes on waiting for a real
    // result.
    EXPECT_EQ(second.Count(), 0u);
}

// The text breaks off after the key, so no pay id can be read and nothing tells whose result it
// was. It is logged and the purchase stays open for a readable one.
TEST_F(Payments, AnUnreadableResultLeavesThePurchaseWaiting) {
    Answers<VexaPayData> answers;
    platform->ToPay(1001, answers.CallBack());
    Native("PaymentReturnData", "{\"mPayId\":");
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_TRUE(platform->mCallBacks.ContainsKey("ToPay"));
    EXPECT_TRUE(Logged("PaymentReturnData"));
}

// With nobody waiting, even a text that cannot be parsed leaves no log line, in contrast to the
// same kind of text during a purchase.
TEST_F(Payments, AResultNobodyWaitsForIsIgnored) {
    Native("PaymentReturnData", "not even json");
    EXPECT_FALSE(Logged("PaymentReturnData"));
}

// An empty callback takes the place like a real one. Its result must free the key without calling
// the empty std::function, which would throw.
TEST_F(Payments, APurchaseWithoutCallbackStillHoldsTheKey) {
    platform->ToPay(1001, VexaPayType::InApp, {});
    EXPECT_TRUE(platform->mCallBacks.ContainsKey("ToPay"));
    Native("PaymentReturnData", PayText(1001, CallBackStatus::CALL_SUCCESS));
    EXPECT_FALSE(platform->mCallBacks.ContainsKey("ToPay"));
}

namespace {

// State and PlayerId are compared only when HasRecord is true. Without a record the callback is
// expected to receive null.
struct LoginCase {
    const char* Name;
    std::string Text;
    bool HasRecord;
    CallBackStatus State;
    bool IsGPLogin;
    std::string PlayerId;
};

// The fixture already derives from testing::Test, so it adds WithParamInterface. TestWithParam
// would bring in a second Test base.
class LoginTable : public PlatformTest<PaymentsPlatform>, public ::testing::WithParamInterface<LoginCase> {};

} // namespace

TEST_P(LoginTable, TheAnswerDecidesSuccessOrFailure) {
    const LoginCase& c = GetParam();
    Answers<VexaNetLoginData> answers;
    // Starts as the opposite of the expected value, so the final check passes only if the answer
    // itself set the flag. BothIds expects true and therefore begins with false.
    platform->IsGPLogin = !c.IsGPLogin;
    platform->Login(answers.CallBack(), 0);
    Native("LoginData", c.Text);

    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.NullCount, c.HasRecord ? 0 : 1);
    // Received is empty when the callback got null, so its first element may be read only in this
    // branch.
    if (c.HasRecord) {
        EXPECT_EQ(answers.Received[0].mState, c.State);
        EXPECT_EQ(answers.Received[0].PlayerId(), c.PlayerId);
    }
    EXPECT_EQ(platform->IsGPLogin, c.IsGPLogin);
    // Only a failure that comes with a record is logged. A success and a null answer leave no such
    // line.
    EXPECT_EQ(Logged("LoginData:"), c.HasRecord && c.State == CallBackStatus::CALL_FALIED);
}

// One of the two ids is enough for success, even without mState. A name alone fails, as do text
// that does not parse and a number where mUid should be text. The last argument turns Name into
// the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    PlatformLogin, LoginTable,
    ::testing::Values(
        LoginCase{"BothIds", R"({"mState":0,"openid":"open-7","name":"Ann","mUid":"u1"})", true,
                  CallBackStatus::CALL_SUCCESS, true, "u1"},
        LoginCase{"PlayerIdOnly", R"({"name":"Ann","mUid":"u1"})", true, CallBackStatus::CALL_SUCCESS, true, "u1"},
        LoginCase{"OpenIdOnly", R"({"openid":"open-7"})", true, CallBackStatus::CALL_SUCCESS, true, ""},
        LoginCase{"NeitherId", R"({"name":"Ann","mNickName":"ann_7"})", true, CallBackStatus::CALL_FALIED, false, ""},
        LoginCase{"Empty", "", false, CallBackStatus{}, false, ""},
        LoginCase{"NotJson", "{oops", true, CallBackStatus::CALL_FALIED, false, ""},
        LoginCase{"WrongKind", R"({"mUid":5})", true, CallBackStatus::CALL_FALIED, false, ""}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.Name); });

// Unlike purchases, a second login does not fail the first. Each sends its own request, and the
// first answer serves both and uses them up, so the later "open-8" reaches neither.
TEST_F(LoginAnswers, LoginsWaitingTogetherAllGetTheOneAnswer) {
    Answers<VexaNetLoginData> first;
    Answers<VexaNetLoginData> second;
    platform->Login(first.CallBack(), 1);
    platform->Login(second.CallBack(), 1);
    EXPECT_EQ(project->CallCount("onLogin"), 2u);

    Native("LoginData", R"({"openid":"open-7"})");
    ASSERT_EQ(first.Received.size(), 1u);
    ASSERT_EQ(second.Received.size(), 1u);
    EXPECT_EQ(second.Received[0].OpenId(), "open-7");
    Native("LoginData", R"({"openid":"open-8"})");
    EXPECT_EQ(first.Received.size(), 1u);
}

// A push is either an object with its list under mValue or the bare list. The second push changes
// b from "old" to "new", skips the keyless entry and the null, and sets c to "x" and then "last",
// which leaves a, b and c.
TEST_F(RemoteConfig, BothPushShapesMergeByKey) {
    Native("FireBaseRemoteConfigData",
           R"({"mValue":[{"mDataType":1,"mKey":"a","mValue":"1"},{"mDataType":6,"mKey":"b","mValue":"old"}]})");
    Native("FireBaseRemoteConfigData",
           R"([{"mKey":"b","mValue":"new"},{"mKey":"c","mValue":"x"},{"mValue":"keyless"},null,)"
           R"({"mKey":"c","mValue":"last"}])");
    EXPECT_EQ(platform->GetConfigStr("a"), "1");
    EXPECT_EQ(platform->GetConfigInt("a"), 1);
    EXPECT_EQ(platform->GetConfigStr("b"), "new");
    EXPECT_EQ(platform->GetConfigStr("c"), "last");
    EXPECT_EQ(platform->mConfigData->Count(), 3u);
}

TEST_F(RemoteConfig, AMalformedPushIsLoggedAndMergesNothing) {
    Native("FireBaseRemoteConfigData", R"([{"mKey":"a","mValue":"1"}])");
    // The last two texts begin with a good entry for a and then hold a bad one. As a must stay
    // "1", a push has to be checked as a whole before anything is merged.
    const std::vector<std::string> texts = {
        "",
        "not json",
        "42",
        R"({"entries":[{"mKey":"a","mValue":"2"}]})",
        R"({"mValue":{"mKey":"a"}})",
        R"([{"mKey":"a","mValue":"2"},"stray"])",
        R"([{"mKey":"a","mValue":"2"},{"mKey":"b","mDataType":"Int"}])",
    };
    for (const auto& text : texts) {
        world.Logs().Clear();
        Native("FireBaseRemoteConfigData", text);
        EXPECT_TRUE(Logged("FireBaseRemoteConfigData")) << text;
        EXPECT_FALSE(Logged("Native message")) << text << ": nothing escapes the callback";
        EXPECT_EQ(platform->GetConfigStr("a"), "1") << text;
    }
}

TEST_F(RemoteConfig, ReadersAnswerDefaultsForUnknownKeysAndParseTheValue) {
    EXPECT_EQ(platform->GetConfigStr("never"), "");
    EXPECT_FALSE(platform->GetVexaFBCData("never"));
    Native("FireBaseRemoteConfigData",
           R"([{"mKey":"big","mValue":"4294967296"},{"mKey":"on","mValue":"TRUE"},{"mKey":"rate","mValue":"0.25"}])");
    // 4294967296 is 2 to the power of 32, which fits the 64-bit reader but not the old one, so
    // that throws instead of cutting the value to 0. For an unknown key the old reader does answer
    // 0.
    EXPECT_EQ(platform->GetConfigLong("big"), 4294967296LL);
    EXPECT_THROW(platform->GetConfigOldLong("big"), engine::OverflowException);
    EXPECT_EQ(platform->GetConfigOldLong("never"), 0);
    EXPECT_TRUE(platform->GetConfigBool("on"));
    EXPECT_DOUBLE_EQ(platform->GetConfigDouble("rate"), 0.25);
    EXPECT_EQ(platform->GetConfigJson("rate"), "0.25");
    EXPECT_EQ(platform->GetVexaFBCData("on")->mKey, "on");
}

// The read before the second push matters: if a parsed number were kept past the replacement, the
// last read would still give 3.
TEST_F(RemoteConfig, AReplacedEntryIsParsedAfresh) {
    Native("FireBaseRemoteConfigData", R"([{"mKey":"n","mValue":"3"}])");
    EXPECT_EQ(platform->GetConfigInt("n"), 3);
    Native("FireBaseRemoteConfigData", R"([{"mKey":"n","mValue":"8"}])");
    EXPECT_EQ(platform->GetConfigInt("n"), 8);
}
