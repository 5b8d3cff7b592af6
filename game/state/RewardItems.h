#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "game/state/ShopItemType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Which reward animations a grant asks for.
struct RewardAnimations {
    bool Gold = false;
    bool PetCoin = false;
    bool Star = false;
};

// The items that features above the shared state grant and picture: each feature registers the items it owns when
// its manager is made, so the reward grant hands an item on without knowing the feature.
class RewardItems : public VexaInstance<RewardItems> {
public:
    using Grant = std::function<void(int num, const RewardAnimations& animations)>;
    // The shop's reward road: reward entries ("id_count") to item id -> summed count, and the grant of such a map.
    using Parser = std::function<engine::OrderedMap<int, int>(const std::vector<std::string>& entries)>;
    using Distributor = std::function<void(const engine::OrderedMap<int, int>& rewards, const RewardAnimations&)>;

    // A later registration of the same item replaces the earlier one.
    void RegisterGrant(ShopItemType item, Grant grant);
    void RegisterIcon(int itemId, std::function<std::string()> iconPath);

    // Set by the shop when the game binds; a later call replaces the earlier road.
    void SetRewardRoad(Parser parse, Distributor distribute);
    // The entries parsed by the road; without a road nothing parses (logged) and the result is empty.
    engine::OrderedMap<int, int> ParseRewards(const std::vector<std::string>& entries) const;
    // Grants the map through the road in its order; false, granting nothing (logged), without a road.
    bool Distribute(const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) const;

    // Hands num of the item to its owner; false when no feature took the item.
    bool TryGrant(int itemId, int num, const RewardAnimations& animations) const;
    // The icon a feature gives the item; nothing when none registered one.
    std::optional<std::string> IconPath(int itemId) const;

private:
    friend class VexaInstance<RewardItems>;
    RewardItems() = default;

    Parser m_Parse;
    Distributor m_Distribute;
    engine::OrderedMap<int, Grant> m_Grants;
    engine::OrderedMap<int, std::function<std::string()>> m_Icons;
};
