#include "game/garden/DiggingManager.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"

#include <algorithm>

namespace {

// A grid the rules can play: both cell lists of Size² entries and every treasure inside them.
bool IsPlayable(const DigGridData& grid) {
    const int cells = grid.Size * grid.Size;
    if (grid.Size <= 0 || grid.Grid.Count() != cells || grid.GridUnlockData.Count() != cells ||
        grid.Rewards.Count() == 0)
        return false;
    for (const auto& [id, item] : grid.Rewards) {
        if (item.Covering.Count() == 0)
            return false;
        for (const auto& cell : item.Covering)
            if (!grid.Contains(cell.x, cell.y))
                return false;
    }
    return true;
}

} // namespace

const DiggingManager::DigSaveData& DiggingManager::Data() {
    return Record();
}

DiggingManager::DigSaveData& DiggingManager::Record() {
    if (!m_Data) {
        m_Data = Load();
        SaveData();
    }
    return *m_Data;
}

// The stored record over the defaults of a new one (a missing field keeps its default); a new record, with the
// round starting now, when none is stored or the stored one does not read (kept aside).
DiggingManager::DigSaveData DiggingManager::Load() {
    DigSaveData record;
    record.ThisRoundStartTime = GetNowTimeStamp();
    if (const auto& settings = VexaGameEntryBase::Setting()) {
        const DigSaveData fresh = record;
        const auto stored = VexaSettingRecord::TryRead<DigSaveData>(VexaTextStore::Of(*settings), SaveKey,
                                                                    [&](const std::string& text) {
                                                                        DigSaveData read = fresh;
                                                                        engine::json::FromJsonOverwrite(text, read);
                                                                        return read;
                                                                    });
        if (stored)
            record = *stored;
    }
    Normalise(record);
    return record;
}

// A record read from the store holds what the rules rely on: a level of 1 to 5, five boxes, no negative count
// and a playable grid of its level (made again, logged, when it is missing or broken).
void DiggingManager::Normalise(DigSaveData& record) {
    const auto fault = [](const std::string& what) { VexaDebug::Error("DigSaveData: " + what); };
    if (record.CurLevel < 1 || record.CurLevel > MaxLevel) {
        fault("level " + std::to_string(record.CurLevel) + " is outside 1 to 5; it is clamped");
        record.CurLevel = std::clamp(record.CurLevel, 1, MaxLevel);
    }
    if (record.BoxesCollectState.size() != static_cast<std::size_t>(MaxLevel)) {
        fault("holds " + std::to_string(record.BoxesCollectState.size()) + " boxes; it keeps five");
        record.BoxesCollectState.resize(MaxLevel, TaskState::InProgress);
    }
    for (auto& box : record.BoxesCollectState) {
        if (box != TaskState::InProgress && box != TaskState::Completed && box != TaskState::Collected) {
            fault("a box state " + std::to_string(static_cast<int>(box)) + " reads as not earned");
            box = TaskState::InProgress;
        }
    }
    record.ShovelCount = std::max(record.ShovelCount, 0);
    record.ForcePopupLevel = std::clamp(record.ForcePopupLevel, 0, record.CurLevel);
    if (record.CurDigGridData && !IsPlayable(*record.CurDigGridData)) {
        fault("the grid of level " + std::to_string(record.CurLevel) + " is broken; a new one is made");
        record.CurDigGridData.reset();
    }
    if (!record.CurDigGridData) {
        record.CurDigGridData = CreateGridLevel(record.CurLevel);
        return;
    }
    auto& grid = *record.CurDigGridData;
    grid.RewardCollectedCount = static_cast<int>(std::count_if(
        grid.Rewards.begin(), grid.Rewards.end(), [](const auto& entry) { return entry.second.HaveCollected; }));
}

void DiggingManager::SaveData() {
    if (WriteRecord()) {
        Flush();
        VexaDebug::Log("挖宝数据已保存", VexaDebug::blackTheme, "");
    }
}

bool DiggingManager::WriteRecord() {
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings || !m_Data) {
        VexaDebug::LogWarning0("DigSaveData can not be written before the settings store is bound");
        return false;
    }
    settings->SetObject(SaveKey, *m_Data);
    return true;
}

void DiggingManager::Flush() {
    if (const auto& settings = VexaGameEntryBase::Setting(); settings && !settings->Save())
        VexaDebug::Error("DigSaveData: the settings store reported a failure; the record is written again with the "
                         "next save");
}
