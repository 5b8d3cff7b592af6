// The setters of SaveManager whose change reaches beyond the record: the gold sound, the features' feeds through
// PlayerStateHooks, analytics, notifications and the first-garden-gold guide. The records and their storage are in
// SaveManager.cpp.
#include "game/state/SaveManager.h"

#include "framework/core/Constant.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/state/PlayerStateHooks.h"

#include <algorithm>
#include <limits>

using Notification = Constant::Notification;

void SaveManager::Notify(int eventId, const char* eventType) {
    VexaNotification::Push(this, eventId, std::string(eventType), {});
}

// ---- The player record ----

void SaveManager::SetLevel(int value) {
    auto& data = _PlayerData();
    // Clamped before the report, so analytics and the record agree: 0 or -3 is stored and reported
    // as 1.
    data.Level = std::max(value, 1);
    if (const auto& analytics = VexaAnalyticsService::Analytics())
        analytics->DynamicCommonProperties("level_id", static_cast<double>(data.Level), true);
    SavePlayerData();
}

void SaveManager::SetGold(std::int64_t value) {
    auto& data = _PlayerData();
    // Must be read before the overwrite below, since the gain is worked out from it: 100 to 150
    // feeds 50, 150 to 120 plays the sound but feeds nothing, and a total of 0 does neither.
    const std::int64_t before = data.Gold;
    data.Gold = value;
    if (value > 0) {
        if (const auto& sound = VexaGameEntryBase::Sound())
            SoundExtension::PlaySound(*sound, SoundType::GoldFly);
        // The counter sums gains; a spend or an unchanged total adds nothing.
        if (value > before) {
            // The difference is taken in 64 bits and capped at 2147483647 because the hook is
            // handed an int; a bare cast of a larger gain would change its value.
            const std::int64_t gained = std::min<std::int64_t>(value - before, std::numeric_limits<int>::max());
            if (const auto& feed = PlayerStateHooks::Instance()->GoldGained)
                feed(static_cast<int>(gained));
        }
    }
    VexaAnalyticsService::Instance()->SetHaveCoin();
    Notify(Notification::EventId_RefreshProp, Notification::RefreshGroup);
    Notify(Notification::EventId_RefreshProp, Notification::RefreshWord);
    SavePlayerData();
}

// ---- Garden ----

void SaveManager::SetFlowers(int id, FlowerData data, ActivityName activity) {
    auto& flowers = Flowers();
    // An id already owned keeps its stored data and the passed data is dropped, yet the item is
    // still reported and the record saved.
    if (!flowers.ContainsKey(id))
        flowers.Add(id, std::move(data));
    VexaAnalyticsService::Instance()->TrackItemGet(5001, id, -1, activity, -1);
    SaveGardenData();
}

void SaveManager::AddFlowersIDs(int id) {
    // Appends without looking for the id, so adding one twice leaves two entries. The list already
    // holds the new id when the hook runs.
    _gardenData().FlowersIDs.push_back(id);
    if (const auto& collected = PlayerStateHooks::Instance()->FlowerCollected)
        collected();
    SaveGardenData();
}

void SaveManager::SetGardenGold(int value) {
    _gardenData().GardenGold = value;
    Notify(Notification::EventId_ShowGoldEffect, Notification::RefreshGardenGoldAni);
    SaveGardenData();
}

void SaveManager::AddGardenGold(int value) {
    _gardenData().GardenGold += value;
    // Saved before the flag check, so gains that return early are stored too; the first gain saves
    // again through SetIsFirstGetGardenGold. Unlike SetGardenGold, no RefreshGardenGoldAni is
    // pushed.
    SaveGardenData();
    if (!IsFirstGetGardenGold())
        return;
    if (const auto& ui = VexaGameEntryBase::UI())
        UIExtension::OpenUIForm(ui, UIFormId::GardenFlowerGuideForm);
    SetIsFirstGetGardenGold(false);
}

void SaveManager::SetMarkIllustration(bool value) {
    _gardenData().MarkIllustration = value;
    // Pushed even when the flag keeps its value; the field is set first, so a listener reads the
    // new one.
    Notify(Notification::EventId_Garden, Notification::RefreshGardenRedDot);
    SaveGardenData();
}

void SaveManager::SetMarkDecorate(bool value) {
    _gardenData().MarkDecorate = value;
    Notify(Notification::EventId_Garden, Notification::RefreshGardenRedDot);
    SaveGardenData();
}
