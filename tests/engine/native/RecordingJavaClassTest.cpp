#include "engine/native/RecordingJavaClass.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/JavaCallMatchers.h"

#include "engine/base/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine::native;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

constexpr const char* Sdk = "com.example.sdk.SdkBridge";

class RecordingJavaClassTest : public ::testing::Test {
protected:
    RecordingJavaClassTest() {
        JavaBridge::Reset();
        JavaBridge::RegisterClass(Sdk, sdk);
    }
    ~RecordingJavaClassTest() override { JavaBridge::Reset(); }

    static std::optional<std::string> Ask(const std::string& method) {
        return JavaBridge::CallStaticString(Sdk, method);
    }

    std::shared_ptr<RecordingJavaClass> sdk = std::make_shared<RecordingJavaClass>("sdk");
};

} // namespace

TEST_F(RecordingJavaClassTest, QueuedAnswersComeFirstThenTheFixedAnswer) {
    sdk->Answer("getChannel", "fixed");
    sdk->Enqueue("getChannel", JavaValue("first")).Enqueue("getChannel", JavaValue("second"));
    EXPECT_EQ(Ask("getChannel"), "first");
    EXPECT_EQ(Ask("getChannel"), "second");
    EXPECT_EQ(Ask("getChannel"), "fixed");
    EXPECT_EQ(Ask("getChannel"), "fixed");
}

TEST_F(RecordingJavaClassTest, ExhaustedQueueFallsBackToTheDefault) {
    sdk->Enqueue("getVersionCode", JavaValue(0)).Enqueue("getVersionCode", JavaValue(17));
    EXPECT_EQ(JavaBridge::CallStaticInt(Sdk, "getVersionCode"), 0);
    EXPECT_EQ(JavaBridge::CallStaticInt(Sdk, "getVersionCode"), 17);
    EXPECT_EQ(JavaBridge::CallStaticInt(Sdk, "getVersionCode"), 0);
}

TEST_F(RecordingJavaClassTest, QueuedThrowIsUsedOnce) {
    sdk->Enqueue("showAd", JavaThrowable("java.lang.IllegalStateException", "busy"));
    EXPECT_THROW(JavaBridge::CallStatic(Sdk, "showAd", {4, "r", 0, 0}), JavaException);
    EXPECT_NO_THROW(JavaBridge::CallStatic(Sdk, "showAd", {4, "r", 0, 0}));
    EXPECT_EQ(sdk->CallCount("showAd"), 2u);
}

TEST_F(RecordingJavaClassTest, CallbackSeesTheCallAndMayThrow) {
    sdk->AnswerWith("customMethodByString", [](const JavaCall& call) -> JavaValue {
        if (call.Args.at(0).AsString() == "Fail")
            throw JavaThrowable("java.lang.UnsupportedOperationException", "Fail");
        return "answer:" + *call.Args.at(1).AsString();
    });
    EXPECT_EQ(JavaBridge::CallStaticString(Sdk, "customMethodByString", {"Echo", "x"}), "answer:x");
    try {
        JavaBridge::CallStaticString(Sdk, "customMethodByString", {"Fail", ""});
        FAIL() << "the callback's throw did not reach the caller";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.Throwable()->ClassName(), "java.lang.UnsupportedOperationException");
    }
}

TEST_F(RecordingJavaClassTest, CallbackMayCallTheBridgeAgain) {
    sdk->AnswerWith("outer", [](const JavaCall&) -> JavaValue {
        JavaBridge::CallStatic(Sdk, "inner", {1});
        return JavaValue::Void();
    });
    JavaBridge::CallStatic(Sdk, "outer");
    EXPECT_THAT(sdk->Texts(), ElementsAre("sdk.outer()", "sdk.inner(int 1)"));
}

TEST_F(RecordingJavaClassTest, OnlyScriptedMethodsExistWhenAsked) {
    sdk->OnlyScriptedMethods().Answer("IsDebug", true);
    EXPECT_TRUE(JavaBridge::CallStaticBool(Sdk, "IsDebug"));
    EXPECT_THROW(JavaBridge::CallStatic(Sdk, "hideLogo"), JavaException);
    EXPECT_THAT(sdk->Texts(), ElementsAre("sdk.IsDebug()"));
}

TEST_F(RecordingJavaClassTest, ScriptingARemovedMethodBringsItBack) {
    sdk->RemoveMethod("getChannel");
    EXPECT_FALSE(sdk->HasStaticMethod("getChannel"));
    sdk->Answer("getChannel", "back");
    EXPECT_EQ(Ask("getChannel"), "back");
}

TEST_F(RecordingJavaClassTest, ClearForgetsCallsAndScriptButClearCallsKeepsTheScript) {
    sdk->Answer("getChannel", "a");
    Ask("getChannel");
    sdk->ClearCalls();
    EXPECT_EQ(sdk->CallCount(), 0u);
    EXPECT_EQ(Ask("getChannel"), "a");
    sdk->Clear();
    EXPECT_EQ(sdk->CallCount(), 0u);
    EXPECT_EQ(Ask("getChannel"), std::nullopt);
}

TEST_F(RecordingJavaClassTest, LastCallOfAnUncalledMethodListsTheCallsSeen) {
    JavaBridge::CallStatic(Sdk, "closeAd", {3});
    JavaBridge::CallStatic(Sdk, "closeAd", {4});
    EXPECT_THAT(sdk->LastCall("closeAd"), IsJavaCall("closeAd", {4}));
    try {
        sdk->LastCall("showAd");
        FAIL() << "no call of showAd was made";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_THAT(e.Message(), HasSubstr("No call of showAd"));
        EXPECT_THAT(e.Message(), HasSubstr("sdk.closeAd(int 3)\n  sdk.closeAd(int 4)"));
    }
}

TEST_F(RecordingJavaClassTest, MatchersExplainMismatchesWithThePrintedCall) {
    JavaBridge::CallStaticBool(Sdk, "checkAd", {4, "doubleCoin"});
    const JavaCall call = sdk->LastCall("checkAd");
    EXPECT_THAT(call, HasJavaSignature("(ILjava/lang/String;)Z"));
    EXPECT_THAT(call, ::testing::Not(IsJavaCall("checkAd", {JavaValue::Integer(4), "doubleCoin"})));

    ::testing::StringMatchResultListener listener;
    EXPECT_FALSE(::testing::ExplainMatchResult(IsJavaCall("checkAd", {4, "bn01"}), call, &listener));
    EXPECT_EQ(listener.str(), "which is checkAd(int 4, String \"doubleCoin\")");
}

TEST_F(RecordingJavaClassTest, DefaultAnswersFollowTheAskedKind) {
    EXPECT_EQ(DefaultJavaAnswer(JavaKind::Boolean), JavaValue(false));
    EXPECT_EQ(DefaultJavaAnswer(JavaKind::Float), JavaValue(0.0f));
    EXPECT_EQ(DefaultJavaAnswer(JavaKind::Long), JavaValue(std::int64_t{0}));
    EXPECT_EQ(DefaultJavaAnswer(JavaKind::String), JavaValue::Null(JavaKind::String));
    EXPECT_TRUE(DefaultJavaAnswer(JavaKind::Void).IsVoid());
}
