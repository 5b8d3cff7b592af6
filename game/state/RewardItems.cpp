#include "game/state/RewardItems.h"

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
