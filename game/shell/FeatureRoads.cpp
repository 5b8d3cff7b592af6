/*
 * Fills the function slots of ShopRoad, PetManager and PlayerStateHooks with lambdas that forward
 * to the shop, ad, pet and level managers. Code that holds only a slot thus reaches a manager
 * without including its header. The lambdas look their manager up at each call, so no manager
 * pointer is stored. Registration must come before the first use of a slot.
 */
#include "game/shell/FeatureRoads.h"

#include "game/pets/PetManager.h"
#include "game/shop/AdManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopManager.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/ShopRoad.h"

void RegisterFeatureRoads() {
    auto& road = *ShopRoad::Instance();
    road.ParseRewards = [](const std::vector<std::string>& entries) {
        return ShopManager::Instance()->ConvertShopItemRewardToDataList(entries);
    };
    road.Distribute = [](const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) {
        // The animations go by position: gold, pet coin, star.
        ShopManager::Instance()->DistributeReward(rewards, animations.Gold, animations.PetCoin, animations.Star);
    };
    // The store catalogue of the shop tag.
    road.GetGiftInfo = [](int giftId) -> std::optional<GiftPack> {
        const auto gift = ShopItemManager::Instance()->GetGiftInfo(giftId);
        if (!gift)
            return std::nullopt;
        // Only the rewards and the pay id cross over; an unknown gift id gives nullopt.
        return GiftPack{gift->Rewards, gift->PayId};
    };
    road.Purchase = [](int payId, std::function<void()> onSuccess) {
        // onSuccess moves into the callback, which drops the pay data. It is called unchecked, so
        // it must hold a function.
        return ShopManager::Instance()->RequestPurchase(
            payId, [onSuccess = std::move(onSuccess)](const VexaPayData&) { onSuccess(); });
    };
    road.PurchasePending = [] { return ShopManager::Instance()->IsPurchasePending(); };
    // The pets' rewarded ads go through the ad scheduler, which the pets room cannot include.
    PetManager::Instance()->ShowRewardAd = [](const std::string& placeId, PlatformComponentBase::VexaCallBack answer) {
        AdManager::Instance()->ShowRewardAd(placeId, std::move(answer));
    };
    PlayerStateHooks::Instance()->PetUnlocked = [](int offset) {
        return PetManager::Instance()->CheckIsUnlock(offset);
    };
    PlayerStateHooks::Instance()->LevelMergeCount = [](int level) { return LevelManager::GetLevelMergeCount(level); };
}
