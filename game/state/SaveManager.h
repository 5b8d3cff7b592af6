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
#include <type_traits>
#include <vector>

// Owns the player's core records and keeps them in the settings store as JSON objects under fixed keys. Each
// record is read on first use and held for the run; every change writes the whole record under its key and saves
// the settings store at once. Main thread only.
//
// Stored data never stops the game and is never lost: a record that does not read is kept aside by the settings
// record reader and a new one is used; a record read while the settings slot is not bound is a stand-in that is
// neither held nor written, so it can never replace what the store holds. A save that fails is logged and the
// record is written again with the next save of any record.
//
// SaveManager.cpp holds the storage and the records; SaveManagerEffects.cpp the setters with effects beyond the
// record. A plain field setter is one call of Set, SetChanged or Add below.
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

    // Holds back the store's flush while it lives: the records saved under it are written and flushed once, when the
    // last hold ends, so changes that belong together (a claim and its grant) reach storage together or not at all.
    class SaveHold {
    public:
        explicit SaveHold(SaveManager& owner);
        ~SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        SaveManager& m_Owner;
    };
    [[nodiscard]] SaveHold HoldSaves() { return SaveHold(*this); }
    // Flushes the settings store for a record kept outside SaveManager: at once, or with the running hold's flush.
    void FlushStore(const char* what);

    DailyTaskData& _DailyTaskData();
    void Set_DailyTaskData(DailyTaskData value);
    void SaveDailyTaskData();

    // Answers the framework's questions about the player record (level, gold, the remove-ads flag).
    static void RegisterGameProvider();

    // ---- The player record ----
    //
    // The setters whose change reaches beyond the record (sounds, the features' feeds, analytics, notifications,
    // forms) live in SaveManagerEffects.cpp; every other setter stores the field and saves its record.

    int Level() { return _PlayerData().Level; }
    // A value below 1 is stored as 1; reports the stored level as the analytics property "level_id".
    void SetLevel(int value);
    std::int64_t Gold() { return _PlayerData().Gold; }
    // Stores the new total. A positive total plays the gold sound and feeds the seven-day gold counter with what
    // was gained (nothing for a spend); any total reports "haveCoin" and pushes 11000 "RefreshGroup" and
    // "RefreshWord".
    void SetGold(std::int64_t value);
    bool NoAd() { return _PlayerData().NoAd; }
    void SetNoAd(bool value) { Set(&PlayerData::NoAd, value); }
    int UserTag() { return _PlayerData().UserTag; }
    void SetUserTag(int value) { Set(&PlayerData::UserTag, value); }
    int PackageVersion() { return _PlayerData().PackageVersion; }
    void SetPackageVersion(int value) { Set(&PlayerData::PackageVersion, value); }
    int WordPropCount() { return _PlayerData().WordPropCount; }
    void SetWordPropCount(int value) { Set(&PlayerData::WordPropCount, value); }
    int GroupPropCount() { return _PlayerData().GroupPropCount; }
    void SetGroupPropCount(int value) { Set(&PlayerData::GroupPropCount, value); }
    int SuperHintCollectProgress() { return _PlayerData().SuperHintCollectProgress; }
    void SetSuperHintCollectProgress(int value) { Set(&PlayerData::SuperHintCollectProgress, value); }
    int SuperHintActiveTime() { return _PlayerData().SuperHintActiveTime; }
    // Writes only a changed value.
    void SetSuperHintActiveTime(int value) { SetChanged(&PlayerData::SuperHintActiveTime, value); }
    bool IsFirstAutoHint() { return _PlayerData().IsFirstAutoHint; }
    // Writes only a changed value.
    void SetIsFirstAutoHint(bool value) { SetChanged(&PlayerData::IsFirstAutoHint, value); }
    int Integral() { return _PlayerData().Integral; }
    void SetIntegral(int value) { Set(&PlayerData::Integral, value); }
    // The remote A/B test tag.
    std::string ABTestType() const;

    // ---- Decoration ----

    int CurBackground() { return _DecorateData().CurBackground; }
    // Ignored unless 0 <= value < the "BackgroundInfo" row count and different from the current value.
    void SetCurBackground(int value);

    // ---- Daily tasks ----

    int CurrentDailyTaskProgress() { return _DailyTaskData().CurrentProgress; }
    // Ignored for a negative or unchanged value.
    void SetCurrentDailyTaskProgress(int value) {
        if (value >= 0)
            SetChanged(&DailyTaskData::CurrentProgress, value);
    }
    int CurRewardId() { return _DailyTaskData().CurRewardId; }
    void SetCurRewardId(int value) { Set(&DailyTaskData::CurRewardId, value); }
    engine::DateTime DailyTaskActiveTime() { return TimestampToDateTime(_DailyTaskData().ActiveTimeStamp); }
    void SetDailyTaskActiveTime(engine::DateTime value) {
        Set(&DailyTaskData::ActiveTimeStamp, DateTimeToTimestamp(value));
    }
    bool HaveCollectToday() { return _DailyTaskData().HaveCollectToday; }
    void SetHaveCollectToday(bool value) { Set(&DailyTaskData::HaveCollectToday, value); }
    bool IsFirstActiveDailyTask() { return _DailyTaskData().IsFirstActive; }
    void SetIsFirstActiveDailyTask(bool value) { Set(&DailyTaskData::IsFirstActive, value); }
    engine::DateTime DoubleExpirationTime() { return TimestampToDateTime(_DailyTaskData().DoubleExpirationTimeStamp); }
    void SetDoubleExpirationTime(engine::DateTime value) {
        Set(&DailyTaskData::DoubleExpirationTimeStamp, DateTimeToTimestamp(value));
    }
    int LastProgress() { return _DailyTaskData().LastProgress; }
    void SetLastProgress(int value) { Set(&DailyTaskData::LastProgress, value); }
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
    VexaSerializableDictionary<int, FlowerData>& Flowers() { return _gardenData().Flowers; }
    // Tells the features of the new flower, saves.
    void AddFlowersIDs(int id);
    std::vector<int>& FlowersIDs() { return _gardenData().FlowersIDs; }
    void SetEquipedScene(int value) { Set(&GardenData::EquipedScene, value); }
    int EquipedScene() { return _gardenData().EquipedScene; }
    void AddGardenScenes(int value);
    std::vector<int>& GardenScenes() { return _gardenData().Scenes; }
    // Pushes 10001 "RefreshGardenGoldAni".
    void SetGardenGold(int value);
    // The first gain opens the first-garden-gold guide.
    void AddGardenGold(int value);
    int GardenGold() { return _gardenData().GardenGold; }
    void SetIsFirstGetGardenGold(bool value) { Set(&GardenData::IsFirstGetGardenGold, value); }
    bool IsFirstGetGardenGold() { return _gardenData().IsFirstGetGardenGold; }
    void AddTempSeedCount(int value) { Add(&GardenData::TempSeedCount, value); }
    void SetTempSeedCount(int value) { Set(&GardenData::TempSeedCount, value); }
    int TempSeedCount() { return _gardenData().TempSeedCount; }
    void AddSeedCount(int value) { Add(&GardenData::SeedCount, value); }
    int SeedCount() { return _gardenData().SeedCount; }
    void AddSeedEnoughLevel(int value) { Add(&GardenData::SeedEnoughLevel, value); }
    int SeedEnoughLevel() { return _gardenData().SeedEnoughLevel; }
    void SetActiveGardenHomePage(bool value) { Set(&GardenData::ActiveGardenHomePage, value); }
    bool ActiveGardenHomePage() { return _gardenData().ActiveGardenHomePage; }
    void SetIsFirstOpenGarden(bool value) { Set(&GardenData::IsFirstOpenGarden, value); }
    bool IsFirstOpenGarden() { return _gardenData().IsFirstOpenGarden; }
    // Pushes 7003 "RefreshGardenRedDot".
    void SetMarkIllustration(bool value);
    bool MarkIllustration() { return _gardenData().MarkIllustration; }
    // Pushes 7003 "RefreshGardenRedDot".
    void SetMarkDecorate(bool value);
    bool MarkDecorate() { return _gardenData().MarkDecorate; }
    void AddFlowerNumb() { Add(&GardenData::FlowerNumb, 1); }
    int FlowerNumb() { return _gardenData().FlowerNumb; }
    void AddFlowerTimes() { Add(&GardenData::FlowerTimes, 1); }
    int FlowerTimes() { return _gardenData().FlowerTimes; }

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
    // Writes the record, and every record whose last write failed, then saves the settings store; under a hold it
    // only marks the record for the flush at the hold's end.
    void Save(Slot slot);
    // Writes every marked record and saves the settings store; what names the save in the log.
    void Flush(const char* what);
    void WriteSlot(Slot slot);
    // The held record of a field's record type, and the save of that record.
    template <class R> R& Record() {
        if constexpr (std::is_same_v<R, PlayerData>)
            return _PlayerData();
        else if constexpr (std::is_same_v<R, GardenData>)
            return _gardenData();
        else
            return _DailyTaskData();
    }
    template <class R> void SaveRecord() {
        if constexpr (std::is_same_v<R, PlayerData>)
            SavePlayerData();
        else if constexpr (std::is_same_v<R, GardenData>)
            SaveGardenData();
        else
            SaveDailyTaskData();
    }
    // Stores a field of the player, garden or daily-task record and saves that record.
    template <class R, class T> void Set(T R::*field, std::type_identity_t<T> value) {
        Record<R>().*field = value;
        SaveRecord<R>();
    }
    // As Set, but an unchanged value writes nothing.
    template <class R, class T> void SetChanged(T R::*field, std::type_identity_t<T> value) {
        if (Record<R>().*field != value)
            Set(field, value);
    }
    template <class R, class T> void Add(T R::*field, std::type_identity_t<T> amount) {
        Record<R>().*field += amount;
        SaveRecord<R>();
    }

    void MigrateGarden();
    FlowerSlotList& SceneSlots();
    void Notify(int eventId, const char* eventType);

    Held<PlayerData> m_PlayerData;
    std::shared_ptr<::LevelData> m_LevelData;
    // The stored level record failed to read: do not ask again until a record is saved.
    bool m_LevelDataUnreadable = false;
    Held<DecorateData> m_DecorateData;
    Held<GardenData> m_GardenData;
    Held<DailyTaskData> m_DailyTaskData;
    bool m_Pending[static_cast<int>(Slot::Count)] = {};
    int m_Holds = 0;
    // A record kept outside SaveManager waits for the running hold's flush.
    bool m_StorePending = false;
};
