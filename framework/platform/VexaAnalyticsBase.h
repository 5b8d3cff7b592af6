#pragma once

#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/TrackType.h"
#include "framework/platform/VexaAnalyticsData.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The framework's single analytics object. It names events, fills parameter maps or property bags and hands
// them to the platform component bound in VexaGameEntryBase::Platform, which sends them over the native bridge:
// plain events, tracked events with their target, track timers, user properties, funnel steps, page views,
// process and resource actions. Its only state is the pending user-property batches and the funnel steps of
// the run.
//
// Every operation needs the platform component to be bound; without it the call is dropped with a logged
// error. Main thread only.
class VexaAnalyticsBase {
public:
    using ParamDic = PlatformComponentBase::VexaParamDic;

    static std::shared_ptr<VexaAnalyticsBase> Create();

    VexaAnalyticsBase() = default;
    virtual ~VexaAnalyticsBase() = default;
    VexaAnalyticsBase(const VexaAnalyticsBase&) = delete;
    VexaAnalyticsBase& operator=(const VexaAnalyticsBase&) = delete;

    // Plain events; an absent or empty map sends the empty text.
    virtual void SendEvent(int id);
    virtual void SendEvent(const std::string& eventName, ParamDic* param);
    virtual void OnEvent(const std::string& eventName, ParamDic* param);
    virtual void OnEventUserProperty(const std::string& eventName, const std::string& param);
    virtual void SendEvent(int id, const std::string& key, const std::string& value);
    virtual void SendEvent(const std::string& eventName, const std::string& key, const std::string& value);
    // "Event{id}".
    virtual std::string EventIdToName(int id);
    virtual void LevelStart(const std::string& levelName);
    virtual void LevelEnd(const std::string& levelName);
    virtual void LevelEnd(const std::string& levelName, std::int64_t time, bool success);
    virtual void DimensionName(const std::string& evetName, const std::string& name);
    virtual void DimensionTime(const std::string& evetName, const std::string& time);
    // Reports the steps so far joined by "|"; only the first m_NewPlayerStepMaX steps of a run are reported.
    virtual void NewPlayerStep(const std::string& stepName);
    virtual void OnPageStart(const std::string& viewName);
    virtual void OnPageEnd(const std::string& viewName);
    virtual void UserFunnel(const std::string& viewName);
    virtual void OnProcessStartAction(const std::string& p1, const std::string& p2, const std::string& p3, float score);
    virtual void OnProcessCompleteAction(const std::string& p1, const std::string& p2, const std::string& p3,
                                         float score);
    virtual void OnProcessFailAction(const std::string& p1, const std::string& p2, const std::string& p3, float score);
    // Resource type 1 for a gain (amount above 0), 2 otherwise.
    virtual void OnResourceAction(const std::string& cy, float amount, const std::string& itemType,
                                  const std::string& itemId);

    // Tracked events. The platform component appends "TrackType" as the last key. The main Track takes the
    // bag over and gives it back to the pool: the caller must not touch it afterwards. An absent bag sends the
    // empty text.
    void Track(const std::string& eventId, std::shared_ptr<VexaAnalyticsData> param, TrackType trackType);
    virtual void Track(const std::string& eventId, TrackType trackType);
    virtual void Track(const std::string& eventId, const std::string& key, const std::string& value,
                       TrackType trackType);
    // Keeps a text literal a text: without it a literal would convert to bool.
    void Track(const std::string& eventId, const std::string& key, const char* value, TrackType trackType);
    virtual void Track(const std::string& eventId, const std::string& key, int value, TrackType trackType);
    virtual void Track(const std::string& eventId, const std::string& key, bool value, TrackType trackType);
    virtual void Track(const std::string& eventId, const std::string& key, double value, TrackType trackType);
    // "level_start" {"level_name"} for FB_SS_DT.
    virtual void TrackLevelStart(const std::string& eventId);
    virtual void TrackLevelEnd(const std::string& levelName);
    // "level_end" {"level_name", "success", and "ruk_time" as a real when time is 1 or more} for FB_SS_DT.
    virtual void TrackLevelEnd(const std::string& levelName, std::int64_t time, bool success);

    // Track timers, always for DT.
    virtual void TrackTimerStart(const std::string& eventId);
    virtual void TrackTimerPause(const std::string& eventId);
    virtual void TrackTimerResume(const std::string& eventId);
    // Uses the given bag (taken over) or a new one; "TrackTimerAction" goes after the caller's keys.
    virtual void TrackTimerEnd(const std::string& eventId, std::shared_ptr<VexaAnalyticsData> param);
    // Adds "TrackType" and sends the bag, which goes back to the pool; an absent bag sends the empty text.
    void TrackTimer(const std::string& eventId, std::shared_ptr<VexaAnalyticsData> param, TrackType trackType);

    // User properties in typed bags: each setter adds to its pending bag; a true last argument, or the flush,
    // sends the bag as one message and starts a new one. A flush with nothing pending sends nothing.
    virtual void UserSetData(const std::string& property, const std::string& value, bool isUpdata);
    void UserSetData(const std::string& property, const char* value, bool isUpdata);
    virtual void UserSetData(const std::string& property, int value, bool isUpdata);
    virtual void UserSetData(const std::string& property, bool value, bool isUpdata);
    void UserSetData();
    virtual void UserSetOnceData(const std::string& property, const std::string& value, bool isUpdate);
    void UserSetOnceData(const std::string& property, const char* value, bool isUpdate);
    virtual void UserSetOnceData(const std::string& property, int value, bool isUpdate);
    virtual void UserSetOnceData(const std::string& property, bool value, bool isUpdate);
    virtual void UserSetOnceData();
    virtual void UserAdd(const std::string& property, int vaule, bool isUpdate);
    void UserAdd();
    virtual void DynamicCommonProperties(const std::string& property, const std::string& vaule, bool isUpdate);
    void DynamicCommonProperties(const std::string& property, const char* vaule, bool isUpdate);
    virtual void DynamicCommonProperties(const std::string& property, bool vaule, bool isUpdate);
    virtual void DynamicCommonProperties(const std::string& property, double vaule, bool isUpdate);
    void DynamicCommonProperties();

    // User properties in text maps (every value a JSON string): a true isUpdate sends the map and starts a new
    // one.
    virtual void UserSet(const std::string& property, const std::string& vaule, bool isUpdate);
    virtual void UserSetOnce(const std::string& property, const std::string& vaule, bool isUpdate);
    virtual void UserAddDic(const std::string& property, int vaule, bool isUpdate);
    virtual void UserPublic(const std::string& property, const std::string& vaule, bool isUpdate);

    // The pending bags, each made from the pool on first use.
    VexaAnalyticsData& UserSetDataParam();
    VexaAnalyticsData& UserSetOnceDataParam();
    VexaAnalyticsData& UserAddParam();
    VexaAnalyticsData& DynamicCommonParam();

    // Funnel steps still reported, the next step's number and the steps reported so far.
    int m_NewPlayerStepMaX = 10;
    int m_NewPlayerStepIndex = 1;
    std::string m_NewPlayerStepStr;

    // The pending text maps, each taken from the platform component's pool on first use.
    std::optional<ParamDic> userSetDic;
    std::optional<ParamDic> userSetOnceDic;
    std::optional<ParamDic> userAddDic;
    std::optional<ParamDic> userPublicDic;

private:
    // The bound platform component; null (with a logged error naming the operation) when there is none.
    static std::shared_ptr<PlatformComponentBase> BoundPlatform(const char* operation);
    // Fills a pooled map with the entries, sends it through OnEvent and gives it back to the pool.
    void SendPooledEvent(const std::string& eventName,
                         std::initializer_list<std::pair<const char*, std::string>> entries);
    void FlushBag(std::shared_ptr<VexaAnalyticsData>& bag, const char* kind);
    void SetMapValue(std::optional<ParamDic>& map, const std::string& property, const std::string& value, bool isUpdate,
                     const char* kind);
    static VexaAnalyticsData& PendingBag(std::shared_ptr<VexaAnalyticsData>& bag);

    std::shared_ptr<VexaAnalyticsData> mUserSetData;
    std::shared_ptr<VexaAnalyticsData> mUserSetOnceData;
    std::shared_ptr<VexaAnalyticsData> mUserAddData;
    std::shared_ptr<VexaAnalyticsData> mDynamicCommonData;
};
