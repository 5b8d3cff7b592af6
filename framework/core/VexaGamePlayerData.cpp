/*
 * Funnels the pause and quit hooks into one save pass, which goes through the records first and
 * the settings store last.
 */
#include "framework/core/VexaGamePlayerData.h"

#include "engine/appfw/SettingComponent.h"
#include "framework/core/DataManager.h"
#include "framework/core/VexaGameEntryBase.h"

void VexaGamePlayerData::SavePlayerData() {
    // A copy: a record's save may register or drop records.
    const auto records = DataManager::Instance().datas();
    for (const auto& record : records)
        if (record)
            record->Save();
    if (const auto& setting = VexaGameEntryBase::Setting())
        setting->Save();
}

void VexaGamePlayerData::OnApplicationPause(bool paused) {
    // Coming back from a pause passes false and saves nothing.
    if (paused)
        SavePlayerData();
}

void VexaGamePlayerData::OnApplicationQuit() {
    SavePlayerData();
}
