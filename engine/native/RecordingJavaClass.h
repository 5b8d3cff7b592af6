#pragma once

#include "engine/native/JavaClass.h"
#include "engine/native/JavaThrowable.h"
#include "engine/native/JavaValue.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine::native {

// One call as a recording class saw it, with the label of that class.
struct RecordedJavaCall {
    std::string Label;
    JavaCall Call;

    // `label.method(int 2, String "ad_1")`.
    std::string ToString() const { return Call.ToString(Label); }
    bool operator==(const RecordedJavaCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedJavaCall& call);

// The calls of several recording classes in the one order they happened, so a test can check that the
// project class and the SDK base class were called in a given sequence.
class JavaCallJournal {
public:
    void Add(RecordedJavaCall call);
    std::vector<RecordedJavaCall> Calls() const;
    // Every call printed, in order: {"base.showAd(int 2, String \"ad_1\", int 0, int 0)", ...}.
    std::vector<std::string> Texts() const;
    std::size_t Count() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<RecordedJavaCall> calls_;
};

// A scripted answer: a value, or a Java exception to throw.
using JavaAnswer = std::variant<JavaValue, JavaThrowable>;

// A fake Java class for tests. It records every call (constructions as "<init>") with its arguments and their
// Java kinds, and answers from a script per method name:
//   1. the next queued answer of the method, if any (Enqueue), used once;
//   2. else the method's callback (AnswerWith);
//   3. else the method's fixed answer (Answer, Throw);
//   4. else the default of the kind asked for: void, false, 0, 0.0, or a null reference.
// Every method exists unless removed with RemoveMethod, or unless OnlyScriptedMethods() is set, in which case
// only scripted methods exist. Calls to missing methods are not recorded (they never reach Java).
class RecordingJavaClass : public JavaClass {
public:
    using Callback = std::function<JavaValue(const JavaCall& call)>;

    // `label` prefixes printed calls ("base", "project"); `journal`, when given, also receives every call.
    explicit RecordingJavaClass(std::string label = "", std::shared_ptr<JavaCallJournal> journal = nullptr);

    RecordingJavaClass& Answer(const std::string& method, JavaValue value);
    RecordingJavaClass& Throw(const std::string& method, JavaThrowable throwable);
    RecordingJavaClass& Enqueue(const std::string& method, JavaAnswer answer);
    // The callback runs outside the class's lock, so it may call the bridge again; it may throw a JavaThrowable.
    RecordingJavaClass& AnswerWith(const std::string& method, Callback callback);
    // Makes the method missing; a later script for it brings it back.
    RecordingJavaClass& RemoveMethod(const std::string& method);
    RecordingJavaClass& OnlyScriptedMethods(bool only = true);
    // Makes construction throw.
    RecordingJavaClass& ThrowOnConstruct(JavaThrowable throwable);

    const std::string& Label() const { return label_; }
    std::vector<JavaCall> Calls() const;
    std::vector<JavaCall> CallsTo(const std::string& method) const;
    std::size_t CallCount() const;
    std::size_t CallCount(const std::string& method) const;
    // The last call of the method; fails with engine::InvalidOperationException naming the calls seen when the
    // method was never called.
    JavaCall LastCall(const std::string& method) const;
    // Every call printed with the label, in order.
    std::vector<std::string> Texts() const;
    // Forgets the calls; the script stays.
    void ClearCalls();
    // Forgets the calls and the script.
    void Clear();

    void Construct(const JavaCall& call) override;
    bool HasStaticMethod(const std::string& method) const override;
    JavaValue InvokeStatic(const JavaCall& call) override;

private:
    void Record(const JavaCall& call);
    bool IsScripted(const std::string& method) const;

    std::string label_;
    std::shared_ptr<JavaCallJournal> journal_;

    mutable std::mutex mutex_;
    std::vector<JavaCall> calls_;
    std::unordered_map<std::string, JavaAnswer> fixed_;
    std::unordered_map<std::string, std::deque<JavaAnswer>> queued_;
    std::unordered_map<std::string, Callback> callbacks_;
    std::unordered_set<std::string> removed_;
    std::optional<JavaThrowable> constructThrows_;
    bool onlyScripted_ = false;
};

// The default answer of a recording class for a result kind: void, false, 0, 0.0f, 0.0 or a null reference.
JavaValue DefaultJavaAnswer(JavaKind returns);

} // namespace engine::native
