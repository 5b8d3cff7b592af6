#include "game/state/PlayerData.h"

#include "game/state/RemoteConfigManager.h"

namespace {

// The initial quantity of the first remote prop entry with the id; 1 without one.
int InitialQuantity(const RemoteConfigManager& config, int propId) {
    if (const auto& control = config.GetItemControl()) {
        for (const auto& prop : control->props) {
            if (prop.propId == propId)
                return prop.initialQuantity;
        }
    }
    return 1;
}

} // namespace

PlayerData::PlayerData() {
    const auto& config = *RemoteConfigManager::Instance();
    Gold = config.GetInitialGold();
    WordPropCount = InitialQuantity(config, 2002);
    GroupPropCount = InitialQuantity(config, 2001);
}
