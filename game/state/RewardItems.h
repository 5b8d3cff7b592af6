#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "game/state/ShopItemType.h"

#include <functional>
#include <optional>
#include <string>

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
    using Distributor = std::function<void(const engine::OrderedMap<int, int>& rewards, const RewardAnimations&)>;

    // A later registration of the same item replaces the earlier one.
    void RegisterGrant(ShopItemType item, Grant grant);
    void RegisterIcon(int itemId, std::function<std::string()> iconPath);

    // Hands num of the item to its owner; false when no feature took the item.
    bool TryGrant(int itemId, int num, const RewardAnimations& animations) const;
    // The one reward grant (the shop's), which features below the shop call to grant a reward map.
    void RegisterDistributor(Distributor distributor) { m_Distributor = std::move(distributor); }
    // Grants every item of the map through the registered grant; unset, each item goes to its feature's grant
    // and an item no feature takes is logged and dropped.
    void Distribute(const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) const;
    // The icon a feature gives the item; nothing when none registered one.
    std::optional<std::string> IconPath(int itemId) const;

private:
    friend class VexaInstance<RewardItems>;
    RewardItems() = default;

    engine::OrderedMap<int, Grant> m_Grants;
    engine::OrderedMap<int, std::function<std::string()>> m_Icons;
    Distributor m_Distributor;
};
