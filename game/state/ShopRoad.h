#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaInstance.h"
#include "game/state/RewardItems.h"
#include "game/state/ShopItemType.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// A gift pack of the store tables: what it grants and the product it is sold as.
struct GiftPack {
    std::vector<std::string> Rewards;
    int PayId = 0;
};

// How the rooms beside the shop reach its reward grant and its gift packs; the shell wires these to the shop. Each
// hook has the answer given next to it while unset.
class ShopRoad : public VexaInstance<ShopRoad> {
public:
    // The valid entries of reward texts ("id_count") in order, not summed; invalid ones are logged and left out.
    // Unset: none.
    std::function<std::vector<ItemData>(const std::vector<std::string>& entries)> ParseRewards;
    // Grants item id -> count in order through the shop's reward grant. Unset: nothing is granted.
    std::function<void(const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations)> Distribute;
    // The gift pack of the id in the store tables the shop uses. Unset: none.
    std::function<std::optional<GiftPack>(int giftId)> GetGiftInfo;
    // Buys the pay id through the shop's purchase road, which reports the purchase and shows its messages;
    // onSuccess runs after the paid answer. False when refused (one purchase waits at a time). Unset: refused.
    std::function<bool(int payId, std::function<void()> onSuccess)> Purchase;
    // A purchase waits for its answer. Unset: false.
    std::function<bool()> PurchasePending;

    std::vector<ItemData> Parse(const std::vector<std::string>& entries) const {
        return ParseRewards ? ParseRewards(entries) : std::vector<ItemData>{};
    }
    // The entries parsed and summed by item id; empty, logged, when a sum leaves the int range.
    engine::OrderedMap<int, int> ParseSum(const std::vector<std::string>& entries) const {
        if (auto sums = Sum(Parse(entries)))
            return *std::move(sums);
        VexaDebug::Error("ShopRoad: the reward counts of " + std::to_string(entries.size()) +
                         " entries overflow; none is granted");
        return {};
    }
    bool CanDistribute() const { return static_cast<bool>(Distribute); }
    // False, granting nothing, while the grant is not wired.
    bool TryDistribute(const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) const {
        if (!Distribute)
            return false;
        Distribute(rewards, animations);
        return true;
    }
    std::optional<GiftPack> GiftInfo(int giftId) const { return GetGiftInfo ? GetGiftInfo(giftId) : std::nullopt; }
    bool TryPurchase(int payId, std::function<void()> onSuccess) const {
        return Purchase && Purchase(payId, std::move(onSuccess));
    }
    bool IsPurchasePending() const { return PurchasePending && PurchasePending(); }

    // Item id -> summed count in the order ids first appear; none when a sum leaves the int range.
    static std::optional<engine::OrderedMap<int, int>> Sum(const std::vector<ItemData>& items) {
        engine::OrderedMap<int, int> sums;
        for (const ItemData& item : items) {
            const int id = static_cast<int>(item.Type);
            const int* sum = sums.Find(id);
            const long long total = static_cast<long long>(sum ? *sum : 0) + item.Num;
            if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min())
                return std::nullopt;
            sums[id] = static_cast<int>(total);
        }
        return sums;
    }

private:
    friend class VexaInstance<ShopRoad>;
    ShopRoad() = default;
};
