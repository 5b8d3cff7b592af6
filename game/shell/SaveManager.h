#pragma once

#include "framework/core/VexaInstance.h"
#include "game/shell/PlayerData.h"

#include <optional>

// Owns the player's core records and saves them in the settings store.
class SaveManager : public VexaInstance<SaveManager> {
public:
    static constexpr const char* PlayerDataKey = "PlayerData";

    // The player record, read from the settings store on first use and kept. While NoAdTemp is not -1 every
    // read sets NoAd to (NoAdTemp == 1).
    PlayerData& _PlayerData();

    // Answers the framework's questions about the player record (level, gold, the remove-ads flag).
    static void RegisterGameProvider();

    // Sets NoAd of the player record and saves the record at once.
    void SetNoAd(bool value);

    // 1 once the native side reported an owned remove-ads purchase; -1 until then. Never saved by itself.
    int NoAdTemp = -1;

private:
    friend class VexaInstance<SaveManager>;
    SaveManager() = default;

    void SavePlayerData();

    std::optional<PlayerData> m_PlayerData;
};
