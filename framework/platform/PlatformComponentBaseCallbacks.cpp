/*
 * Holds the callbacks that wait for an answer from the native side and matches answers to them. Ad
 * and payment callbacks sit under keys known in advance, custom-action callbacks under a name that
 * the answer carries back. Both tables follow the same rules, kept in Replace and TakeOut: a
 * callback leaves the table before it runs, so it runs once at most, and a newer request under the
 * same key fails the older one.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "engine/json/Json.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBaseDetail.h"

#include <optional>
#include <utility>

namespace {

// Stores `callback` under `key`; a present callback it replaces is answered at once with `failure`.
template <class Callback, class Failure>
void Replace(engine::OrderedMap<std::string, Callback>& table, const std::string& key, Callback callback,
             Failure failure) {
    // The new callback is stored before the old one runs, so a request the old one sends under
    // this key is not overwritten afterwards.
    Callback waiting;
    if (auto* stored = table.Find(key))
        waiting = std::move(*stored);
    table.Set(key, std::move(callback));
    if (waiting) {
        VexaDebug::LogW("{0}: a new request replaces the one still waiting; the waiting one fails.", key);
        waiting(std::move(failure));
    }
}

// Takes the callback stored under `key` out of the table; none when the key is not stored.
template <class Callback>
std::optional<Callback> TakeOut(engine::OrderedMap<std::string, Callback>& table, const std::string& key) {
    // An empty optional means no entry; an entry may also hold an empty callback, so the callers
    // test both.
    auto* stored = table.Find(key);
    if (!stored)
        return std::nullopt;
    Callback callback = std::move(*stored);
    table.Remove(key);
    return callback;
}

} // namespace

void PlatformComponentBase::LogUnreadableAnswer(const char* operation, const char* what, const std::exception& error) {
    VexaDebug::Error(std::string(operation) + ": the " + what + " can not be read: " + error.what());
}

// ---- One-shot callbacks under fixed keys ----

void PlatformComponentBase::StoreCallBack(const std::string& key, VexaCallBack callback,
                                          std::shared_ptr<VexaModelBase> failure) {
    Replace(mCallBacks, key, std::move(callback), std::move(failure));
}

// Returns whether the key was stored, even when the stored callback was empty and nothing ran.
bool PlatformComponentBase::AnswerCallBack(const std::string& key, std::shared_ptr<VexaModelBase> data) {
    std::optional<VexaCallBack> callback = TakeOut(mCallBacks, key);
    if (!callback)
        return false;
    // The bookkeeping is cleared before the callback runs, so what a new request made inside it
    // records is not wiped afterwards.
    mAdCallBackTypes.Remove(key);
    if (key == platform_component_detail::ToPayKey)
        mPayingId.reset();
    if (*callback)
        (*callback)(std::move(data));
    return true;
}

// ---- Custom-action callbacks under their callback names ----

std::string PlatformComponentBase::FailedCustomAnswer(const std::string& callBackName) {
    // Carries the callBackName member that a native answer has, so the callback can tell which
    // request failed.
    engine::json::Json answer = engine::json::Json::object();
    answer["callBackName"] = callBackName;
    answer["status"] = static_cast<int>(CallBackStatus::CALL_FALIED);
    return engine::json::Dump(answer);
}

void PlatformComponentBase::AddCustomCallBack(const std::string& registerName, VexaStringCallBack callback) {
    // An empty callback is not stored and leaves one already waiting under the name in place.
    if (!callback)
        return;
    Replace(mCustomCallBacks, registerName, std::move(callback), FailedCustomAnswer(registerName));
}

void PlatformComponentBase::PlatformCallBack(const std::string& param) {
    DoCustomCallBack(param);
}

void PlatformComponentBase::DoCustomCallBack(const std::string& data) {
    std::string error;
    const auto json = engine::json::TryParse(data, &error);
    if (!json || !json->is_object()) {
        VexaDebug::Error("DoCustomCallBack: the answer is not a JSON object" + (error.empty() ? "" : ": " + error));
        return;
    }
    const auto member = json->find("callBackName");
    if (member == json->end()) {
        VexaDebug::Error("DoCustomCallBack: the answer has no \"callBackName\".");
        return;
    }
    // A name that is not a string is matched by its JSON text: the number 42 looks up the name 42.
    const std::string callBackName = member->is_string() ? member->get<std::string>() : engine::json::Dump(*member);
    VexaDebug::LogD("DoCustomCallBack callBackName: {0}, data: {1}", callBackName, data);
    // The callback receives the whole answer text, not the parsed object. An answer whose name is
    // not stored is dropped.
    if (std::optional<VexaStringCallBack> callback = TakeOut(mCustomCallBacks, callBackName); callback && *callback)
        (*callback)(data);
}
