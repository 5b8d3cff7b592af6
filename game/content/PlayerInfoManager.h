#pragma once

#include "framework/core/VexaInstance.h"
#include "game/state/PlayerInfoData.h"

#include <memory>
#include <optional>
#include <string>

// The player's profile: avatar, display name and whether the player chose the name. Loaded once from the
// settings store and kept; every change is written back at once. A player who never chose a name keeps one
// generated default name across runs.
class VexaAvatarIconInfo;

class PlayerInfoManager : public VexaInstance<PlayerInfoManager> {
public:
    static constexpr const char* PlayerInfoDataKey = "PlayerInfoDataKey";
    static constexpr const char* ReenterValidNameKey = "ReenterValidName";

    // The profile. The first read takes the stored record (a new one when none is stored or it cannot be read),
    // gives a name that is not customised and is blank or "Player" a generated default name, and saves it.
    PlayerInfoData& _PlayerInfoData();
    // Stores the record, or a new default record when given none, and saves.
    void Set_PlayerInfoData(std::optional<PlayerInfoData> value);
    // Writes the record under PlayerInfoDataKey and saves the settings store.
    void SavePlayerInfoData();

    // Runs at creation and at every remote-configuration apply: loads the profile the first time and counts the
    // avatar rows every time.
    void InitData() override;

    int GetAvatarId();
    // Stores and saves only a different value.
    void SetAvatarId(int avatarId);
    const std::string& GetPlayerName();
    // An invalid name (NameManager::IsNameValid) opens the message dialog with "ReenterValidName" and answers false,
    // changing nothing. Otherwise the trimmed name is stored as the player's own, unless it is the stored name
    // already, and the answer is true.
    bool TrySetPlayerName(const std::string& playerName);
    bool IsNameCustomized();
    const PlayerInfoData& GetPlayerInfoData();
    // A new profile: avatar 0, a generated default name, not customised; stored and saved.
    void ResetPlayerInfo();

    // The rows of the avatar table at the last InitData; 0 without the table.
    int AvatarIconInfoCount() const { return m_AvatarIconInfoCount; }
    void SetAvatarIconInfoCount(int value) { m_AvatarIconInfoCount = value; }
    // The avatar table's row of a 0-based avatar id: the row whose Id is avatarId + 1, which every screen that
    // shows an avatar reads; null without the table or that row.
    static std::shared_ptr<VexaAvatarIconInfo> GetAvatarIconInfo(int avatarId);

    std::optional<PlayerInfoData> playerInfoData;

private:
    friend class VexaInstance<PlayerInfoManager>;
    PlayerInfoManager() = default;

    // False while the held record is a stand-in made before the settings store was bound.
    bool m_FromStore = false;
    int m_AvatarIconInfoCount = 0;
};
