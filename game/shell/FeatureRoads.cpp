#include "game/shell/FeatureRoads.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/puzzle/LevelManager.h"
#include "game/shop/ShopManager.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/ShopRoad.h"
#include "game/tables/VexaGameTables.h"

namespace {

template <class Row> std::optional<GiftPack> GiftRow(int giftId) {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<Row>() : nullptr;
    const auto row = table ? table->GetDataRow(giftId) : nullptr;
    if (!row)
        return std::nullopt;
    return GiftPack{row->Rewards(), row->PayId()};
}

} // namespace

void RegisterFeatureRoads() {
    auto& road = *ShopRoad::Instance();
    road.ParseRewards = [](const std::vector<std::string>& entries) {
        return ShopManager::Instance()->ConvertShopItemRewardToDataList(entries);
    };
    road.Distribute = [](const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) {
        ShopManager::Instance()->DistributeReward(rewards, animations.Gold, animations.PetCoin, animations.Star);
    };
    // The store tables of the shop tag: "B" picks the B variant.
    road.GetGiftInfo = [](int giftId) {
        return RemoteConfigManager::Instance()->GetShopItemTag() == "B" ? GiftRow<VexaGiftInfoB>(giftId)
                                                                        : GiftRow<VexaGiftInfo>(giftId);
    };
    PlayerStateHooks::Instance()->LevelMergeCount = [](int level) { return LevelManager::GetLevelMergeCount(level); };
}
