#pragma once

#include "engine/runtime/Timers.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/ActivityName.h"

#include <memory>
#include <string>

class VexaAnalyticsBase;
class VexaAnalyticsData;

// The game's analytics vocabulary: the tracked events, the user properties, the common level property and the
// level stopwatch. Every feature reports through it, so the event names, keys and value types here are the
// whole contract with the native analytics side.
//
// Tracked events take a new property bag, set their keys in order and go through the analytics facade with the
// target FB_SS_DT, which appends "TrackType" last. Every event carries "level_count": the player's level at the
// call, plus `add` where the operation has it. User properties go straight to the platform component with the
// kind "userSet". Main thread only.
class VexaAnalyticsService : public VexaInstance<VexaAnalyticsService> {
public:
    // The facade the service reports through: the one the game's entry makes at start. Until it is set, tracked
    // events and the common property are dropped with a logged error.
    static const std::shared_ptr<VexaAnalyticsBase>& Analytics();
    static void SetAnalytics(std::shared_ptr<VexaAnalyticsBase> analytics);

    // Sends the common property "level_id" with the player's level.
    void InitData() override;

    // Tracked events.
    void TrackLevelBegin();
    void TrackLevelComplete();
    void TrackLevelReset();
    void TrackIntsSuccess(const std::string& placeId, int add = 0);
    void TrackVideoSuccess(const std::string& placeId, int add = 0);
    void TrackItemGet(int item_id, int item_type2, int item_type1, ActivityName activity_name, int add = 0);
    void TrackItemGet(int item_id, int item_type2, ActivityName activity_name, int add = 0);
    void TrackItemUse(int item_type1, int item_id);
    void TrackItemCost(int item_id, int type2, ActivityName activity_name);
    void TrackActivityStart(ActivityName activityName, const std::string& activity_mode1, int activity_mode2,
                            const std::string& activity_mode3, int add = 0);
    void TrackActivitySuccess(ActivityName activityName, const std::string& activity_mode1, int activity_mode2,
                              const std::string& activity_mode3, int add = 0);
    // activity_mode3 is sent empty.
    void TrackActivitySuccess(ActivityName activityName, const std::string& activity_mode1, int activity_mode2,
                              int add = 0);
    void TrackActivityUnlock(ActivityName activityName, int add = 0);

    // User properties.
    void SetHaveCoin();
    void SetFlowerNumb();
    void SetFlowerTimes();
    void SetHavePetGem();
    void SetHavePet();
    void SetMaxSprintStreak(int maxSprintStreak);
    void SetABProperty(const std::string& ABTestType);

    // The level stopwatch, counting whole seconds of scaled game time (a paused game does not count). A start
    // sets the count to 0, also while a count runs; an end stops it after the second in progress.
    void StartCountdown();
    void EndCountdown();
    int Duration() const { return duration; }

    // Whole seconds counted; -1 before the first start.
    int duration = -1;
    // Stop request for the stopwatch.
    bool isStopCountdown = false;

private:
    friend class VexaInstance<VexaAnalyticsService>;
    VexaAnalyticsService() = default;

    void TrackActivity(const char* eventName, ActivityName activityName, const std::string& activity_mode1,
                       int activity_mode2, const std::string& activity_mode3, int add);
    void Track(const char* eventName, std::shared_ptr<VexaAnalyticsData> bag);
    void SetUserProperty(std::shared_ptr<VexaAnalyticsData> bag);
    void OnCountdownTick();

    inline static std::shared_ptr<VexaAnalyticsBase> s_Analytics;

    engine::TimerId mCountdownTimer = 0;
    // Ties the stopwatch timer to the service, so that it never fires into a destroyed one.
    std::shared_ptr<int> mCountdownOwner = std::make_shared<int>(0);
};
