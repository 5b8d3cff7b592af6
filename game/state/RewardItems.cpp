/*
 * Routes rewards to functions that other parts of the game have registered, either whole maps
 * through the reward road or single items by id. Registration has to come before use, because a
 * missing function is reported through the return value or the log and the request is not queued
 * for later.
 */
#include "game/state/RewardItems.h"

#include "framework/core/VexaDebug.h"

#include <utility>

void RewardItems::SetRewardRoad(Parser parse, Distributor distribute) {
    m_Parse = std::move(parse);
    m_Distribute = std::move(distribute);
}

engine::OrderedMap<int, int> RewardItems::ParseRewards(const std::vector<std::string>& entries) const {
    if (m_Parse)
        return m_Parse(entries);
    // An empty list needs no road, so it is not logged.
    if (!entries.empty())
        VexaDebug::Error("RewardItems: no reward road is set; " + std::to_string(entries.size()) +
                         " reward entries are not read");
    return {};
}

bool RewardItems::Distribute(const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) const {
    // An empty map counts as done even without a road.
    if (rewards.Count() == 0)
        return true;
    if (!m_Distribute) {
        VexaDebug::Error("RewardItems: no reward road is set; " + std::to_string(rewards.Count()) +
                         " reward items are not granted");
        return false;
    }
    m_Distribute(rewards, animations);
    return true;
}

void RewardItems::RegisterGrant(ShopItemType item, Grant grant) {
    m_Grants.Set(static_cast<int>(item), std::move(grant));
}

void RewardItems::RegisterIcon(int itemId, std::function<std::string()> iconPath) {
    m_Icons.Set(itemId, std::move(iconPath));
}

bool RewardItems::TryGrant(int itemId, int num, const RewardAnimations& animations) const {
    const auto* grant = m_Grants.Find(itemId);
    // An entry can exist yet hold an empty function, and calling that would throw
    // std::bad_function_call.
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
