#include "game/state/SaveManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/VexaGameProvider.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <exception>

namespace {

// Indexed by the numeric value of Slot, so the order has to follow the enum: a swapped pair would
// write one record under the other's key.
const char* const kSlotKeys[] = {
    SaveManager::playerDataKey, SaveManager::levelDataKey,     SaveManager::decorateDataKey,
    SaveManager::gardenDataKey, SaveManager::dailyTaskDataKey,
};

int CurrentFlowerMaxCount() {
    const auto& count = PlayerStateHooks::Instance()->CurrentFlowerMaxCount;
    // Without a hook the count is 0, which makes SetEquipedFlowers turn down every index.
    return count ? count() : 0;
}

} // namespace

// ---- Loading and saving ----

template <class T, class MakeDefault> T& SaveManager::Load(Held<T>& held, const char* key, MakeDefault&& makeDefault) {
    if (held.Value && held.FromStore)
        return *held.Value;
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings) {
        if (!held.Value) {
            VexaDebug::LogWarning0(std::string("Saved record '") + key +
                                   "' is read before the settings store is bound; a new record stands in and is "
                                   "not saved.");
            held.Value = makeDefault();
        }
        return *held.Value;
    }
    // A stand-in made before the store was bound is dropped with whatever was changed on it.
    held.Value = VexaSettingRecord::GetObject<T>(*settings, key, makeDefault());
    held.FromStore = true;
    return *held.Value;
}

void SaveManager::WriteSlot(Slot slot) {
    // Dereferenced without a check, as Flush has already made sure the store is bound.
    auto& settings = *VexaGameEntryBase::Setting();
    const char* key = kSlotKeys[static_cast<int>(slot)];
    auto write = [&](const auto& held) {
        if (held.Value && held.FromStore)
            settings.SetObject(key, *held.Value);
    };
    switch (slot) {
    case Slot::Player:
        write(m_PlayerData);
        break;
    case Slot::Level:
        if (m_LevelData) {
            settings.SetObject(key, *m_LevelData);
            m_LevelDataUnreadable = false;
        }
        break;
    case Slot::Decorate:
        write(m_DecorateData);
        break;
    case Slot::Garden:
        write(m_GardenData);
        break;
    case Slot::DailyTask:
        write(m_DailyTaskData);
        break;
    case Slot::Count:
        break;
    }
}

void SaveManager::Save(Slot slot) {
    // Marked before the hold is checked, so that the end of the hold, or a later flush after a
    // failure, still finds the slot.
    m_Pending[static_cast<int>(slot)] = true;
    if (m_Holds == 0)
        Flush(kSlotKeys[static_cast<int>(slot)]);
}

// The argument serves the log messages only; every pending slot is written, whichever record asked
// for the flush.
void SaveManager::Flush(const char* what) {
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings) {
        VexaDebug::LogWarning0(std::string("Saved record '") + what +
                               "' can not be written before the settings store is bound; it is written with the "
                               "next save.");
        return;
    }
    std::string failure;
    try {
        for (int i = 0; i < static_cast<int>(Slot::Count); ++i) {
            if (m_Pending[i])
                WriteSlot(static_cast<Slot>(i));
        }
        // Called even when no slot is pending, which is what FlushStore relies on.
        if (!settings->Save())
            failure = "the store reported a failure";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        VexaDebug::Error(std::string("Saving '") + what + "' failed (" + failure +
                         "); the records stay in memory and are written again with the next save.");
        return;
    }
    // Reached only after the store has saved. Clearing the marks earlier would lose track of the
    // unwritten records when a write fails.
    std::fill(std::begin(m_Pending), std::end(m_Pending), false);
    m_StorePending = false;
}

void SaveManager::FlushStore(const char* what) {
    // Remembers the request during a hold, when no slot mark may be set to trigger the flush at
    // its end.
    m_StorePending = true;
    if (m_Holds == 0)
        Flush(what);
}

SaveManager::SaveHold::SaveHold(SaveManager& owner) : m_Owner(owner) {
    ++m_Owner.m_Holds;
}

SaveManager::SaveHold::~SaveHold() {
    // Holds nest: with two open, the inner destructor brings the count from 2 to 1 and returns,
    // and the outer one reaches 0 and flushes.
    if (--m_Owner.m_Holds > 0)
        return;
    // Flush catches the std::exceptions of the writes, which matters here because one leaving a
    // destructor would end the program.
    if (m_Owner.m_StorePending ||
        std::any_of(std::begin(m_Owner.m_Pending), std::end(m_Owner.m_Pending), [](bool pending) { return pending; }))
        m_Owner.Flush("held records");
}

// ---- Records ----

PlayerData& SaveManager::_PlayerData() {
    PlayerData& data = Load(m_PlayerData, playerDataKey, [] { return PlayerData(); });
    // -1 means no override; 1 sets NoAd to true and any other value to false. It is applied on
    // each access, so a NoAd value written straight to the record does not last while an override
    // stands.
    if (NoAdTemp != -1)
        data.NoAd = NoAdTemp == 1;
    return data;
}

void SaveManager::SavePlayerData() {
    // Loads the record if needed and applies the NoAd override, so that both are in place before
    // the slot is written.
    _PlayerData();
    Save(Slot::Player);
}

// May return null: no store, no stored level, or a text that can not be read. The flag for the
// last case stops each call from parsing and logging the same text again.
std::shared_ptr<LevelData> SaveManager::LevelData() {
    if (m_LevelData || m_LevelDataUnreadable)
        return m_LevelData;
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings || !settings->HasSetting(levelDataKey))
        return nullptr;
    auto read = VexaSettingRecord::TryRead<::LevelData>(
        VexaTextStore::Of(*settings), levelDataKey,
        [](const std::string& text) { return engine::json::FromJson<::LevelData>(text); });
    if (!read) {
        // Kept aside and logged once; the next save of a level puts a good record in its place.
        m_LevelDataUnreadable = true;
        return nullptr;
    }
    m_LevelData = std::make_shared<::LevelData>(std::move(*read));
    return m_LevelData;
}

void SaveManager::SetLevelData(std::shared_ptr<::LevelData> value) {
    // Changes memory only; nothing is written until the level slot is saved. After a null, the
    // next LevelData call reads the store again unless the text was marked unreadable.
    m_LevelData = std::move(value);
}

void SaveManager::SaveLevelData(::LevelData live) {
    const auto record = LevelData();
    if (record && record->Level == live.Level) {
        // Everything of the live level is taken again; the stored-only list stays.
        live.CanCollectGoldWords = std::move(record->CanCollectGoldWords);
        *record = std::move(live);
    } else {
        live.CanCollectGoldWords.clear();
        m_LevelData = std::make_shared<::LevelData>(std::move(live));
    }
    Save(Slot::Level);
}

void SaveManager::ClearLevelData() {
    const auto record = LevelData();
    if (!record)
        return;
    // Clears the shared object in place, so whoever holds the pointer sees the cleared level too.
    record->Clear();
    Save(Slot::Level);
}

void SaveManager::KeepLevelDataAside(const std::string& reason) {
    // Takes the raw text from the store, not the record in memory, and does so before
    // ClearLevelData can overwrite it.
    if (const auto& settings = VexaGameEntryBase::Setting(); settings && settings->HasSetting(levelDataKey))
        VexaSettingRecord::KeepAside(VexaTextStore::Of(*settings), levelDataKey, settings->GetString(levelDataKey),
                                     reason);
    ClearLevelData();
}

DecorateData& SaveManager::_DecorateData() {
    return Load(m_DecorateData, decorateDataKey, [] { return DecorateData(); });
}

void SaveManager::Set_DecorateData(DecorateData value) {
    m_DecorateData.Value = std::move(value);
    // With the store bound, the new value counts as loaded; otherwise the Load inside
    // SaveDecorateData would replace it with the stored record.
    m_DecorateData.FromStore = VexaGameEntryBase::Setting() != nullptr;
    SaveDecorateData();
}

void SaveManager::SaveDecorateData() {
    _DecorateData();
    Save(Slot::Decorate);
}

GardenData& SaveManager::_gardenData() {
    // Has to be worked out before Load, which sets FromStore.
    const bool fresh = !(m_GardenData.Value && m_GardenData.FromStore);
    GardenData& data = Load(m_GardenData, gardenDataKey, [] { return GardenData(); });
    if (fresh)
        MigrateGarden();
    return data;
}

void SaveManager::Set_gardenData(GardenData value) {
    m_GardenData.Value = std::move(value);
    // A value set while the store is bound counts as loaded, so _gardenData does not run
    // MigrateGarden on it.
    m_GardenData.FromStore = VexaGameEntryBase::Setting() != nullptr;
    SaveGardenData();
}

void SaveManager::SaveGardenData() {
    _gardenData();
    Save(Slot::Garden);
}

DailyTaskData& SaveManager::_DailyTaskData() {
    return Load(m_DailyTaskData, dailyTaskDataKey, [] { return DailyTaskData(); });
}

void SaveManager::Set_DailyTaskData(DailyTaskData value) {
    m_DailyTaskData.Value = std::move(value);
    m_DailyTaskData.FromStore = VexaGameEntryBase::Setting() != nullptr;
    SaveDailyTaskData();
}

void SaveManager::SaveDailyTaskData() {
    _DailyTaskData();
    Save(Slot::DailyTask);
}

void SaveManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    // The lambdas look up the instance on each call and capture nothing, so they report the
    // current record.
    entries.Level = [] { return Instance()->_PlayerData().Level; };
    entries.Gold = [] { return Instance()->_PlayerData().Gold; };
    // Sets only the override; the record picks it up at the next _PlayerData call and the store at
    // the next player save.
    entries.MarkNoAdsOwned = [] { Instance()->NoAdTemp = 1; };
    entries.GrantNoAds = [] { Instance()->SetNoAd(true); };
}

// ---- The player record ----

std::string SaveManager::ABTestType() const {
    return RemoteConfigManager::Instance()->GetABTestTag();
}

// ---- Decoration ----

void SaveManager::SetCurBackground(int value) {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaBackgroundInfo>() : nullptr;
    const int rowCount = table ? table->Count() : 0;
    auto& data = _DecorateData();
    // Valid values are row positions: with 5 rows, 0 to 4 pass. Without a table the count is 0 and
    // every value is refused. An unchanged value returns early to spare a store write.
    if (value < 0 || value >= rowCount || value == data.CurBackground)
        return;
    data.CurBackground = value;
    SaveDecorateData();
}

// ---- Daily tasks ----

void SaveManager::ResetDailyTaskData() {
    auto& data = _DailyTaskData();
    data.CurrentProgress = 0;
    // Goes back to 1, unlike the progress counters, which restart at 0.
    data.CurRewardId = 1;
    data.ActiveTimeStamp = DateTimeToTimestamp(engine::Clock::Now());
    data.LastProgress = 0;
    data.HaveCollectToday = false;
    SaveDailyTaskData();
}

// Gives milliseconds since the Unix epoch in UTC, dropping any smaller part. For example, 02:00
// local time on 1 January 1970 in a zone two hours ahead of UTC becomes 0.
std::int64_t SaveManager::DateTimeToTimestamp(engine::DateTime dateTime) {
    const engine::DateTime utc = dateTime.Kind() == engine::DateTimeKind::Utc ? dateTime : dateTime.ToUniversalTime();
    return (utc.Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerMillisecond;
}

engine::DateTime SaveManager::TimestampToDateTime(std::int64_t timestamp) {
    // A stored stamp beyond the calendar (a damaged record) is clamped rather than thrown from a getter.
    constexpr std::int64_t perMs = engine::TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t lowest = (engine::DateTime::MinTicks - engine::DateTime::UnixEpochTicks) / perMs;
    constexpr std::int64_t highest = (engine::DateTime::MaxTicks - engine::DateTime::UnixEpochTicks) / perMs;
    if (timestamp < lowest || timestamp > highest) {
        VexaDebug::Error("The time stamp " + std::to_string(timestamp) + " lies beyond the calendar; it is clamped.");
        // Has to happen before the multiplication below, which could otherwise overflow 64 bits.
        // The bounds were divided towards zero, so both lie inside the calendar.
        timestamp = std::clamp(timestamp, lowest, highest);
    }
    return engine::DateTime(engine::DateTime::UnixEpochTicks + timestamp * perMs, engine::DateTimeKind::Utc)
        .ToLocalTime();
}

// ---- Garden ----

void SaveManager::MigrateGarden() {
    // Uses the held value directly: without a store _gardenData would call this method again
    // before the map is filled, and never return.
    auto& garden = *m_GardenData.Value;
    if (!garden.EquipedFlowerDic.empty())
        return;
    if (garden.Scenes.empty())
        garden.Scenes.push_back(garden.EquipedScene);
    // The old flowers go to the first scene in the list. With no scenes and EquipedScene 2, Scenes
    // becomes {2}, the old array is stored under key 2, and each equipped flower gets
    // EquipedSceneId 2.
    const int scene = garden.Scenes.front();
    // The old array may be shorter than a scene's slots: take what it holds, and pad on use.
    garden.EquipedFlowerDic.Clear();
    garden.EquipedFlowerDic.Add(scene, FlowerSlotList(garden.EquipedFlowers));
    for (auto& [id, flower] : garden.Flowers) {
        if (flower.isEquiped)
            flower.EquipedSceneId = scene;
    }
    Save(Slot::Garden);
}

FlowerSlotList& SaveManager::SceneSlots() {
    auto& garden = _gardenData();
    return garden.EquipedFlowerDic[garden.EquipedScene];
}

void SaveManager::SetEquipedFlowers(int index, int value) {
    const int count = CurrentFlowerMaxCount();
    auto& garden = _gardenData();
    // Runs before the index check, so a refused index can still create the scene's list in memory,
    // but saves nothing.
    if (!garden.EquipedFlowerDic.ContainsKey(garden.EquipedScene)) {
        FlowerSlotList slots;
        slots.PadTo(count);
        garden.EquipedFlowerDic.Add(garden.EquipedScene, std::move(slots));
    }
    // With a count of 4, indexes 0 to 3 are accepted.
    if (index < 0 || index >= count)
        return;
    auto& slots = SceneSlots();
    // A list taken over by the migration may be shorter than the count, and the write below needs
    // the slot to exist.
    slots.PadTo(count);
    slots[index] = value;
    SaveGardenData();
}

std::vector<int> SaveManager::EquipedFlowers() {
    auto& slots = SceneSlots();
    // This getter can write: when padding changes the list, the garden is saved. The caller gets a
    // copy, so editing it does not touch the record.
    if (slots.PadTo(CurrentFlowerMaxCount()))
        SaveGardenData();
    return std::vector<int>(slots.begin(), slots.end());
}

void SaveManager::AddGardenScenes(int value) {
    // Going through _gardenData first lets the migration put the equipped scene into an empty list
    // before the new one is appended. A scene already listed is added again.
    _gardenData().Scenes.push_back(value);
    SaveGardenData();
}
