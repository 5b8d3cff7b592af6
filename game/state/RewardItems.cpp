#include "game/state/RewardItems.h"

#include "framework/core/VexaDebug.h"

#include <string>
#include <utility>

void RewardItems::RegisterGrant(ShopItemType item, Grant grant) {
    m_Grants.Set(static_cast<int>(item), std::move(grant));
}

void RewardItems::RegisterIcon(int itemId, std::function<std::string()> iconPath) {
    m_Icons.Set(itemId, std::move(iconPath));
}

bool RewardItems::TryGrant(int itemId, int num, const RewardAnimations& animations) const {
    const auto* grant = m_Grants.Find(itemId);
    if (!grant || !*grant)
        return false;
    (*grant)(num, animations);
    return true;
}

std::optional<std::string> RewardItems::IconPath(int itemId) const {
    const auto* icon = m_Icons.Find(itemId);
    if (!icon || !*icon)
        return std::nullopt;
    return (*icon)();
}

void RewardItems::Distribute(const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) const {
    if (m_Distributor) {
        m_Distributor(rewards, animations);
        return;
    }
    for (const auto& [id, num] : rewards) {
        if (!TryGrant(id, num, animations))
            VexaDebug::Error("RewardItems: item " + std::to_string(id) + " x" + std::to_string(num) +
                             " has no grant; it is dropped");
    }
}
