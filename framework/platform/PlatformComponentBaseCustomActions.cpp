/*
 * Sends named actions with a text or JSON parameter to the native platform and handles a few
 * notices that come back from it. The public methods are thin: they fill a pooled map or pick a
 * fixed word, then take one of three routes. CustomMethod sends without an answer,
 * CustomMethodByString returns the answer directly, and SendWithCallBackName registers a callback
 * under a generated name that the later answer must repeat. Maps come from ParamDic and go back to
 * the pool in TakeJson. The notices pass snapshots on to the save service and simulate a switch to
 * the background.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/Format.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBaseDetail.h"
#include "framework/platform/VexaActionName.h"
#include "framework/platform/VexaGPSaveGameService.h"

#include <utility>

namespace {

using Action = VexaConstant::ActionName;
using Params = PlatformComponentBase::VexaParamDic;

// Answers of these actions are credentials and never reach a log.
bool IsSecretAction(const std::string& eventName) {
    return eventName == Action::FeedbackEmailPassword;
}

// SetAdBlockingStatus sends lower-case words instead, so the two spellings must not be merged
// without checking what the native side accepts.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// The map as one JSON object; the map goes back to the component's pool.
std::string TakeJson(PlatformComponentBase& component, Params param) {
    // Serialised first, because recycling gives the map away.
    std::string json = engine::json::MapperToJson(param);
    component.RecycleDic(std::move(param));
    return json;
}

Params ScoreParam(PlatformComponentBase& component, int type, std::int64_t score) {
    // Numbers travel as text, and the key's suffix names their type: a score of 1500 goes out
    // under score_long as the text 1500.
    Params param = component.ParamDic();
    param.Set("type_int", std::to_string(type));
    param.Set("score_long", std::to_string(score));
    return param;
}

Params ScoreQuery(PlatformComponentBase& component, int type, const std::string& timeSpan,
                  const std::string& collection) {
    Params param = component.ParamDic();
    param.Set("type_int", std::to_string(type));
    param.Set("timeSpan", timeSpan);
    param.Set("collection", collection);
    return param;
}

Params PagedScoreQuery(PlatformComponentBase& component, int type, const std::string& timeSpan,
                       const std::string& collection, int maxResults, bool forceReload) {
    // Extends the map of the plain query instead of fetching a second one, so TakeJson has a
    // single map to recycle.
    Params param = ScoreQuery(component, type, timeSpan, collection);
    param.Set("maxResults_int", std::to_string(maxResults));
    param.Set("forceReload_boolean", BoolText(forceReload));
    return param;
}

} // namespace

void PlatformComponentBase::CustomMethod(const std::string& eventName, const std::string& paramJoson) {
    // Log events are left out, or sending one would also produce a debug line here. The test looks
    // for the action name anywhere in eventName, so longer names that contain it are left out too.
    if (eventName.find(Action::LogNormal) == std::string::npos)
        VexaDebug::LogD("CustomMethod eventName: {0} , param:  {1}", eventName, paramJoson);
    Platform()->CustomMethod(eventName, paramJoson);
}

// The map is taken by value and ends up in the pool, so callers move theirs in and fetch a new one
// from ParamDic for the next request.
void PlatformComponentBase::CustomMethod(const std::string& eventName, VexaParamDic param) {
    CustomMethod(eventName, TakeJson(*this, std::move(param)));
}

// The synchronous route: the platform's answer is the return value and no callback is registered.
std::string PlatformComponentBase::CustomMethodByString(const std::string& eventName, const std::string& paramJoson) {
    VexaDebug::LogD("CustomMethodByString call eventName: {0} , paramJoson:  {1}", eventName, paramJoson);
    std::string answer = Platform()->CustomMethodByString(eventName, paramJoson);
    if (VexaDebug::IsDeBug()) {
        // The mask applies to the debug output; the caller still gets the real answer.
        const std::string shown = IsSecretAction(eventName) ? std::string("***") : answer;
        VexaDebug::Log(VexaDebug::GetMessage("CustomMethodByString retString: {0}", shown), VexaDebug::blackTheme, "");
    }
    return answer;
}

std::string PlatformComponentBase::CustomMethodByString(const std::string& eventName, VexaParamDic param) {
    return CustomMethodByString(eventName, TakeJson(*this, std::move(param)));
}

void PlatformComponentBase::CustomMethodByCallBack(const std::string& eventName, const std::string& paramJoson,
                                                   const std::string& callBackName, VexaStringCallBack callback) {
    // Registered before sending, so that an answer arriving during the call finds its callback.
    AddCustomCallBack(callBackName, std::move(callback));
    CustomMethod(eventName, paramJoson);
}

// Builds the name that pairs a request with its answer: the action name, an underscore and a tick
// count. A repeated name would make the new request fail the one still waiting under it.
std::string PlatformComponentBase::CreateCallBackName(const std::string& actionName) {
    // Local ticks, made strictly increasing so that two requests within one clock tick get distinct names.
    std::int64_t ticks = engine::Clock::Now().Ticks();
    // With 500 used last, a reading of 500 gives 501. If the clock is then set back to 300 the
    // next name gets 502, so the numbers keep rising.
    if (ticks <= mLastCallBackTicks)
        ticks = mLastCallBackTicks + 1;
    mLastCallBackTicks = ticks;
    // The invariant culture keeps the digits independent of the device's language settings.
    return engine::Format(engine::Culture::Invariant(), "{0}_{1}", actionName, ticks);
}

// Puts one generated name in the two places that must agree: the callBackName member of the JSON,
// which the answer has to repeat, and the callback table. Without a callback the request is still
// sent, and its answer finds nothing to call.
std::string PlatformComponentBase::SendWithCallBackName(const char* actionName, VexaParamDic param,
                                                        VexaStringCallBack callback) {
    const std::string callBackName = CreateCallBackName(actionName);
    param.Set("callBackName", callBackName);
    CustomMethodByCallBack(actionName, TakeJson(*this, std::move(param)), callBackName, std::move(callback));
    return callBackName;
}

void PlatformComponentBase::GotoReview(int star) {
    CustomMethod(Action::GotoReview, std::to_string(star));
}
void PlatformComponentBase::SetAdBlockingStatus(bool isAdBlocking) {
    // Lower case here, unlike the words from BoolText that ShowSplashStatus sends.
    CustomMethod(Action::AdBlocking, isAdBlocking ? "true" : "false");
}
void PlatformComponentBase::ShowSplashStatus(bool isShow) {
    CustomMethod(Action::ShowSplashStatus, BoolText(isShow));
}
void PlatformComponentBase::LogNormal(const std::string& param) {
    CustomMethod(Action::LogNormal, param);
}
void PlatformComponentBase::LogPerfStart(const std::string& param) {
    CustomMethod(Action::LogPerfStart, param);
}
void PlatformComponentBase::LogPerfStop(const std::string& param) {
    CustomMethod(Action::LogPerfStop, param);
}
void PlatformComponentBase::PrivacyPolicy() {
    // This method and OpenSubscribeUrl share one action and differ in the argument.
    // GetPrivacyPolicyUrl and GetSubscribeUrl send the same two pairs through CustomMethodByString
    // and get text back.
    CustomMethod(Action::PrivacyPolicy, "privacy");
}
void PlatformComponentBase::OpenSubscribeUrl() {
    CustomMethod(Action::PrivacyPolicy, "subscribe");
}
void PlatformComponentBase::CMPPolicy(const std::string& param) {
    CustomMethod(Action::CMPPolicy, param);
}
void PlatformComponentBase::CMPPolicyRequest() {
    // The words request and reset use the same action as CMPPolicy, whose caller supplies the
    // word. CMPPolicyStatus sends consentStatus through the answering route instead.
    CustomMethod(Action::CMPPolicy, "request");
}
void PlatformComponentBase::CMPPolicyReset() {
    CustomMethod(Action::CMPPolicy, "reset");
}
void PlatformComponentBase::CheckSubscribeState() {
    CustomMethod(Action::CheckSubscribeState, "");
}

// The time is passed on as given, converted to text but not to another unit.
void PlatformComponentBase::LocalNotification(const std::string& title, const std::string& content, std::int64_t time,
                                              const std::optional<std::string>& btnTitle) {
    VexaParamDic param = ParamDic();
    param.Set("type", "PushContent");
    param.Set("title", title);
    param.Set("content", content);
    param.Set("time_long", std::to_string(time));
    // A missing title and an empty one are treated alike: the key is left out rather than sent
    // with no text.
    if (btnTitle && !btnTitle->empty())
        param.Set("btnTitle", *btnTitle);
    CustomMethod(Action::LocalNotification, std::move(param));
}

// Sends without waiting for a result; SubmitScoreByCallBack sends the same map and reports back.
void PlatformComponentBase::SubmitScore(int type, std::int64_t score, const std::string& leaderBoardId) {
    (void)leaderBoardId;
    CustomMethod(Action::SubmitScore, ScoreParam(*this, type, score));
}

// The scores are not returned by this call, and the request carries no callback name to match an
// answer to.
void PlatformComponentBase::LeaderboardsData(int type) {
    VexaParamDic param = ParamDic();
    param.Set("type_int", std::to_string(type));
    CustomMethod(Action::VexaLeaderboardScores, std::move(param));
}

// Like LeaderboardsData this sends no callback name, so the outcome cannot reach a stored
// callback. WriteSnapshot and ResolvedSnapshot do take one.
void PlatformComponentBase::LoadSnapshot(const std::string& saveName) {
    VexaParamDic param = ParamDic();
    param.Set("saveName", saveName);
    CustomMethod(Action::LoadSnapshot, std::move(param));
}

void PlatformComponentBase::LoadSnapshotByPlayerId() {
    LoadSnapshot("");
}

void PlatformComponentBase::ShowSavedGamesUI() {
    // Goes straight to the platform because the action has no parameter: nullopt says so, while
    // the CustomMethod overloads here would pass on a text.
    Platform()->CustomMethod(Action::ShowSavedGamesUI, std::nullopt);
}

bool PlatformComponentBase::JoinQQGroup(const std::string& key) {
    const std::string answer = CustomMethodByString(Action::JoinQQGroup, key);
    // The comparison uses the form that TrimmedLower returns, while the exception below quotes the
    // answer as received.
    const std::string word = platform_component_detail::TrimmedLower(answer);
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    // Another reply, such as yes, is an error and not a false, so callers must be ready for the
    // exception.
    throw engine::FormatException("String '" + answer + "' was not recognized as a valid Boolean.");
}

std::string PlatformComponentBase::GetPrivacyPolicyUrl() {
    return CustomMethodByString(Action::PrivacyPolicy, "privacy");
}
std::string PlatformComponentBase::GetSubscribeUrl() {
    return CustomMethodByString(Action::PrivacyPolicy, "subscribe");
}
std::string PlatformComponentBase::GetDeviceLevel() {
    return CustomMethodByString(Action::GetDeviceLevel, "");
}
std::string PlatformComponentBase::CMPPolicyStatus() {
    return CustomMethodByString(Action::CMPPolicy, "consentStatus");
}

// The callback gets the answer as unparsed JSON text with callBackName still in it; reading the
// scores is left to the caller.
void PlatformComponentBase::LoadTopScores(int type, const std::string& timeSpan, const std::string& collection,
                                          int maxResults, bool forceReload, VexaStringCallBack callback) {
    SendWithCallBackName(Action::LoadTopScores,
                         PagedScoreQuery(*this, type, timeSpan, collection, maxResults, forceReload),
                         std::move(callback));
}

void PlatformComponentBase::SubmitScoreByCallBack(int type, std::int64_t score, VexaStringCallBack callback) {
    SendWithCallBackName(Action::SubmitScore, ScoreParam(*this, type, score), std::move(callback));
}

// Uses the plain query, so maxResults_int and forceReload_boolean are not part of this request.
void PlatformComponentBase::LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                                   VexaStringCallBack callback) {
    SendWithCallBackName(Action::LoadCurrentPlayerScore, ScoreQuery(*this, type, timeSpan, collection),
                         std::move(callback));
}

// Takes the same paged query as LoadTopScores, so a change in PagedScoreQuery affects both; the
// action name tells them apart.
void PlatformComponentBase::LoadPlayerCenteredScores(int type, const std::string& timeSpan,
                                                     const std::string& collection, int maxResults, bool forceReload,
                                                     VexaStringCallBack callback) {
    SendWithCallBackName(Action::LoadPlayerCenteredScores,
                         PagedScoreQuery(*this, type, timeSpan, collection, maxResults, forceReload),
                         std::move(callback));
}

void PlatformComponentBase::GetLeaderboardPlayIcon(const std::string& playerId, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("playerId", playerId);
    SendWithCallBackName(Action::GetLeaderboardPlayIcon, std::move(param), std::move(callback));
}

void PlatformComponentBase::WriteSnapshot(const std::string& saveData, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("saveData", saveData);
    SendWithCallBackName(Action::WriteSnapshot, std::move(param), std::move(callback));
}

void PlatformComponentBase::ResolvedSnapshot(bool isSaveConflict, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    // Follows the same convention as forceReload_boolean: the text True or False under a key with
    // the _boolean suffix.
    param.Set("isSaveConflict_boolean", BoolText(isSaveConflict));
    SendWithCallBackName(Action::ResolvedSnapshot, std::move(param), std::move(callback));
}

void PlatformComponentBase::GetMyScore(const std::string& leaderboardID, VexaLongCallBack callback) {
    (void)leaderboardID;
    (void)callback;
}

void PlatformComponentBase::LocalUserAuthenticate(VexaActionCallBack callback) {
    (void)callback;
    if (engine::Application::Platform() != engine::PlatformId::IPhone)
        return;
    VexaDebug::LogD("game center Authentication error");
}

// ---- Native notices ----

void PlatformComponentBase::RefreshSubscribeData(const std::string& data) {
    (void)data;
}

// The JSON is passed on unread, so parsing it is up to the save service.
void PlatformComponentBase::OnGetSnapshot(const std::string& json) {
    VexaGPSaveGameService::Instance()->OnGetSnapshot(json);
}

void PlatformComponentBase::OnGetMultipleSnapshots(const std::string& json) {
    VexaGPSaveGameService::Instance()->OnGetMultipleSnapshots(json);
}

// A missing sound component or group reads as 0, which the caller cannot tell from a muted group.
float PlatformComponentBase::GetSoundGroupVolume(const std::string& groupName) {
    const auto& sound = VexaGameEntryBase::Sound();
    const auto group = sound ? sound->GetSoundGroup(groupName) : nullptr;
    return group ? group->Volume() : 0.0f;
}

// Does nothing when the sound component or the group is missing, so callers need no check of their
// own.
void PlatformComponentBase::SetSoundGroupVolume(const std::string& groupName, float volume) {
    const auto& sound = VexaGameEntryBase::Sound();
    if (const auto group = sound ? sound->GetSoundGroup(groupName) : nullptr)
        group->SetVolume(volume);
}

void PlatformComponentBase::SimulateBackgroundAction(const std::string& dataStr) {
    VexaDebug::LogD("SimulateBackgroundAction{0}", dataStr);
    const auto& base = VexaGameEntryBase::Base();
    if (dataStr == "1") {
        // The base component may be missing; the volumes are handled all the same.
        if (base)
            base->PauseGame();
        // A second pause in a row must not keep the muted volumes as the ones to restore.
        if (!mIsSimulatedBackground) {
            _MusicVolume = GetSoundGroupVolume("Music");
            _SoundVolume = GetSoundGroupVolume("Sound");
            mIsSimulatedBackground = true;
        }
        // Runs on a repeated pause as well, so a volume raised in between is muted again.
        SetSoundGroupVolume("Music", 0.0f);
        SetSoundGroupVolume("Sound", 0.0f);
        return;
    }
    if (base)
        base->ResumeGame();
    // A resume without a pause before it still calls ResumeGame, but there are no saved volumes to
    // put back then, so the current ones stay. After a real pause the saved values win over a
    // change made in the meantime.
    if (mIsSimulatedBackground) {
        SetSoundGroupVolume("Music", _MusicVolume);
        SetSoundGroupVolume("Sound", _SoundVolume);
        // Cleared so that the next pause saves the volumes afresh.
        mIsSimulatedBackground = false;
    }
}
