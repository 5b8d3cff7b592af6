/*
 * Turns game progress into property bags and sends them along two paths. Tracked events go through
 * the private Track to the shared facade, while user properties go through SetUserProperty
 * directly to the platform component and so work without a facade. Both helpers take the bag over,
 * and a caller must not use it after passing it on. The level events also read the count of a
 * one-second repeating timer, so StartCountdown has to run before a level's duration means
 * anything.
 */
#include "framework/platform/VexaAnalyticsService.h"

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsData.h"
#include "framework/platform/VexaGameProvider.h"

namespace {

// The garden counters of the garden record, read from where the save manager keeps it.
struct GardenCounters {
    int FlowerNumb = 0;
    int FlowerTimes = 0;

    VEXA_JSON_RECORD(GardenCounters, VEXA_FIELD(FlowerNumb), VEXA_FIELD(FlowerTimes))
};

// No copy is kept in this class: each property call asks the setting record again.
GardenCounters ReadGardenCounters() {
    return VexaSettingRecord::GetObject<GardenCounters>("gardenDataKey");
}

int PlayerLevel() {
    return VexaGameProvider::Level();
}

} // namespace

const std::shared_ptr<VexaAnalyticsBase>& VexaAnalyticsService::Analytics() {
    return s_Analytics;
}

// Shares ownership of the new facade and drops the hold on the earlier one. Passing null puts the
// service back into the state where tracked events are dropped.
void VexaAnalyticsService::SetAnalytics(std::shared_ptr<VexaAnalyticsBase> analytics) {
    s_Analytics = std::move(analytics);
}

void VexaAnalyticsService::InitData() {
    VexaInstance::InitData();
    if (!s_Analytics) {
        VexaDebug::Error("VexaAnalyticsService.InitData: no analytics facade is set");
        return;
    }
    // The cast picks the double overload; a plain int would be ambiguous between bool and double.
    // Level 12 therefore goes out as 12.0. The true flushes the pending common bag at once. The
    // level is read only here, so a later level change does not update the property by itself.
    s_Analytics->DynamicCommonProperties("level_id", static_cast<double>(PlayerLevel()), true);
}

// Owns the bag on both paths, and the bag must not be null. With a facade, the facade returns it
// to the pool; without one, it is released here, so a dropped event does not keep its bag out of
// the pool.
void VexaAnalyticsService::Track(const char* eventName, std::shared_ptr<VexaAnalyticsData> bag) {
    if (!s_Analytics) {
        VexaDebug::Error(std::string("VexaAnalyticsService: no analytics facade is set for ") + eventName);
        bag->Release();
        return;
    }
    s_Analytics->Track(eventName, std::move(bag), TrackType::FB_SS_DT);
}

void VexaAnalyticsService::TrackLevelBegin() {
    // Read once so that both events below carry the same level: as the number 7 in "level_begin"
    // and as the text "7" in the facade's own level event.
    const int level = PlayerLevel();
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", level);
    Track("level_begin", std::move(bag));
    // Checked again because Track only logs a missing facade and returns normally.
    if (s_Analytics)
        s_Analytics->TrackLevelStart(std::to_string(level));
}

void VexaAnalyticsService::TrackLevelComplete() {
    const int level = PlayerLevel();
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", level);
    // The stopwatch's count at this moment. Completing a level does not stop the stopwatch, and
    // the value is -1 if it was never started.
    bag->SetValue("duration", duration);
    Track("level_complete", std::move(bag));
    if (s_Analytics)
        s_Analytics->TrackLevelEnd(std::to_string(level));
}

void VexaAnalyticsService::TrackLevelReset() {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", PlayerLevel());
    bag->SetValue("duration", duration);
    // Progress as one text: 3 merges out of 8 are sent as "3/8".
    bag->SetValue("activity_mode1", std::to_string(VexaGameProvider::CurMergeNum()) + "/" +
                                        std::to_string(VexaGameProvider::MergeCount()));
    Track("level_reset", std::move(bag));
}

void VexaAnalyticsService::TrackIntsSuccess(const std::string& placeId, int add) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", PlayerLevel() + add);
    bag->SetValue("ruk_value", placeId);
    Track("ints_success", std::move(bag));
}

void VexaAnalyticsService::TrackVideoSuccess(const std::string& placeId, int add) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", PlayerLevel() + add);
    bag->SetValue("ruk_value", placeId);
    Track("video_success", std::move(bag));
}

void VexaAnalyticsService::TrackItemGet(int item_id, int item_type2, int item_type1, ActivityName activity_name,
                                        int add) {
    auto bag = VexaAnalyticsData::Create();
    // With the player at level 7, an add of 1 reports 8 and an add of -1 reports 6.
    bag->SetValue("level_count", PlayerLevel() + add);
    bag->SetValue("item_type2", item_type2);
    bag->SetValue("item_type1", item_type1);
    bag->SetValue("item_id", item_id);
    bag->SetValue("activity_name", ToString(activity_name));
    Track("item_get", std::move(bag));
}

void VexaAnalyticsService::TrackItemGet(int item_id, int item_type2, ActivityName activity_name, int add) {
    // Without an item_type1 the key is still sent, with -1 as its value, so the event keeps the
    // same set of keys in both overloads.
    TrackItemGet(item_id, item_type2, -1, activity_name, add);
}

// The type comes before the id here, the reverse of TrackItemGet and TrackItemCost. Both are ints,
// so swapped arguments compile silently.
void VexaAnalyticsService::TrackItemUse(int item_type1, int item_id) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", PlayerLevel());
    bag->SetValue("item_type1", item_type1);
    bag->SetValue("item_id", item_id);
    Track("item_use", std::move(bag));
}

void VexaAnalyticsService::TrackItemCost(int item_id, int type2, ActivityName activity_name) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("item_id", item_id);
    bag->SetValue("level_count", PlayerLevel());
    bag->SetValue("item_type2", type2);
    bag->SetValue("activity_name", ToString(activity_name));
    Track("item_cost", std::move(bag));
}

// Shared body of the start and success events, which keeps their keys and key order identical.
void VexaAnalyticsService::TrackActivity(const char* eventName, ActivityName activityName,
                                         const std::string& activity_mode1, int activity_mode2,
                                         const std::string& activity_mode3, int add) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("activity_name", ToString(activityName));
    bag->SetValue("activity_mode1", activity_mode1);
    bag->SetValue("activity_mode2", activity_mode2);
    bag->SetValue("activity_mode3", activity_mode3);
    bag->SetValue("level_count", PlayerLevel() + add);
    Track(eventName, std::move(bag));
}

void VexaAnalyticsService::TrackActivityStart(ActivityName activityName, const std::string& activity_mode1,
                                              int activity_mode2, const std::string& activity_mode3, int add) {
    TrackActivity("activity_start", activityName, activity_mode1, activity_mode2, activity_mode3, add);
}

void VexaAnalyticsService::TrackActivitySuccess(ActivityName activityName, const std::string& activity_mode1,
                                                int activity_mode2, const std::string& activity_mode3, int add) {
    TrackActivity("activity_success", activityName, activity_mode1, activity_mode2, activity_mode3, add);
}

void VexaAnalyticsService::TrackActivitySuccess(ActivityName activityName, const std::string& activity_mode1,
                                                int activity_mode2, int add) {
    // The empty text keeps the "activity_mode3" key in the event. In this overload a fourth int
    // argument is add, not a mode.
    TrackActivity("activity_success", activityName, activity_mode1, activity_mode2, "", add);
}

void VexaAnalyticsService::TrackActivityUnlock(ActivityName activityName, int add) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("activity_name", ToString(activityName));
    bag->SetValue("level_count", PlayerLevel() + add);
    Track("activity_unlock", std::move(bag));
}

// User properties.

void VexaAnalyticsService::SetUserProperty(std::shared_ptr<VexaAnalyticsData> bag) {
    // The text is built before the release below, because the pool empties a returned bag. The
    // release runs on both branches, so a missing platform loses the property but not the bag.
    if (auto platform = VexaGameEntryBase::Platform())
        platform->OnUserProperty("userSet", bag->ToString());
    else
        VexaDebug::Error("VexaAnalyticsService: no platform component is bound for a user property");
    bag->Release();
}

void VexaAnalyticsService::SetHaveCoin() {
    auto bag = VexaAnalyticsData::Create();
    // Sent as a double, so 250 arrives as 250.0, unlike the integer counters below.
    bag->SetValue("haveCoin", static_cast<double>(VexaGameProvider::Gold()));
    SetUserProperty(std::move(bag));
}

void VexaAnalyticsService::SetFlowerNumb() {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("flowerNumb", ReadGardenCounters().FlowerNumb);
    SetUserProperty(std::move(bag));
}

void VexaAnalyticsService::SetFlowerTimes() {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("flowerTimes", ReadGardenCounters().FlowerTimes);
    SetUserProperty(std::move(bag));
}

void VexaAnalyticsService::SetHavePetGem() {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("havePetGem", VexaGameProvider::PetCoin());
    SetUserProperty(std::move(bag));
}

void VexaAnalyticsService::SetHavePet() {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("havePet", VexaGameProvider::PetCount());
    SetUserProperty(std::move(bag));
}

void VexaAnalyticsService::SetMaxSprintStreak(int maxSprintStreak) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("maxSprintStreak", maxSprintStreak);
    SetUserProperty(std::move(bag));
}

void VexaAnalyticsService::SetABProperty(const std::string& ABTestType) {
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("user_abtype", ABTestType);
    SetUserProperty(std::move(bag));
}

// Stopwatch.

void VexaAnalyticsService::StartCountdown() {
    // The old timer is cancelled first; otherwise a restart would leave two timers running and
    // count two per second. Clearing the flag also withdraws a stop request that no tick has
    // handled yet.
    engine::Timers::Cancel(mCountdownTimer);
    duration = 0;
    isStopCountdown = false;
    mCountdownTimer = engine::Timers::AddRepeating(
        1.0f, [this] { OnCountdownTick(); }, false, std::weak_ptr<void>(mCountdownOwner));
}

void VexaAnalyticsService::EndCountdown() {
    // Only raises the flag; the timer stays registered until its next tick. Duration keeps its
    // value and can still be read and reported afterwards.
    isStopCountdown = true;
}

void VexaAnalyticsService::OnCountdownTick() {
    // The stopping tick returns before counting. A stop requested 3.4 seconds after the start
    // leaves duration at 3, because the fourth tick only cancels the timer.
    if (isStopCountdown) {
        engine::Timers::Cancel(mCountdownTimer);
        // Forgets the cancelled id, returning the field to its initial value until the next start.
        mCountdownTimer = 0;
        return;
    }
    ++duration;
}
