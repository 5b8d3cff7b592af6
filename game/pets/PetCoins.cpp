/*
 * Sets and adds pet coins and runs the daily coin claims. The first claim of a UTC day is granted
 * at once; later ones, up to AdPetCoinClaimsPerDay, go through a rewarded ad. Both raise one saved
 * counter, which returns to 0 when it is next read or raised on another day, so no timer is
 * needed. A claim saves its coins and its count before it pushes the notifications and the fly
 * animation.
 */
#include "engine/appfw/LocalizationComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "game/pets/PetManager.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RewardFlyData.h"

#include <memory>
#include <string>

namespace {

using Notification = Constant::Notification;

constexpr std::int64_t SecondsPerDay = 86400;

// The UTC day of unix seconds; days turn at 00:00 UTC.
std::int64_t UtcDay(std::int64_t seconds) {
    // Division truncates toward zero, so a negative remainder needs one day less: -1 / 86400 is 0
    // with remainder -1, which gives day -1, while 86400 gives day 1.
    const std::int64_t day = seconds / SecondsPerDay;
    return seconds % SecondsPerDay < 0 ? day - 1 : day;
}

} // namespace

void PetManager::SetPetCoin(int amount) {
    _PetSaveData().PetCoin = amount;
    Push(Notification::EventId_ShowGoldEffect, Notification::RefreshPetCoinAni);
    SavePetData();
}

void PetManager::AddPetCoinAfterLevelComplete() {
    // Without a configuration the level pays 0 coins, yet the notification and the analytics entry
    // still go out.
    const int coins = petConfigData ? petConfigData->petCoinFromLevel : 0;
    AddPetCoin(coins);
    Push(Notification::EventId_ShowGoldEffect, Notification::RefreshPetCoinAni);
    VexaAnalyticsService::Instance()->TrackItemGet(static_cast<int>(ShopItemType::PetCoin), coins,
                                                   ActivityName::levelComplete);
}

void PetManager::RefreshAdPetCoinDay() {
    auto& record = _PetSaveData();
    // A counter of 0 has nothing to reset, so the early return also spares a save and the stamp is
    // not compared.
    if (record.AdPetCoinTimeThisDay == 0 || UtcDay(record.AdPetCoinDateStamp) == UtcDay(NowSeconds()))
        return;
    record.AdPetCoinTimeThisDay = 0;
    SavePetData();
}

int PetManager::GetUsableAdPetCoinTime() {
    RefreshAdPetCoinDay();
    // The day is refreshed first; otherwise the claims of an earlier day would still be
    // subtracted.
    return AdPetCoinClaimsPerDay - _PetSaveData().AdPetCoinTimeThisDay;
}

void PetManager::AddAdPetCoinTimeThisDay() {
    RefreshAdPetCoinDay();
    auto& record = _PetSaveData();
    // Stopping at the limit keeps GetUsableAdPetCoinTime from going below 0.
    if (record.AdPetCoinTimeThisDay >= AdPetCoinClaimsPerDay)
        return;
    ++record.AdPetCoinTimeThisDay;
    // The stamp is that of the latest claim: one at 23:50 UTC and the next at 00:10 fall on
    // different days, so the second starts again from 0 and leaves the counter at 1.
    record.AdPetCoinDateStamp = NowSeconds();
    SavePetData();
}

void PetManager::TryGetAdPetCoin(engine::Vector3 pos) {
    const int usable = GetUsableAdPetCoinTime();
    if (usable <= 0)
        return;
    // Anything below the full number means that today's free claim is used, so this one needs an
    // ad.
    if (usable != AdPetCoinClaimsPerDay) {
        TryCollectAd(pos);
        return;
    }
    AddPetCoin(petCoinNumFromFree);
    AddAdPetCoinTimeThisDay();
    Push(Notification::EventId_Setting, Notification::RefreshShopPetAdbtn);
    Push(Notification::EventId_ReceiveAward, Notification::RefreshPetCoinRedPoint, false);
    const auto& analytics = VexaAnalyticsService::Instance();
    analytics->TrackActivitySuccess(ActivityName::freeGems, "1", -1);
    analytics->TrackItemGet(static_cast<int>(ShopItemType::PetCoin), petCoinNumFromFree, ActivityName::freeGems);
    PlayAdPetCoinFly(pos, 50.0f);
}

void PetManager::TryCollectAd(engine::Vector3 pos) {
    // Captures the position by value and fetches the manager through Instance(), so the answer can
    // still run after this method has returned.
    auto answer = [pos](std::shared_ptr<VexaModelBase> data) {
        const auto ad = std::dynamic_pointer_cast<VexaAdData>(data);
        // The cast gives null for null data as well, so a missing answer ends in the same dialog
        // as a failed ad. Neither uses up a claim.
        if (!ad || ad->mStatus != CallBackStatus::CALL_SUCCESS) {
            const auto& localization = VexaGameEntryBase::Localization();
            UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog,
                                    localization ? localization->GetString("VideoFail") : std::string("VideoFail"));
            return;
        }
        const auto& pets = Instance();
        PlayerStateHooks::Instance()->ReportTaskProgress(TaskType::RewardAdViews, 1);
        pets->AddPetCoin(petCoinNumFromAd);
        pets->AddAdPetCoinTimeThisDay();
        pets->Push(Notification::EventId_Setting, Notification::RefreshShopPetAdbtn);
        const auto& analytics = VexaAnalyticsService::Instance();
        analytics->TrackActivitySuccess(ActivityName::freeGems, "2", -1);
        analytics->TrackItemGet(static_cast<int>(ShopItemType::PetCoin), petCoinNumFromAd, ActivityName::freeGems);
        pets->PlayAdPetCoinFly(pos, 100.0f);
    };
    // Without an ad function the null answer shows the failure dialog instead of leaving the tap
    // without a response.
    if (ShowRewardAd)
        ShowRewardAd(AdPetCoinPlaceId, answer);
    else
        answer(nullptr);
}

void PetManager::PlayAdPetCoinFly(engine::Vector3 pos, float randomRange) {
    // The coins are already in the balance here; this action only tells the display to catch up
    // during the flight.
    auto midway = [] { Instance()->Push(Notification::EventId_ShowGoldEffect, Notification::RefreshPetCoinAni); };
    Push(Notification::EventId_ReceiveAward, Notification::PlayFlyAniBoom,
         std::make_shared<RewardFlyData>(
             ShopItemType::PetCoin, engine::Vector2{pos.x, pos.y}, engine::Vector2{}, std::nullopt, std::nullopt, 10,
             1.0f, 0.1f, randomRange, FlyingTarget::PetCoinIcon, ItemIconType::None, RewardFlyData::Action{}, midway));
}
