/*
 * Forwards analytics calls to the platform component, which is looked up anew for each call;
 * without one an error is logged. Plain events travel as text maps lent by the platform and given
 * back through RecycleDic. Tracked events and timers travel as VexaAnalyticsData bags, which Track
 * and TrackTimer stamp with the event id and release. User properties gather in pending bags or
 * maps until a flush sends them under a kind. Bags and maps are separate stores, so flushing one
 * does not send what waits in the other.
 */
#include "framework/platform/VexaAnalyticsBase.h"

#include "engine/json/Json.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

namespace {

// The bag and map variants share these kinds. SetMapValue also uses them as the operation name in
// the error about a missing platform.
constexpr const char* kUserSet = "userSet";
constexpr const char* kUserSetOnce = "userSetOnce";
constexpr const char* kUserAdd = "userAdd";
constexpr const char* kUserPublic = "userPublic";

std::string MapJson(const PlatformComponentBase::VexaParamDic& map) {
    // Starting from an object makes an empty map come out as {} and not as null.
    engine::json::Json json = engine::json::Json::object();
    for (const auto& [key, value] : map)
        json[key] = value;
    return engine::json::Dump(json);
}

// The value keeps its own type up to SetValue, so a number or a bool is not turned into text on
// the way.
std::shared_ptr<VexaAnalyticsData> OneValueBag(const std::string& key, const auto& value) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue(key, value);
    return bag;
}

} // namespace

std::shared_ptr<VexaAnalyticsBase> VexaAnalyticsBase::Create() {
    return std::make_shared<VexaAnalyticsBase>();
}

// The returned shared pointer keeps the component alive while the caller uses it. The operation
// only labels the error message.
std::shared_ptr<PlatformComponentBase> VexaAnalyticsBase::BoundPlatform(const char* operation) {
    std::shared_ptr<PlatformComponentBase> platform = VexaGameEntryBase::Platform();
    if (!platform)
        VexaDebug::Error(std::string("VexaAnalyticsBase.") + operation + ": no platform component is bound");
    return platform;
}

// Plain events.

void VexaAnalyticsBase::SendEvent(int id) {
    SendEvent(EventIdToName(id), nullptr);
}

void VexaAnalyticsBase::SendEvent(const std::string& eventName, ParamDic* param) {
    if (auto platform = BoundPlatform("SendEvent"))
        platform->SendEvent(eventName, param, false);
}

void VexaAnalyticsBase::OnEvent(const std::string& eventName, ParamDic* param) {
    if (auto platform = BoundPlatform("OnEvent"))
        platform->SendEvent(eventName, param, false);
}

void VexaAnalyticsBase::OnEventUserProperty(const std::string& eventName, const std::string& param) {
    if (auto platform = BoundPlatform("OnEventUserProperty"))
        platform->OnEventUserProperty(eventName, param);
}

void VexaAnalyticsBase::SendEvent(int id, const std::string& key, const std::string& value) {
    SendEvent(EventIdToName(id), key, value);
}

void VexaAnalyticsBase::SendEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    // The entry holds the bare pointer of key, which is fine because key outlives this call.
    SendPooledEvent(eventName, {{key.c_str(), value}});
}

std::string VexaAnalyticsBase::EventIdToName(int id) {
    // For example, id 12 gives "Event12".
    return "Event" + std::to_string(id);
}

void VexaAnalyticsBase::LevelStart(const std::string& levelName) {
    SendPooledEvent("level_start", {{"level_name", levelName}});
}

void VexaAnalyticsBase::LevelEnd(const std::string& levelName) {
    LevelEnd(levelName, 0, true);
}

// Only success is written: a failed level has no success_bool at all, and a time below 1 is left
// out. A failed level "3" with time 42 sends level_name=3 and ruk_time_long=42.
void VexaAnalyticsBase::LevelEnd(const std::string& levelName, std::int64_t time, bool success) {
    auto platform = BoundPlatform("LevelEnd");
    if (!platform)
        return;
    ParamDic map = platform->ParamDic();
    map["level_name"] = levelName;
    if (success)
        map["success_bool"] = "True";
    if (time >= 1)
        map["ruk_time_long"] = std::to_string(time);
    OnEvent("level_end", &map);
    platform->RecycleDic(std::move(map));
}

void VexaAnalyticsBase::DimensionName(const std::string& evetName, const std::string& name) {
    SendPooledEvent(evetName, {{"ruk_name", name}});
}

void VexaAnalyticsBase::DimensionTime(const std::string& evetName, const std::string& time) {
    SendPooledEvent(evetName, {{"ruk_time", time}});
}

void VexaAnalyticsBase::NewPlayerStep(const std::string& stepName) {
    // The maximum is inclusive: a step at exactly that index is still sent, and later ones are
    // dropped without an event.
    if (m_NewPlayerStepIndex > m_NewPlayerStepMaX)
        return;
    if (m_NewPlayerStepIndex > 1)
        m_NewPlayerStepStr += "|";
    m_NewPlayerStepStr += stepName;
    ++m_NewPlayerStepIndex;
    // Each event carries the whole path so far: with the index starting at 1, the steps A and B
    // send "A" and then "A|B". Text and index advance even when no platform is bound, so a later
    // event still includes the step.
    SendPooledEvent("step", {{"step", m_NewPlayerStepStr}});
}

void VexaAnalyticsBase::OnPageStart(const std::string& viewName) {
    // The page is part of the event name, so "Shop" gives "Shop_Start" here and "Shop_End" in
    // OnPageEnd; UserFunnel sends the name unchanged.
    SendPooledEvent(viewName + "_Start", {{"game_event", "1"}});
}

void VexaAnalyticsBase::OnPageEnd(const std::string& viewName) {
    SendPooledEvent(viewName + "_End", {{"game_event", "1"}});
}

void VexaAnalyticsBase::UserFunnel(const std::string& viewName) {
    SendPooledEvent(viewName, {{"game_event", "1"}});
}

void VexaAnalyticsBase::SendPooledEvent(const std::string& eventName,
                                        std::initializer_list<std::pair<const char*, std::string>> entries) {
    // Needed before anything else, since the map itself is borrowed from the platform.
    auto platform = BoundPlatform("OnEvent");
    if (!platform)
        return;
    ParamDic map = platform->ParamDic();
    for (const auto& [key, value] : entries)
        map[key] = value;
    OnEvent(eventName, &map);
    // Goes back to the component that lent it, which the local pointer has kept. The map must not
    // be used after this move.
    platform->RecycleDic(std::move(map));
}

// Process and resource actions.

void VexaAnalyticsBase::OnProcessStartAction(const std::string& p1, const std::string& p2, const std::string& p3,
                                             float score) {
    if (auto platform = BoundPlatform("OnProcessStartAction"))
        platform->OnProcessAction("start", p1, p2, p3, score);
}

void VexaAnalyticsBase::OnProcessCompleteAction(const std::string& p1, const std::string& p2, const std::string& p3,
                                                float score) {
    if (auto platform = BoundPlatform("OnProcessCompleteAction"))
        platform->OnProcessAction("complete", p1, p2, p3, score);
}

void VexaAnalyticsBase::OnProcessFailAction(const std::string& p1, const std::string& p2, const std::string& p3,
                                            float score) {
    if (auto platform = BoundPlatform("OnProcessFailAction"))
        platform->OnProcessAction("fail", p1, p2, p3, score);
}

void VexaAnalyticsBase::OnResourceAction(const std::string& cy, float amount, const std::string& itemType,
                                         const std::string& itemId) {
    // The first argument depends on the sign alone, and the amount is passed on unchanged: 5 gives
    // 1, while -5 and 0 give 2.
    if (auto platform = BoundPlatform("OnResourceAction"))
        platform->OnResourceAction(amount > 0 ? 1 : 2, cy, amount, itemType, itemId);
}

// Tracked events.

void VexaAnalyticsBase::Track(const std::string& eventId, std::shared_ptr<VexaAnalyticsData> param,
                              TrackType trackType) {
    // No early return without a platform, because the bag still has to be released below.
    auto platform = BoundPlatform("Track");
    if (!param) {
        if (platform)
            platform->Track(eventId, nullptr, trackType);
        return;
    }
    // Stamped here, so callers need not fill in the id and anything they put there is replaced.
    param->EventId = eventId;
    if (platform)
        platform->Track(eventId, param, trackType);
    // Track takes the bag over and releases it whether or not it was sent; the caller must not
    // touch or reuse it afterwards.
    param->Release();
}

void VexaAnalyticsBase::Track(const std::string& eventId, TrackType trackType) {
    // Sends an empty bag, not a null one, so the event id is still stamped on it.
    Track(eventId, VexaAnalyticsData::Create(), trackType);
}

void VexaAnalyticsBase::Track(const std::string& eventId, const std::string& key, const std::string& value,
                              TrackType trackType) {
    Track(eventId, OneValueBag(key, value), trackType);
}

// Without this overload a string literal would pick the bool version, because a pointer converts
// to bool before it converts to std::string. A null pointer is sent as empty text.
void VexaAnalyticsBase::Track(const std::string& eventId, const std::string& key, const char* value,
                              TrackType trackType) {
    Track(eventId, key, std::string(value ? value : ""), trackType);
}

void VexaAnalyticsBase::Track(const std::string& eventId, const std::string& key, int value, TrackType trackType) {
    Track(eventId, OneValueBag(key, value), trackType);
}

void VexaAnalyticsBase::Track(const std::string& eventId, const std::string& key, bool value, TrackType trackType) {
    Track(eventId, OneValueBag(key, value), trackType);
}

void VexaAnalyticsBase::Track(const std::string& eventId, const std::string& key, double value, TrackType trackType) {
    Track(eventId, OneValueBag(key, value), trackType);
}

void VexaAnalyticsBase::TrackLevelStart(const std::string& eventId) {
    // The argument ends up as the level name; the event id is fixed.
    Track("level_start", OneValueBag("level_name", eventId), TrackType::FB_SS_DT);
}

void VexaAnalyticsBase::TrackLevelEnd(const std::string& levelName) {
    TrackLevelEnd(levelName, 0, true);
}

void VexaAnalyticsBase::TrackLevelEnd(const std::string& levelName, std::int64_t time, bool success) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_name", levelName);
    // Written for failure too, as a real bool, unlike the plain LevelEnd, which leaves the key
    // out.
    bag->SetValue("success", success);
    // A time of 0, as passed by the short overload, means no ruk_time in the event.
    if (time >= 1)
        bag->SetValue("ruk_time", static_cast<double>(time));
    Track("level_end", std::move(bag), TrackType::FB_SS_DT);
}

// Track timers.

void VexaAnalyticsBase::TrackTimerStart(const std::string& eventId) {
    // Start, pause, resume and end all go through TrackTimer and differ only in the text under
    // TrackTimerAction.
    TrackTimer(eventId, OneValueBag("TrackTimerAction", "trackTimerStart"), TrackType::DT);
}

void VexaAnalyticsBase::TrackTimerPause(const std::string& eventId) {
    TrackTimer(eventId, OneValueBag("TrackTimerAction", "trackTimerPause"), TrackType::DT);
}

void VexaAnalyticsBase::TrackTimerResume(const std::string& eventId) {
    TrackTimer(eventId, OneValueBag("TrackTimerAction", "trackTimerResume"), TrackType::DT);
}

void VexaAnalyticsBase::TrackTimerEnd(const std::string& eventId, std::shared_ptr<VexaAnalyticsData> param) {
    // A null bag is replaced because the action has to be stored somewhere. The caller's own bag
    // is passed on with its values and released by TrackTimer.
    if (!param)
        param = VexaAnalyticsData::Create();
    param->SetValue("TrackTimerAction", "trackTimerEnd");
    TrackTimer(eventId, std::move(param), TrackType::DT);
}

void VexaAnalyticsBase::TrackTimer(const std::string& eventId, std::shared_ptr<VexaAnalyticsData> param,
                                   TrackType trackType) {
    auto platform = BoundPlatform("TrackTimer");
    if (!param) {
        if (platform)
            platform->TrackTimer(eventId, nullptr);
        return;
    }
    param->EventId = eventId;
    // The platform's TrackTimer has no parameter for the target, so it goes into the bag as a
    // number, 3 for DT. It is set after the caller's values because TrackType is meant to be the
    // last key.
    param->SetValue("TrackType", static_cast<int>(trackType));
    if (platform)
        platform->TrackTimer(eventId, param);
    param->Release();
}

// User properties in typed bags.

VexaAnalyticsData& VexaAnalyticsBase::PendingBag(std::shared_ptr<VexaAnalyticsData>& bag) {
    // Created on first use, so an empty member means nothing is pending. The returned reference is
    // good only until the next flush, which releases the bag.
    if (!bag)
        bag = VexaAnalyticsData::Create();
    return *bag;
}

VexaAnalyticsData& VexaAnalyticsBase::UserSetDataParam() {
    return PendingBag(mUserSetData);
}

VexaAnalyticsData& VexaAnalyticsBase::UserSetOnceDataParam() {
    return PendingBag(mUserSetOnceData);
}

VexaAnalyticsData& VexaAnalyticsBase::UserAddParam() {
    return PendingBag(mUserAddData);
}

VexaAnalyticsData& VexaAnalyticsBase::DynamicCommonParam() {
    return PendingBag(mDynamicCommonData);
}

void VexaAnalyticsBase::FlushBag(std::shared_ptr<VexaAnalyticsData>& bag, const char* kind) {
    // Flushing twice in a row sends nothing the second time.
    if (!bag)
        return;
    // The move empties the member before the platform is called, so a property set during that
    // call opens a new bag and does not land in the one being released.
    std::shared_ptr<VexaAnalyticsData> pending = std::move(bag);
    if (auto platform = BoundPlatform("OnUserProperty"))
        platform->OnUserProperty(kind, pending->ToString());
    // Also reached without a platform: the pending values are then dropped, with only the error
    // logged.
    pending->Release();
}

// With isUpdata false the value just waits. Setting "a" with false and then "b" with true sends
// both in one call.
void VexaAnalyticsBase::UserSetData(const std::string& property, const std::string& value, bool isUpdata) {
    UserSetDataParam().SetValue(property, value);
    if (isUpdata)
        UserSetData();
}

// Catches string literals, which would otherwise go to the bool overload.
void VexaAnalyticsBase::UserSetData(const std::string& property, const char* value, bool isUpdata) {
    UserSetData(property, std::string(value ? value : ""), isUpdata);
}

void VexaAnalyticsBase::UserSetData(const std::string& property, int value, bool isUpdata) {
    UserSetDataParam().SetValue(property, value);
    if (isUpdata)
        UserSetData();
}

void VexaAnalyticsBase::UserSetData(const std::string& property, bool value, bool isUpdata) {
    UserSetDataParam().SetValue(property, value);
    if (isUpdata)
        UserSetData();
}

void VexaAnalyticsBase::UserSetData() {
    FlushBag(mUserSetData, kUserSet);
}

void VexaAnalyticsBase::UserSetOnceData(const std::string& property, const std::string& value, bool isUpdate) {
    UserSetOnceDataParam().SetValue(property, value);
    if (isUpdate)
        UserSetOnceData();
}

void VexaAnalyticsBase::UserSetOnceData(const std::string& property, const char* value, bool isUpdate) {
    UserSetOnceData(property, std::string(value ? value : ""), isUpdate);
}

void VexaAnalyticsBase::UserSetOnceData(const std::string& property, int value, bool isUpdate) {
    // Kept in its own bag, so UserSetData() does not send it.
    UserSetOnceDataParam().SetValue(property, value);
    if (isUpdate)
        UserSetOnceData();
}

void VexaAnalyticsBase::UserSetOnceData(const std::string& property, bool value, bool isUpdate) {
    UserSetOnceDataParam().SetValue(property, value);
    if (isUpdate)
        UserSetOnceData();
}

void VexaAnalyticsBase::UserSetOnceData() {
    FlushBag(mUserSetOnceData, kUserSetOnce);
}

void VexaAnalyticsBase::UserAdd(const std::string& property, int vaule, bool isUpdate) {
    // Stored as an int, whereas UserAddDic sends the same amount as text.
    UserAddParam().SetValue(property, vaule);
    if (isUpdate)
        UserAdd();
}

void VexaAnalyticsBase::UserAdd() {
    FlushBag(mUserAddData, kUserAdd);
}

void VexaAnalyticsBase::DynamicCommonProperties(const std::string& property, const std::string& vaule, bool isUpdate) {
    // Pending here under a bag of its own and flushed with the kind "userPublic".
    DynamicCommonParam().SetValue(property, vaule);
    if (isUpdate)
        DynamicCommonProperties();
}

void VexaAnalyticsBase::DynamicCommonProperties(const std::string& property, const char* vaule, bool isUpdate) {
    DynamicCommonProperties(property, std::string(vaule ? vaule : ""), isUpdate);
}

void VexaAnalyticsBase::DynamicCommonProperties(const std::string& property, bool vaule, bool isUpdate) {
    DynamicCommonParam().SetValue(property, vaule);
    if (isUpdate)
        DynamicCommonProperties();
}

void VexaAnalyticsBase::DynamicCommonProperties(const std::string& property, double vaule, bool isUpdate) {
    DynamicCommonParam().SetValue(property, vaule);
    if (isUpdate)
        DynamicCommonProperties();
}

void VexaAnalyticsBase::DynamicCommonProperties() {
    FlushBag(mDynamicCommonData, kUserPublic);
}

// User properties in text maps.

void VexaAnalyticsBase::SetMapValue(std::optional<ParamDic>& map, const std::string& property, const std::string& value,
                                    bool isUpdate, const char* kind) {
    // Needed even when nothing is sent yet, because the map comes from the platform. Without one
    // the value is lost at once, while the bag methods would keep it until their flush.
    auto platform = BoundPlatform(kind);
    if (!platform)
        return;
    if (!map)
        map = platform->ParamDic();
    (*map)[property] = value;
    // The value now waits in the map for a later call of the same kind with isUpdate true, which
    // sends everything gathered.
    if (!isUpdate)
        return;
    ParamDic pending = std::move(*map);
    // A moved-from optional still counts as filled; without the reset the next call would write
    // into the emptied map and not borrow a new one.
    map.reset();
    platform->OnUserProperty(kind, MapJson(pending));
    platform->RecycleDic(std::move(pending));
}

void VexaAnalyticsBase::UserSet(const std::string& property, const std::string& vaule, bool isUpdate) {
    SetMapValue(userSetDic, property, vaule, isUpdate, kUserSet);
}

void VexaAnalyticsBase::UserSetOnce(const std::string& property, const std::string& vaule, bool isUpdate) {
    SetMapValue(userSetOnceDic, property, vaule, isUpdate, kUserSetOnce);
}

void VexaAnalyticsBase::UserAddDic(const std::string& property, int vaule, bool isUpdate) {
    // The maps hold text, so 5 is sent as "5".
    SetMapValue(userAddDic, property, std::to_string(vaule), isUpdate, kUserAdd);
}

void VexaAnalyticsBase::UserPublic(const std::string& property, const std::string& vaule, bool isUpdate) {
    SetMapValue(userPublicDic, property, vaule, isUpdate, kUserPublic);
}
