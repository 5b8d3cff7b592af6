/*
 * Holds the player's profile in memory and mirrors it to the settings store under one key. Readers
 * and setters reach the record through _PlayerInfoData, which loads it on first use once the store
 * is bound and gives it a default name if it needs one. Setters change the record in place and
 * then call SavePlayerInfoData. m_FromStore separates a record tied to the store from a temporary
 * one made before the store was bound, which is not written.
 */
#include "game/content/PlayerInfoManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Unicode.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/content/NameManager.h"
#include "game/tables/VexaGameTables.h"

#include <exception>
#include <utility>

namespace {

// A name the player chose is left alone. Otherwise a blank name or the bare prefix "Player" is
// replaced, while "Player" with a suffix is kept.
bool NeedsDefaultName(const PlayerInfoData& data) {
    if (data.IsNameCustomized)
        return false;
    const std::string name = engine::Unicode::TrimWhiteSpace(data.PlayerName);
    return name.empty() || data.PlayerName == NameManager::PlayerNamePrefix;
}

} // namespace

PlayerInfoData& PlayerInfoManager::_PlayerInfoData() {
    // Both conditions are needed: a record that merely stands in must not stop the stored one from
    // being loaded, and replacing it, once the store is bound.
    if (playerInfoData && m_FromStore)
        return *playerInfoData;
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings) {
        if (!playerInfoData) {
            VexaDebug::LogWarning0(std::string("Saved record '") + PlayerInfoDataKey +
                                   "' is read before the settings store is bound; a new record stands in and is "
                                   "not saved.");
            playerInfoData.emplace();
            playerInfoData->PlayerName = NameManager::GenerateDefaultPlayerName();
        }
        return *playerInfoData;
    }
    playerInfoData = VexaSettingRecord::GetObject<PlayerInfoData>(*settings, PlayerInfoDataKey, PlayerInfoData{});
    // Must be set before SavePlayerInfoData, which calls back into this method. With the flag
    // still false, that call would load and save again without end.
    m_FromStore = true;
    if (NeedsDefaultName(*playerInfoData))
        playerInfoData->PlayerName = NameManager::GenerateDefaultPlayerName();
    // Writes the generated name at once, so that the next start reads the same name instead of
    // drawing another.
    SavePlayerInfoData();
    return *playerInfoData;
}

void PlayerInfoManager::Set_PlayerInfoData(std::optional<PlayerInfoData> value) {
    playerInfoData = value ? std::move(*value) : PlayerInfoData{};
    // With a store bound, the flag marks the new value as current, so the save below writes it
    // rather than loading the old record over it. Without a store the value stands in and gives
    // way to the stored record later.
    m_FromStore = VexaGameEntryBase::Setting() != nullptr;
    SavePlayerInfoData();
}

void PlayerInfoManager::SavePlayerInfoData() {
    const PlayerInfoData& data = _PlayerInfoData();
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings || !m_FromStore)
        return;
    std::string failure;
    try {
        settings->SetObject(PlayerInfoDataKey, data);
        // A false return and an exception end in the same message, and neither reaches the caller.
        if (!settings->Save())
            failure = "the store reported a failure";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty())
        VexaDebug::Error(std::string("Saving '") + PlayerInfoDataKey + "' failed (" + failure +
                         "); the profile stays in memory and is written again with the next change.");
}

void PlayerInfoManager::InitData() {
    VexaInstance::InitData();
    // Called for its effect: the record is loaded, and named if necessary, before anyone asks for
    // it.
    _PlayerInfoData();
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto avatars = tables ? tables->GetDataTable<VexaAvatarIconInfo>() : nullptr;
    // Taken once, so the avatar table has to be loaded before InitData; otherwise the count is 0.
    m_AvatarIconInfoCount = avatars ? avatars->Count() : 0;
}

std::shared_ptr<VexaAvatarIconInfo> PlayerInfoManager::GetAvatarIconInfo(int avatarId) {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto avatars = tables ? tables->GetDataTable<VexaAvatarIconInfo>() : nullptr;
    // Avatar ids start at 0 and row ids at 1: avatar 0 is row 1. Negative ids give null.
    return avatars && avatarId >= 0 ? avatars->GetDataRow(avatarId + 1) : nullptr;
}

int PlayerInfoManager::GetAvatarId() {
    return _PlayerInfoData().AvatarId;
}

void PlayerInfoManager::SetAvatarId(int avatarId) {
    PlayerInfoData& data = _PlayerInfoData();
    // Choosing the same avatar again causes no write to the store.
    if (data.AvatarId == avatarId)
        return;
    data.AvatarId = avatarId;
    SavePlayerInfoData();
}

const std::string& PlayerInfoManager::GetPlayerName() {
    return _PlayerInfoData().PlayerName;
}

bool PlayerInfoManager::TrySetPlayerName(const std::string& playerName) {
    if (!NameManager::Instance()->IsNameValid(playerName)) {
        const auto& localization = VexaGameEntryBase::Localization();
        UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog,
                                localization ? localization->GetString(ReenterValidNameKey)
                                             : std::string(ReenterValidNameKey));
        return false;
    }
    // The limits were checked on the trimmed name, so that form is stored: " Ann " becomes "Ann".
    std::string name = engine::Unicode::TrimWhiteSpace(playerName);
    PlayerInfoData& data = _PlayerInfoData();
    // Confirming the present name succeeds without a write and does not mark a generated name as
    // customised.
    if (name == data.PlayerName)
        return true;
    data.PlayerName = std::move(name);
    data.IsNameCustomized = true;
    SavePlayerInfoData();
    return true;
}

bool PlayerInfoManager::IsNameCustomized() {
    return _PlayerInfoData().IsNameCustomized;
}

const PlayerInfoData& PlayerInfoManager::GetPlayerInfoData() {
    return _PlayerInfoData();
}

void PlayerInfoManager::ResetPlayerInfo() {
    PlayerInfoData data;
    // The name is drawn here because Set_PlayerInfoData stores the record as given and does not
    // fill in a missing name.
    data.PlayerName = NameManager::GenerateDefaultPlayerName();
    Set_PlayerInfoData(std::move(data));
}
