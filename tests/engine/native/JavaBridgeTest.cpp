/*
 * Tests JavaBridge, which routes static calls, object creation and results between C++ and Java
 * classes registered by name. Instead of real Java classes, the fixture registers two
 * RecordingJavaClass fakes that note each call, give scripted answers or throw on request. A test
 * scripts a fake, calls through the bridge, then looks at what the fake or the shared journal
 * recorded, or at the JavaException that came back. The bridge keeps its registrations in static
 * state, so the fixture resets it before and after each test.
 */
#include "engine/native/JavaBridge.h"
#include "engine/native/JavaCallMatchers.h"
#include "engine/native/RecordingJavaClass.h"

#include "engine/base/Exception.h"
#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine::native;
using ::testing::ElementsAre;

namespace {

// Dotted form, which the bridge also reports when a call used slashes.
constexpr const char* BaseClass = "com.example.sdk.SdkBridge";
constexpr const char* ProjectClass = "com.example.game.GameBridge";

// A bridge with the two fakes registered, sharing one journal.
class JavaBridgeTest : public ::testing::Test {
protected:
    // The reset comes first, as registrations are shared by the whole process and an earlier user
    // may have left some behind. The fakes are members, already built when this body runs.
    JavaBridgeTest() {
        JavaBridge::Reset();
        JavaBridge::RegisterClass(BaseClass, base);
        JavaBridge::RegisterClass(ProjectClass, project);
    }
    // Drops the bridge's registrations, so this test's fakes cannot answer calls in a later one.
    ~JavaBridgeTest() override { JavaBridge::Reset(); }

    // Runs the call and returns the JavaException it raises.
    static JavaException Failure(const std::function<void()>& call) {
        // Only JavaException is caught, so an error of another type reaches the test runner
        // unchanged. A call that succeeds ends in the logic_error below, which fails the test
        // instead of returning an invented exception.
        try {
            call();
        } catch (const JavaException& e) {
            return e;
        }
        throw std::logic_error("the call did not fail");
    }

    // Must stay above the two fakes: members are initialised in the order of declaration, and both
    // take this pointer.
    std::shared_ptr<JavaCallJournal> journal = std::make_shared<JavaCallJournal>();
    std::shared_ptr<RecordingJavaClass> base = std::make_shared<RecordingJavaClass>("base", journal);
    std::shared_ptr<RecordingJavaClass> project = std::make_shared<RecordingJavaClass>("project", journal);
};

// Printed is the readable form of the call and Signature its JNI descriptor. Both come from the
// same argument kinds, and checking them side by side catches a kind that prints well but maps to
// the wrong Java type.
struct CallCase {
    std::string Method;
    std::vector<JavaValue> Args;
    JavaKind Returns;
    std::string Printed;
    std::string Signature;
};

// Adds WithParamInterface instead of using TestWithParam, because the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class JavaBridgeArguments : public JavaBridgeTest, public ::testing::WithParamInterface<CallCase> {};

} // namespace

TEST_P(JavaBridgeArguments, ReachJavaWithTheirKindsAndOrder) {
    const CallCase& c = GetParam();
    // The result is dropped on purpose; unscripted methods answer a default, and this test looks
    // at what arrived.
    JavaBridge::Call(BaseClass, c.Method, c.Args, c.Returns);
    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(base->CallCount(), 1u);
    const JavaCall call = base->Calls().front();
    EXPECT_EQ(call.ClassName, BaseClass);
    EXPECT_EQ(call.ToString("base"), c.Printed);
    EXPECT_EQ(call.Signature(), c.Signature);
    EXPECT_EQ(call.Args, c.Args);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JavaBridgeArguments,
    ::testing::Values(
        CallCase{"showAd",
                 {4, "ad_1", 0, 0},
                 JavaKind::Void,
                 "base.showAd(int 4, String \"ad_1\", int 0, int 0)",
                 "(ILjava/lang/String;II)V"},
        CallCase{"checkAd",
                 {3, std::optional<std::string>()},
                 JavaKind::Boolean,
                 "base.checkAd(int 3, String null)",
                 "(ILjava/lang/String;)Z"},
        CallCase{"OnProcessAction",
                 {"start", "p1", "", "p3", 1.5f},
                 JavaKind::Void,
                 "base.OnProcessAction(String \"start\", String \"p1\", String \"\", String \"p3\", float 1.5)",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;F)V"},
        CallCase{"getVersionCode", {}, JavaKind::Int, "base.getVersionCode()", "()I"},
        CallCase{"getChannel", {}, JavaKind::String, "base.getChannel()", "()Ljava/lang/String;"},
        CallCase{"boxes",
                 {JavaValue::Integer(1), JavaValue::LongBox(2), JavaValue::FloatBox(3), JavaValue::DoubleBox(4), true,
                  std::int64_t{5}, 6.0},
                 JavaKind::Void,
                 "base.boxes(Integer 1, Long 2, Float 3.0, Double 4.0, boolean true, long 5, double 6.0)",
                 "(Ljava/lang/Integer;Ljava/lang/Long;Ljava/lang/Float;Ljava/lang/Double;ZJD)V"},
        CallCase{"logException",
                 {JavaThrowable("java.lang.Exception", "a:b")},
                 JavaKind::Void,
                 "base.logException(Throwable java.lang.Exception: a:b)",
                 "(Ljava/lang/Throwable;)V"}),
    [](const auto& info) { return engine::testing::CaseName(info.param.Method, info.index); });

// The shared journal shows the order across both classes, which the separate lists of the fakes
// cannot. Each fake still lists its own calls alone, as the last check shows.
TEST_F(JavaBridgeTest, CallsOfBothClassesAreJournaledInOrder) {
    JavaBridge::CallStatic(ProjectClass, "vibrate", {300});
    JavaBridge::CallStatic(BaseClass, "customMethod", {"ExitGame", ""});
    JavaBridge::CallStaticBool(BaseClass, "isIphoneX");
    EXPECT_THAT(journal->Texts(),
                ElementsAre("project.vibrate(int 300)", "base.customMethod(String \"ExitGame\", String \"\")",
                            "base.isIphoneX()"));
    EXPECT_THAT(project->Calls(), ElementsAre(IsJavaCall("vibrate", {300})));
}

TEST_F(JavaBridgeTest, ScriptedAnswersReachTheCaller) {
    base->Answer("isIphoneX", true);
    base->Answer("getChannel", "store_a");
    base->Answer("getVersionCode", 42);
    // A Java null for a text result arrives as an empty optional, which stays distinct from an
    // empty text.
    base->Answer("dataTowerId", JavaValue::Null());
    EXPECT_TRUE(JavaBridge::CallStaticBool(BaseClass, "isIphoneX"));
    EXPECT_EQ(JavaBridge::CallStaticString(BaseClass, "getChannel"), "store_a");
    EXPECT_EQ(JavaBridge::CallStaticInt(BaseClass, "getVersionCode"), 42);
    EXPECT_EQ(JavaBridge::CallStaticString(BaseClass, "dataTowerId"), std::nullopt);
}

// Without a script the answer follows the kind that was asked for: false, 0, a null text, or
// nothing for void.
TEST_F(JavaBridgeTest, UnscriptedMethodsAnswerTheDefaultOfTheAskedKind) {
    EXPECT_FALSE(JavaBridge::CallStaticBool(BaseClass, "IsDebug"));
    EXPECT_EQ(JavaBridge::CallStaticInt(BaseClass, "getVersionCode"), 0);
    EXPECT_EQ(JavaBridge::CallStaticString(BaseClass, "getVersion"), std::nullopt);
    EXPECT_NO_THROW(JavaBridge::CallStatic(BaseClass, "closeAd", {3}));
}

namespace {

// Answer is what the fake returns and Returns what the caller asks for; in each row the two kinds
// disagree.
struct MismatchCase {
    std::string Name;
    JavaValue Answer;
    JavaKind Returns;
    std::string Message;
};

class JavaBridgeResultMismatch : public JavaBridgeTest, public ::testing::WithParamInterface<MismatchCase> {};

} // namespace

TEST_P(JavaBridgeResultMismatch, IsAClearError) {
    const MismatchCase& c = GetParam();
    base->Answer("query", c.Answer);
    JavaException e = Failure([&] { JavaBridge::Call(BaseClass, "query", {1}, c.Returns); });
    EXPECT_EQ(e.Failure(), JavaFailure::ResultMismatch);
    EXPECT_EQ(e.ClassName(), BaseClass);
    EXPECT_EQ(e.MethodName(), "query");
    EXPECT_EQ(e.Message(), c.Message);
    ASSERT_NE(e.Throwable(), nullptr);
    // In JNI the return type is part of a method's signature, so asking for the wrong one counts
    // as a missing method, and the Java error attached here has that type.
    EXPECT_EQ(e.Throwable()->ClassName(), "java.lang.NoSuchMethodError");
}

// No conversion takes place between kinds: an int does not serve as a boolean, an Integer is not
// unboxed to int, and the text "1" is not parsed. A value where void was expected is an error as
// well, and so is the reverse.
INSTANTIATE_TEST_SUITE_P(
    Table, JavaBridgeResultMismatch,
    ::testing::Values(
        MismatchCase{"IntForBool", 1, JavaKind::Boolean,
                     "Java method com.example.sdk.SdkBridge.query answered int where boolean was asked for."},
        MismatchCase{"BoxForInt", JavaValue::Integer(1), JavaKind::Int,
                     "Java method com.example.sdk.SdkBridge.query answered Integer where int was asked for."},
        MismatchCase{"TextForInt", "1", JavaKind::Int,
                     "Java method com.example.sdk.SdkBridge.query answered String where int was asked for."},
        MismatchCase{"ValueForVoid", true, JavaKind::Void,
                     "Java method com.example.sdk.SdkBridge.query answered boolean where void was asked for."},
        MismatchCase{"VoidForText", JavaValue::Void(), JavaKind::String,
                     "Java method com.example.sdk.SdkBridge.query answered void where String was asked for."}),
    [](const auto& info) { return info.param.Name; });

// The name is passed with slashes and comes back dotted in the exception, its message and the
// attached Java error, so handlers can compare a single spelling.
TEST_F(JavaBridgeTest, UnregisteredClassFailsWithClassNotFound) {
    JavaException e = Failure([] { JavaBridge::CallStatic("com/example/Missing", "initSdk", {0}); });
    EXPECT_EQ(e.Failure(), JavaFailure::ClassNotFound);
    EXPECT_EQ(e.ClassName(), "com.example.Missing");
    EXPECT_EQ(e.MethodName(), "initSdk");
    EXPECT_EQ(e.Message(), "Java class com.example.Missing was not found (calling initSdk).");
    EXPECT_EQ(*e.Throwable(), JavaThrowable("java.lang.ClassNotFoundException", "com.example.Missing"));
    // Creating an object goes through the same lookup and fails in the same way.
    EXPECT_THROW(JavaBridge::NewObject("com.example.Missing"), JavaException);
}

TEST_F(JavaBridgeTest, NoClassIsRegisteredAfterReset) {
    JavaBridge::Reset();
    EXPECT_FALSE(JavaBridge::IsClassRegistered(BaseClass));
    EXPECT_THROW(JavaBridge::CallStaticBool(BaseClass, "IsDebug"), JavaException);
    // The fixture still owns the fake, so it can be asked whether a call slipped through.
    EXPECT_TRUE(base->Calls().empty());
}

// The signature comes from the call itself: 4 gives I, "p" gives the String class, and
// CallStaticBool asks for Z. The call never reached a method, so nothing is recorded, unlike a
// call whose method throws.
TEST_F(JavaBridgeTest, MissingMethodFailsWithItsSignatureAndIsNotRecorded) {
    base->RemoveMethod("checkAd");
    JavaException e = Failure([] { JavaBridge::CallStaticBool(BaseClass, "checkAd", {4, "p"}); });
    EXPECT_EQ(e.Failure(), JavaFailure::MethodNotFound);
    EXPECT_EQ(e.Message(), "Java class com.example.sdk.SdkBridge has no static method checkAd(ILjava/lang/String;)Z.");
    EXPECT_EQ(*e.Throwable(), JavaThrowable("java.lang.NoSuchMethodError", "checkAd(ILjava/lang/String;)Z"));
    EXPECT_TRUE(base->Calls().empty());
}

TEST_F(JavaBridgeTest, ThrownJavaExceptionReachesTheCallerWithItsDetails) {
    // The cause is shared and const, so the copies of the throwable made on the way to the caller
    // can refer to the same one.
    auto cause = std::make_shared<const JavaThrowable>("java.io.IOException", "offline");
    JavaThrowable thrown("java.lang.IllegalStateException", "sdk not started", cause);
    thrown.SetStackTrace({{"com.example.sdk.SdkBridge", "toPay", "SdkBridge.java", 88}});
    // The script answers more than one call: the second toPay at the end of the test, with other
    // arguments, throws too.
    base->Throw("toPay", thrown);

    JavaException e = Failure([] { JavaBridge::CallStatic(BaseClass, "toPay", {1001, 0}); });
    EXPECT_EQ(e.Failure(), JavaFailure::Thrown);
    EXPECT_EQ(e.Message(),
              "Java method com.example.sdk.SdkBridge.toPay threw java.lang.IllegalStateException: sdk not started");
    ASSERT_NE(e.Throwable(), nullptr);
    EXPECT_EQ(*e.Throwable(), thrown);
    EXPECT_EQ(e.Throwable()->GetCause()->GetMessage(), "offline");
    // A call that throws was still made, so it is recorded together with its arguments.
    EXPECT_THAT(base->Texts(), ElementsAre("base.toPay(int 1001, int 0)"));
    // JavaException is an engine exception, so generic handlers catch it.
    EXPECT_THROW(JavaBridge::CallStatic(BaseClass, "toPay", {1, 0}), engine::Exception);
}

// Both spellings lead to one entry. After the slashed name is removed the dotted one is gone too,
// so the second UnregisterClass answers false.
TEST_F(JavaBridgeTest, ClassNamesMatchDottedOrSlashed) {
    JavaBridge::CallStatic("com/example/sdk/SdkBridge", "hideLogo");
    EXPECT_THAT(base->Calls(), ElementsAre(IsJavaCall("hideLogo")));
    EXPECT_EQ(base->Calls().front().ClassName, BaseClass);
    EXPECT_TRUE(JavaBridge::UnregisterClass("com/example/sdk/SdkBridge"));
    EXPECT_FALSE(JavaBridge::IsClassRegistered(BaseClass));
    EXPECT_FALSE(JavaBridge::UnregisterClass(BaseClass));
}

// An empty name and a null class raise different exception types, and both are refused at
// registration instead of at the first call.
TEST_F(JavaBridgeTest, RegistrationRefusesEmptyNamesAndNullClasses) {
    EXPECT_THROW(JavaBridge::RegisterClass("", base), engine::ArgumentException);
    EXPECT_THROW(JavaBridge::RegisterClass("com.example.X", nullptr), engine::ArgumentNullException);
}

// A handle stands for the class it was made from, and calls on it land in that class's static
// methods.
TEST_F(JavaBridgeTest, ObjectHandleCallsReachTheStaticMethodsOfItsClass) {
    JavaObject androidObject = JavaBridge::NewObject(ProjectClass);
    JavaObject baseObject = JavaBridge::NewObject("com/example/sdk/SdkBridge");
    ASSERT_FALSE(androidObject.IsNull());
    EXPECT_EQ(baseObject.ClassName(), BaseClass);
    // Each new object gets an id of its own.
    EXPECT_NE(androidObject.Id(), baseObject.Id());

    base->Answer("getVersion", "1.2.3");
    JavaBridge::CallStatic(androidObject, "rate", {5});
    EXPECT_EQ(JavaBridge::CallStaticString(baseObject, "getVersion"), "1.2.3");
    // Construction is journaled too, under the JVM's constructor name <init>, ahead of the calls
    // made on the handles.
    EXPECT_THAT(journal->Texts(),
                ElementsAre("project.<init>()", "base.<init>()", "project.rate(int 5)", "base.getVersion()"));
}

// A handle is tied to the class object and not to its name. The first hideLogo comes after the
// name was given to the replacement, the second after it was unregistered, and both must reach the
// old fake, hence the count of 2.
TEST_F(JavaBridgeTest, ObjectKeepsItsClassWhenTheNameIsRegisteredAnew) {
    JavaObject object = JavaBridge::NewObject(BaseClass);
    // Built without a journal, as this test asks it for its own count and nothing else.
    auto replacement = std::make_shared<RecordingJavaClass>("replacement");
    JavaBridge::RegisterClass(BaseClass, replacement);
    JavaBridge::CallStatic(object, "hideLogo");
    JavaBridge::UnregisterClass(BaseClass);
    JavaBridge::CallStatic(object, "hideLogo");
    EXPECT_EQ(base->CallCount("hideLogo"), 2u);
    EXPECT_EQ(replacement->CallCount(), 0u);
}

TEST_F(JavaBridgeTest, ObjectOfADestroyedClassFailsAsClassNotFound) {
    auto transient = std::make_shared<RecordingJavaClass>("transient");
    JavaBridge::RegisterClass("com.example.Transient", transient);
    JavaObject object = JavaBridge::NewObject("com.example.Transient");
    // Two owners must let go before the class is destroyed: the bridge, through this reset, and
    // the local pointer on the next line. The handle does not keep the class alive, but it still
    // knows the name to report.
    JavaBridge::Reset();
    transient.reset();
    JavaException e = Failure([&] { JavaBridge::CallStatic(object, "rate", {1}); });
    EXPECT_EQ(e.Failure(), JavaFailure::ClassNotFound);
    EXPECT_EQ(e.ClassName(), "com.example.Transient");
}

// A throwing constructor is reported like a throwing method, with <init> as the method name, and
// no handle is returned.
TEST_F(JavaBridgeTest, ThrowingConstructorFailsTheNewObject) {
    base->ThrowOnConstruct(JavaThrowable("java.lang.RuntimeException", "no context"));
    JavaException e = Failure([] { JavaBridge::NewObject(BaseClass); });
    EXPECT_EQ(e.Failure(), JavaFailure::Thrown);
    EXPECT_EQ(e.MethodName(), "<init>");
    EXPECT_EQ(e.Throwable()->GetMessage(), "no context");
}

// A default-constructed handle refers to nothing. The call is refused with NullReferenceException
// before it reaches a class, so the journal stays empty.
TEST_F(JavaBridgeTest, NullObjectHandleIsANullReference) {
    JavaObject none;
    EXPECT_THROW(JavaBridge::CallStatic(none, "rate", {1}), engine::NullReferenceException);
    EXPECT_TRUE(journal->Texts().empty());
}

TEST_F(JavaBridgeTest, ObjectsCrossAsArgumentsWithTheirClassDescriptor) {
    JavaObject object = JavaBridge::NewObject(ProjectClass);
    // Removes the <init> entry that creating the object left in the journal.
    journal->Clear();
    JavaBridge::CallStatic(BaseClass, "attach", {object});
    // An object argument is described by its own class with slashes between L and a semicolon, and
    // not as a plain java.lang.Object.
    EXPECT_EQ(base->LastCall("attach").Signature(), "(Lcom/example/game/GameBridge;)V");
    // The fake receives a handle equal to the one that was passed, so identity survives the
    // crossing.
    EXPECT_EQ(base->LastCall("attach").Args.front().AsObject(), object);
}
