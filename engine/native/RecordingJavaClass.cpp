/*
 * Stands in for a Java class by recording the calls it gets and answering them from a script.
 * Construct and InvokeStatic record first, so a call that ends in a throw is still listed, and a
 * shared journal receives the same call under this class's label. InvokeStatic then takes a queued
 * answer, a callback, a fixed answer or a default, in that order. Whether a method exists is
 * decided separately in HasStaticMethod, which a caller has to ask before invoking. One mutex
 * guards both the script and the recorded calls, and the journal has its own.
 */
#include "engine/native/RecordingJavaClass.h"

#include "engine/base/Exception.h"

namespace engine::native {

namespace {

// Throws a copy of a scripted throwable or returns a copy of the value, so a fixed answer can be
// delivered again and again.
JavaValue Deliver(const JavaAnswer& answer) {
    if (const JavaThrowable* thrown = std::get_if<JavaThrowable>(&answer))
        throw *thrown;
    return std::get<JavaValue>(answer);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const RecordedJavaCall& call) {
    return out << call.ToString();
}

// --- JavaCallJournal ---

void JavaCallJournal::Add(RecordedJavaCall call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<RecordedJavaCall> JavaCallJournal::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a snapshot, so the caller can walk it while other threads keep adding calls.
    return calls_;
}

std::vector<std::string> JavaCallJournal::Texts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> texts;
    texts.reserve(calls_.size());
    for (const RecordedJavaCall& call : calls_)
        texts.push_back(call.ToString());
    return texts;
}

std::size_t JavaCallJournal::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

void JavaCallJournal::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

// --- RecordingJavaClass ---

JavaValue DefaultJavaAnswer(JavaKind returns) {
    switch (returns) {
    case JavaKind::Void:
        return JavaValue::Void();
    case JavaKind::Boolean:
        return JavaValue(false);
    case JavaKind::Int:
        return JavaValue(0);
    case JavaKind::Long:
        // The explicit 64-bit type selects the Long constructor; a plain 0 would give an Int. The
        // f suffix on the float case below matters for the same reason.
        return JavaValue(std::int64_t{0});
    case JavaKind::Float:
        return JavaValue(0.0f);
    case JavaKind::Double:
        return JavaValue(0.0);
    default:
        // Boxes land here too: Integer gives a null Integer, not a boxed 0. The null keeps the
        // kind that was asked for.
        return JavaValue::Null(returns);
    }
}

RecordingJavaClass::RecordingJavaClass(std::string label, std::shared_ptr<JavaCallJournal> journal)
    : label_(std::move(label)), journal_(std::move(journal)) {}

RecordingJavaClass& RecordingJavaClass::Answer(const std::string& method, JavaValue value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Shares one slot per method with Throw, so the later of the two wins. Queued answers and a
    // callback are left in place and still take precedence over it.
    fixed_.insert_or_assign(method, JavaAnswer(std::move(value)));
    removed_.erase(method);
    return *this;
}

RecordingJavaClass& RecordingJavaClass::Throw(const std::string& method, JavaThrowable throwable) {
    std::lock_guard<std::mutex> lock(mutex_);
    fixed_.insert_or_assign(method, JavaAnswer(std::move(throwable)));
    removed_.erase(method);
    return *this;
}

RecordingJavaClass& RecordingJavaClass::Enqueue(const std::string& method, JavaAnswer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_[method].push_back(std::move(answer));
    removed_.erase(method);
    return *this;
}

RecordingJavaClass& RecordingJavaClass::AnswerWith(const std::string& method, Callback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    callbacks_.insert_or_assign(method, std::move(callback));
    removed_.erase(method);
    return *this;
}

RecordingJavaClass& RecordingJavaClass::RemoveMethod(const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Erasing the whole script means that a later Answer brings the method back with that answer
    // alone, without an old callback or queue taking precedence.
    fixed_.erase(method);
    queued_.erase(method);
    callbacks_.erase(method);
    removed_.insert(method);
    return *this;
}

RecordingJavaClass& RecordingJavaClass::OnlyScriptedMethods(bool only) {
    std::lock_guard<std::mutex> lock(mutex_);
    onlyScripted_ = only;
    return *this;
}

RecordingJavaClass& RecordingJavaClass::ThrowOnConstruct(JavaThrowable throwable) {
    std::lock_guard<std::mutex> lock(mutex_);
    constructThrows_ = std::move(throwable);
    return *this;
}

std::vector<JavaCall> RecordingJavaClass::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<JavaCall> RecordingJavaClass::CallsTo(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<JavaCall> matching;
    for (const JavaCall& call : calls_)
        if (call.Method == method)
            matching.push_back(call);
    return matching;
}

std::size_t RecordingJavaClass::CallCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

std::size_t RecordingJavaClass::CallCount(const std::string& method) const {
    // CallsTo takes the mutex itself, and std::mutex is not recursive, so this method must not
    // hold it. The same goes for LastCall, which uses both CallsTo and Texts.
    return CallsTo(method).size();
}

JavaCall RecordingJavaClass::LastCall(const std::string& method) const {
    std::vector<JavaCall> matching = CallsTo(method);
    if (matching.empty()) {
        std::string seen;
        for (const std::string& text : Texts())
            seen += "\n  " + text;
        // With nothing recorded the message ends in "calls seen: none"; otherwise each printed
        // call follows on its own indented line.
        throw InvalidOperationException("No call of " + method +
                                        " was recorded; calls seen:" + (seen.empty() ? std::string(" none") : seen));
    }
    return matching.back();
}

std::vector<std::string> RecordingJavaClass::Texts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> texts;
    texts.reserve(calls_.size());
    for (const JavaCall& call : calls_)
        texts.push_back(call.ToString(label_));
    return texts;
}

void RecordingJavaClass::ClearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

// The label and the journal stay, and so do the entries this class has already added to the
// journal.
void RecordingJavaClass::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    fixed_.clear();
    queued_.clear();
    callbacks_.clear();
    removed_.clear();
    constructThrows_.reset();
    onlyScripted_ = false;
}

void RecordingJavaClass::Record(const JavaCall& call) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
    }
    // The journal is called after mutex_ is released, so the two locks are never held together
    // here.
    if (journal_)
        journal_->Add(RecordedJavaCall{label_, call});
}

// Reads the script without locking, so the caller must hold mutex_. A queue emptied by
// InvokeStatic keeps its map entry, and its method therefore still counts as scripted.
bool RecordingJavaClass::IsScripted(const std::string& method) const {
    return fixed_.count(method) != 0 || callbacks_.count(method) != 0 || queued_.count(method) != 0;
}

void RecordingJavaClass::Construct(const JavaCall& call) {
    Record(call);
    std::optional<JavaThrowable> thrown;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The throwable is copied and stays set, so later constructions throw as well until Clear
        // resets it.
        thrown = constructThrows_;
    }
    if (thrown)
        throw *thrown;
}

bool RecordingJavaClass::HasStaticMethod(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Removal is checked first and wins whatever onlyScripted_ says. The scripting methods erase
    // the name from removed_, which is how a method returns.
    if (removed_.count(method) != 0)
        return false;
    return !onlyScripted_ || IsScripted(method);
}

JavaValue RecordingJavaClass::InvokeStatic(const JavaCall& call) {
    Record(call);
    Callback callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto queue = queued_.find(call.Method);
        if (queue != queued_.end() && !queue->second.empty()) {
            JavaAnswer answer = std::move(queue->second.front());
            // Popped before delivery, so a queued exception is used up as well. With 1 and 2
            // queued and a fixed answer of 9, four calls give 1, 2, 9 and 9.
            queue->second.pop_front();
            return Deliver(answer);
        }
        auto found = callbacks_.find(call.Method);
        if (found != callbacks_.end()) {
            // Copied so that the function stays alive when the callback replaces or removes the
            // script of its own method while running.
            callback = found->second;
        } else {
            auto fixed = fixed_.find(call.Method);
            if (fixed != fixed_.end())
                return Deliver(fixed->second);
            // The default follows the result kind of this call, so one unscripted method can
            // answer 0 to an Int call and a null String to a String call.
            return DefaultJavaAnswer(call.Return);
        }
    }
    return callback(call);
}

} // namespace engine::native
