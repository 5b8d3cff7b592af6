#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/ActivityName.h"
#include "game/state/DailyTaskData.h"
#include "game/state/DecorateData.h"
#include "game/state/GardenData.h"
#include "game/state/LevelData.h"
#include "game/state/PlayerData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Owns the player's core records and keeps them in the settings store as JSON objects under fixed keys. Each
// record is read on first use and held for the run; every change writes the whole record under its key and saves
// the settings store at once. Main thread only.
//
// Stored data never stops the game and is never lost: a record that does not read is kept aside by the settings
// record reader and a new one is used; a record read while the settings slot is not bound is a stand-in that is
// neither held nor written, so it can never replace what the store holds. A save that fails is logged and the
// record is written again with the next save of any record.
class SaveManager : public VexaInstance<SaveManager> {
public:
    static constexpr const char* playerDataKey = "PlayerData";
    static constexpr const char* levelDataKey = "LevelDataKey";
    static constexpr const char* decorateDataKey = "DecorateDataKey";
    static constexpr const char* dailyTaskDataKey = "DailyTaskDataKey";
    static constexpr const char* gardenDataKey = "gardenDataKey";
    // Declared only; nothing is stored under it.
    static constexpr const char* lastPeripheralDataKey = "LastPeripheralDataKey";
    // The name existing callers use.
    static constexpr const char* PlayerDataKey = playerDataKey;

    // ---- Records ----

    // The player record. While NoAdTemp is not -1 every read sets NoAd to (NoAdTemp == 1).
    PlayerData& _PlayerData();
    void SavePlayerData();

    // The level in progress; null while none is stored (each get then asks the store again).
    std::shared_ptr<::LevelData> LevelData();
    // Replaces the record in memory without saving.
    void SetLevelData(std::shared_ptr<::LevelData> value);
    // Refreshes the level record from the live level the puzzle hands over (or builds one for a new level) and
    // saves it.
    void SaveLevelData(::LevelData live);
    // Empties the level record (LevelData::Clear) and saves it; nothing without a record.
    void ClearLevelData();
    // A stored level record that reads but cannot be resumed: its text is kept aside (logged with the reason) and
    // the record emptied, so the level starts fresh.
    void KeepLevelDataAside(const std::string& reason);

    DecorateData& _DecorateData();
    void Set_DecorateData(DecorateData value);
    void SaveDecorateData();

    // The garden record; its first read moves a record of the old slot array into the per-scene slot lists.
    GardenData& _gardenData();
    void Set_gardenData(GardenData value);
    void SaveGardenData();

    DailyTaskData& _DailyTaskData();
    void Set_DailyTaskData(DailyTaskData value);
    void SaveDailyTaskData();

    // Answers the framework's questions about the player record (level, gold, the remove-ads flag).
    static void RegisterGameProvider();

    // ---- The player record ----

    int Level();
    // A value below 1 is stored as 1; reports the stored level as the analytics property "level_id".
    void SetLevel(int value);
    std::int64_t Gold();
    // Stores the new total. A positive total plays the gold sound and feeds the seven-day gold counter with what
    // was gained (nothing for a spend); any total reports "haveCoin" and pushes 11000 "RefreshGroup" and
    // "RefreshWord".
    void SetGold(std::int64_t value);
    bool NoAd();
    void SetNoAd(bool value);
    int UserTag();
    void SetUserTag(int value);
    int PackageVersion();
    void SetPackageVersion(int value);
    int WordPropCount();
    void SetWordPropCount(int value);
    int GroupPropCount();
    void SetGroupPropCount(int value);
    int SuperHintCollectProgress();
    void SetSuperHintCollectProgress(int value);
    int SuperHintActiveTime();
    // Writes only a changed value.
    void SetSuperHintActiveTime(int value);
    bool IsFirstAutoHint();
    // Writes only a changed value.
    void SetIsFirstAutoHint(bool value);
    int Integral();
    void SetIntegral(int value);
    // The remote A/B test tag.
    std::string ABTestType() const;

    // ---- Decoration ----

    int CurBackground();
    // Ignored unless 0 <= value < the "BackgroundInfo" row count and different from the current value.
    void SetCurBackground(int value);

    // ---- Daily tasks ----

    int CurrentDailyTaskProgress();
    // Ignored for a negative or unchanged value.
    void SetCurrentDailyTaskProgress(int value);
    int CurRewardId();
    void SetCurRewardId(int value);
    engine::DateTime DailyTaskActiveTime();
    void SetDailyTaskActiveTime(engine::DateTime value);
    bool HaveCollectToday();
    void SetHaveCollectToday(bool value);
    bool IsFirstActiveDailyTask();
    void SetIsFirstActiveDailyTask(bool value);
    engine::DateTime DoubleExpirationTime();
    void SetDoubleExpirationTime(engine::DateTime value);
    int LastProgress();
    void SetLastProgress(int value);
    // Progress 0, reward 1, active since the device's local now, last progress 0, nothing collected; one save.
    void ResetDailyTaskData();

    // Unix milliseconds of the instant; a local or unspecified date-time is device-local time.
    static std::int64_t DateTimeToTimestamp(engine::DateTime dateTime);
    // The instant as a device-local date-time.
    static engine::DateTime TimestampToDateTime(std::int64_t timestamp);

    // ---- Garden ----

    // Sets slot index of the scene on show (a missing slot list is made with -1 entries first); an index outside
    // the scene's slot count is ignored.
    void SetEquipedFlowers(int index, int value);
    // A copy of the slot list of the scene on show, filled with -1 entries (and saved) when it is empty.
    std::vector<int> EquipedFlowers();
    // Adds the flower when its id is not owned yet, reports the item, saves.
    void SetFlowers(int id, FlowerData data, ActivityName activity);
    VexaSerializableDictionary<int, FlowerData>& Flowers();
    void AddFlowersIDs(int id);
    std::vector<int>& FlowersIDs();
    void SetEquipedScene(int value);
    int EquipedScene();
    void AddGardenScenes(int value);
    std::vector<int>& GardenScenes();
    void SetGardenGold(int value);
    // The first gain opens the first-garden-gold guide.
    void AddGardenGold(int value);
    int GardenGold();
    void SetIsFirstGetGardenGold(bool value);
    bool IsFirstGetGardenGold();
    void AddTempSeedCount(int value);
    void SetTempSeedCount(int value);
    int TempSeedCount();
    void AddSeedCount(int value);
    int SeedCount();
    void AddSeedEnoughLevel(int value);
    int SeedEnoughLevel();
    void SetActiveGardenHomePage(bool value);
    bool ActiveGardenHomePage();
    void SetIsFirstOpenGarden(bool value);
    bool IsFirstOpenGarden();
    void SetMarkIllustration(bool value);
    bool MarkIllustration();
    void SetMarkDecorate(bool value);
    bool MarkDecorate();
    void AddFlowerNumb();
    int FlowerNumb();
    void AddFlowerTimes();
    int FlowerTimes();

    // 1 once the native side reported an owned remove-ads purchase; -1 until then. Never saved by itself.
    int NoAdTemp = -1;

private:
    friend class VexaInstance<SaveManager>;
    SaveManager() = default;

    enum class Slot : int { Player, Level, Decorate, Garden, DailyTask, Count };

    // A held record: `FromStore` is false for a stand-in made while the settings slot was not bound.
    template <class T> struct Held {
        std::optional<T> Value;
        bool FromStore = false;
    };

    template <class T, class MakeDefault> T& Load(Held<T>& held, const char* key, MakeDefault&& makeDefault);
    // Writes the record, and every record whose last write failed, then saves the settings store.
    void Save(Slot slot);
    void WriteSlot(Slot slot);
    void MigrateGarden();
    std::vector<int>& SceneSlots();
    void Notify(int eventId, const char* eventType);

    Held<PlayerData> m_PlayerData;
    std::shared_ptr<::LevelData> m_LevelData;
    // The stored level record failed to read: do not ask again until a record is saved.
    bool m_LevelDataUnreadable = false;
    Held<DecorateData> m_DecorateData;
    Held<GardenData> m_GardenData;
    Held<DailyTaskData> m_DailyTaskData;
    bool m_Pending[static_cast<int>(Slot::Count)] = {};
};
