/*
 * Loads the player record on first use, keeps it in memory and writes it back to the settings
 * store. The framework reaches it through the callbacks that RegisterGameProvider installs.
 */
#include "game/shell/SaveManager.h"

#include "engine/appfw/SettingComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/VexaGameProvider.h"

PlayerData& SaveManager::_PlayerData() {
    if (!m_PlayerData)
        m_PlayerData = VexaSettingRecord::GetObject<PlayerData>(PlayerDataKey);
    // Applied on every read and not just at loading, so a value reported after the record was
    // loaded still takes effect.
    if (NoAdTemp != -1)
        m_PlayerData->NoAd = NoAdTemp == 1;
    return *m_PlayerData;
}

void SaveManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    entries.Level = [] { return Instance()->_PlayerData().Level; };
    entries.Gold = [] { return Instance()->_PlayerData().Gold; };
    entries.MarkNoAdsOwned = [] { Instance()->NoAdTemp = 1; };
    entries.GrantNoAds = [] { Instance()->SetNoAd(true); };
}

void SaveManager::SetNoAd(bool value) {
    // _PlayerData fills the optional that SavePlayerData dereferences, so it has to run first.
    _PlayerData().NoAd = value;
    SavePlayerData();
}

void SaveManager::SavePlayerData() {
    if (VexaSettingRecord::SetObject(PlayerDataKey, *m_PlayerData))
        VexaGameEntryBase::Setting()->Save();
}
