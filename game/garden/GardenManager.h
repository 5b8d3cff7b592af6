#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaInstance.h"
#include "game/state/GardenData.h"

#include <memory>
#include <optional>
#include <vector>

class VexaFlowerInfo;
class VexaGardenSceneInfo;
struct GardenControlConfigData;

// The garden's own record, saved under "FlowerRedDotSaveData": the new flowers that found no free slot and are
// not yet seen in the flower book, and whether the first seed tip is still due.
struct FlowerRedDotSaveData {
    // A set kept in insertion order: no id twice.
    std::vector<int> FlowerIds;
    bool IsFirstShowSeed = true;

    VEXA_JSON_RECORD(FlowerRedDotSaveData, VEXA_FIELD(FlowerIds), VEXA_FIELD(IsFirstShowSeed))
};

// The garden rules: seeds credited from levels and rewards grow flowers drawn by weight; a new flower is planted in
// the scene on show or waits with a red dot, a duplicate pays garden gold; garden gold buys and upgrades flowers;
// scene 2 opens at five owned flowers. The garden record lives in SaveManager; the garden reads no clock.
class GardenManager : public VexaInstance<GardenManager> {
public:
    static constexpr const char* FlowerRedDotSaveDataKey = "FlowerRedDotSaveData";
    static constexpr int MaxFlowerLevel = 3;
    static constexpr int SecondSceneFlowerCount = 5;
    // Unscaled seconds between a duplicate draw and its garden-gold flight.
    static constexpr float DuplicateFlyDelay = 1.5f;

    // Registers seeds as a reward item and answers the saved garden's slot count and flower arrivals.
    void InitData() override;
    // Caches the flower and scene rows in table order; runs at every remote-configuration apply.
    void SetupFlowerInfo();

    // The garden is on for the level (-1: the player's level) when the remote activeLevel is not -1 and the level
    // is above it.
    bool CheckIsActive(int level) const;

    // ---- Seeds ----
    void AddTempSeed(int count);
    // Credits the temporary seeds; answers the temporary count afterwards, 0.
    int ConvertTempSeed();
    // Seeds collected in a level that was left unfinished are dropped.
    void ClearTempSeed();
    // Seeds the next grow needs; 0 (logged) without seed targets.
    int GetTargetCount() const;
    bool CheckIsSeedEnough() const;
    void AddSeedEnoughLevel();
    // One grow: spends the target and draws a flower. -1 with too few seeds or nothing to draw; nothing changes then.
    int SeedConvertToFlower();
    // One weighted draw and its effects; -1 (logged, nothing changes) when no row has a positive weight.
    int GetRandomFlower();

    // ---- Slots of the scene on show ----
    // FlowerCount of the scene's row; 0 without the table or the row.
    int GetCurrentFlowerMaxCount() const;
    int GetEquipedFlowersCount() const;
    // Plants an owned, unplanted flower in the first empty slot (a stored list shorter than the scene is padded).
    void EquipFlower(int id);
    void UnequipFlower(int id);

    // ---- Owned flowers and their prices ----
    std::optional<FlowerData> GetFlowerData(int id) const;
    // Garden gold of the flower's next step: unlockCost, upgrade2Cost, upgrade3Cost, then 0.
    int GetCost(int id) const;
    // Makes a flower owned at level 1; false (logged, nothing changes) when it is owned already or has no row.
    bool UnlockFlowerByID(int id);
    // Raises an owned flower by one level; false when it is not owned or at the top level.
    bool UpgradeFlower(int id);
    // The flower book's purchase: pays GetCost in garden gold and unlocks. False (nothing paid) when the flower is
    // owned, has no row or the garden gold falls short.
    bool BuyFlower(int id);
    // The upgrade popup's purchase: pays GetCost and upgrades. False (nothing paid) when the upgrade is refused or
    // the garden gold falls short.
    bool BuyUpgrade(int id);

    // ---- Screens and scenes ----
    // Opens the view of the scene on show (scenes 1 and 2) with its slot count as user data.
    void OpenGardenSceneForm();
    void OpenGardenForm();
    void CloseGardenForm();
    // Replaces the open scene view by the view of the scene on show, a frame later.
    void ChangeGardenScene();
    // Unlocks scene 2 once five flowers are owned and shows its guide on the decorate screen.
    void TryUnlockScene();

    // ---- Red dots and the first seed tip ----
    bool CheckHaveFirstGetFlower();
    // The smallest id of the new-flower set (which is left sorted), or -1.
    int GetMinFirstGetFlowerId();
    void CreateFlowerRedDotSnapshoot();
    bool CheckIsFlowerFirstGetFromSnapshoot(int id) const;
    void MarkTargetFlowerWatched(int id, bool syncSnapshoot);
    bool IsFirstShowSeed();
    void SetNotFirstShowSeed();
    // The red-dot record, loaded at first use.
    FlowerRedDotSaveData& RedDotData();

    std::vector<std::shared_ptr<VexaFlowerInfo>> FlowerInfos;
    std::vector<std::shared_ptr<VexaGardenSceneInfo>> GardenSceneInfos;
    std::vector<int> flowerRedDotSnapshoot;

private:
    friend class VexaInstance<GardenManager>;
    GardenManager() = default;

    // The flower row of id (row id - 1 in table order), or null.
    std::shared_ptr<VexaFlowerInfo> FlowerRow(int id) const;
    // Rows cached by SetupFlowerInfo, else read from the table.
    std::vector<std::shared_ptr<VexaFlowerInfo>> FlowerRows() const;
    void AddNewFlower(int id);
    void PayDuplicate(int id);
    void SaveRedDotData();

    std::optional<FlowerRedDotSaveData> m_RedDotData;
};
