#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TimeSpan.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Math.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/ActivityName.h"
#include "framework/platform/PlatformComponentBase.h"
#include "game/pets/PetData.h"
#include "game/state/RemoteConfigRecords.h"
#include "game/tables/VexaGameTables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The one owner of the pets: the pet record, the pet tables and the pet remote configuration. Every change to a pet
// goes through it; it saves the record after each change and pushes the 7005 pet events the screens listen to.
class PetManager : public VexaInstance<PetManager> {
public:
    using PetSaveData = ::PetSaveData;
    template <class Row> using Rows = std::vector<std::shared_ptr<Row>>;

    static constexpr const char* PetSaveDataKey = "PetSaveDataKey";
    // Pet coins of a free and of an ad claim of the pet-coin ad button.
    static constexpr int petCoinNumFromFree = 25;
    static constexpr int petCoinNumFromAd = 75;
    // The tutorial step the level screen shows (a hint inside a level).
    static constexpr int LevelGuideIndex = 2;

    // Answers the framework's questions about pets (the pet-coin balance, the number of pets).
    static void RegisterGameProvider();
    // Registers the reward items pets own: pet coins, eggs of the current pool and the egg's icon.
    void InitData() override;

    // Runs at every remote-configuration apply: takes the pet configuration and the pet tables, reads the record.
    void Init();
    // Stops the pool ticker.
    ~PetManager() override;

    // ---- The record ----

    // The cached record, read from "PetSaveDataKey" at first use; a new player's record when nothing is stored
    // (written at the first change).
    PetSaveData& _PetSaveData();
    // Replaces the cached record and saves it.
    void Set_PetSaveData(PetSaveData value);
    // Writes the cached record and saves the settings store.
    void SavePetData();

    // ---- Pets owned ----

    // Gives the pet to the player (the first pet gained is equipped); a pet owned already is not added again.
    // Answers petId, or -1 when "PetParamInfo" has no row for it.
    int AddPet(int petId, const std::string& fromTag);

    // The owned pet, or null.
    PetData* FindPet(int petId);
    // True and a copy of the owned pet's record; false when the pet is not owned.
    bool TryGetPlayerPetData(int petId, PetData& record);
    // Level, exp and energy of an owned pet; 0 when not owned.
    int GetPetLevel(int petId);
    int GetPetExp(int petId);
    int GetPetCurEnergy(int petId);
    // Normal when not owned.
    PetState GetPetState(int petId);
    // Empty when not owned.
    std::string GetPetName(int petId);
    int PetCount();
    int CurrentEquipPetId();
    int CompleteLotteryLevel();
    bool CheckIsFirstPetRepetition();
    void MarkNotFirstPetRepetition();

    // ---- Rows ----

    // The "PetParamInfo" row at position petId (from 1); null, logged, outside the table.
    const VexaPetParamInfo* GetPetParamInfo(int petId) const;
    // The "PetUpgradeInfo" row of a quality (from 1); null, logged, outside the table.
    const VexaPetUpgradeInfo* GetPetUpgradeInfo(int quality) const;
    // Fields of the pet's row; 0 without a row.
    int GetPetQuality(int petId) const;
    int GetPetMaxEnergy(int petId) const;
    int GetPetMaxLevel(int petId) const;
    int GetProductionTime(int petId) const;
    int GetViceProductIdOfTargetPet(int petId) const;
    // The head position on the duplicate card; (0, 0) without a row.
    engine::Vector2 GetTargetPetHeadPosition(int petId) const;

    const Rows<VexaPetHeadPosInfo>& PetHeadPosInfos() const { return m_PetHeadPosInfos; }
    const Rows<VexaPetParamInfo>& PetParamInfos() const { return m_PetParamInfos; }
    const Rows<VexaPetLotteryInfo>& PetLotteryInfos() const { return m_PetLotteryInfos; }
    const Rows<VexaPetUpgradeInfo>& PetUpgradeInfos() const { return m_PetUpgradeInfos; }
    int LotteryPoolCount() const { return m_LotteryPoolCount; }
    // Counts the distinct rotating pools of "PetLotteryInfo" into LotteryPoolCount.
    void GetLotteryPoolCount();

    // ---- Pictures, colours and keys of the pet screens ----

    static std::string GetTargetQualityBg(int quality, PetBgType type);
    std::string GetTargetPetQualityBg(int petId, PetBgType type) const;
    static std::string GetQualityNameString(int quality);
    static std::string GetQualityIconString(int quality);
    static std::string GetTargetQualityBubblePath(int quality);
    static std::string GetTargetPetIcon(int petId, int skinType = 0);
    static std::string GetTargetPetAsleepIcon(int petId, int skinType = 0);
    static std::string GetTargetPetCardIcon(int petId, int skinType = 0);
    std::string GetPetBackground(int petId) const;
    static std::string GetTargetViceIcon(int item, PropVisualType visualType);
    // Opaque; black for an item that is no side product.
    static engine::Color GetTargetPropColor(int item);
    static std::string GetPropString(int item);
    static std::string GetTargetProducingIcon(PetAniState aniState, bool isStart);

    // ---- Unlock, equip, state ----

    // Pets are unlocked when activeLevel is not -1 and the player's level + offset reaches it.
    bool CheckIsUnlock(int offset) const;
    // The first-unlock steps are still due. While pets are unlocked the first call starts the pool clock.
    bool CheckIsFirstUnlock();
    void MarkNotFirstUnlock();
    // Equips an owned pet. A finished production of the pet equipped before is paid first; a running one is
    // dropped.
    void SetCurrentEquipPetId(int petId);
    // The first owned pet with energy left, in the order gained; the equipped pet when none has any.
    int GetRandomHaveEnergyPetId();
    PetState GetCurrentPetState();
    void SetCurrentPetState(PetState state);
    void SetPetState(int petId, PetState state);
    // Draws a production animation other than the current one.
    void SetRandomProductState();
    PetAniState CurrentPetAniState();
    bool CheckIsNewPet(int petId);
    void MarkNotNewPet(int petId);
    bool CheckHaveNewPetTag();
    // Renames an owned pet when the name is valid; a refused name opens the message dialog. True when renamed.
    bool TryChangePetName(int petId, const std::string& newName);

    // ---- Tutorial ----

    int CurrentGuideIndex();
    bool CheckHaveFinishGuide();
    bool CheckHaveFinishLotteryGuide();
    // Shows the tutorial step of the guide index (the guide form, or its page when it is open); false once the
    // tutorial is finished.
    bool HandleGuide();
    void ConfirmCurGuide(bool autoNextGuide);

    // ---- Production of the equipped pet ----

    bool CheckCanStartProduction();
    void TryStartProduction();
    void MarkStartProductionTime();
    void EndProduction();
    int GetCurrentPetProductionTime();
    engine::DateTime GetProductionFinishTime();
    // Negative once the finish time has passed.
    engine::TimeSpan GetProductionFinishRemainingTime();
    // Moves a production whose finish time has come to ProductionFinished; true then.
    bool CheckIsFinishProduct();
    // Gold to finish the running production now: the pet's rate per started minute left; 0 when none runs.
    int GetFastFinishGoldCost();
    // Collects the running production at once, paying its gold unless isFree.
    void FastFinishProduction(ActivityName activityName, bool isFree);
    // Collects a running or finished production: pays it, spends one energy, rests the pet when it is empty.
    void DistributeReward(ActivityName activityName);
    // Pet coins, then the side product, of one production of the equipped pet.
    engine::OrderedMap<int, int> GetProductionRewards();
    int GetPetCoinNumOfTargetPet(int petId);
    int GetViceProductNumOfTargetPet(int petId);
    int GetPetCoinNumOfCurrentPet();
    int GetViceProductNumOfCurrentPet();
    void TrackItemGet(const engine::OrderedMap<int, int>& rewards, ActivityName activityName);
    // The reward flies of a collection; changes no balance.
    void PlayItemFlyAni(engine::Vector3 mainPropPos, engine::Vector3 vicePropPos, int viceNum);
    void AddCurrentPetEnergy(int amount);
    void RecoverPetEnergy(int petId);
    // The rest of an owned pet ends a day from now.
    void SetPetEnergyRecoverTime(int petId);
    // -1 when not owned.
    int64_t GetPetEnergyRecoverTime(int petId);
    std::string GetPetEnergyRecoverTimeStr(int petId);
    // Ends the pet's rest once its recover time has come.
    void HandleOutRestState(int petId);
    void HandleAfterProduct();

    // ---- Pet coins, pools and eggs ----

    // The pet-coin balance.
    int PetCoin() { return _PetSaveData().PetCoin; }
    // Adds to the pet coins (a negative amount spends).
    void AddPetCoin(int amount);
    // The egg queue, created empty when absent.
    std::vector<int>& GetPetEggs();
    // True while the pet tutorial's first-unlock steps are due.
    bool IsFirstUnlock() { return _PetSaveData().IsFirstUnlock; }

    // ---- Levels and the pet-coin ad button (PetLevels.cpp, PetCoins.cpp) ----

    // Adds exp to an owned pet, one level at most per gain, the rest kept; false when the pet is not owned.
    bool TryChangePetExp(int petId, int amount);
    // The exp to leave the pet's level; -1 at its top level, when it is not owned, or past its quality's list.
    int GetNextLevelExp(int petId);
    // The exp to leave the given level for the pet's quality; -1 from its top level on.
    int GetCustomLevelExp(int petId, int level);
    // A draw has just given the pet new (exp 0 at level 1).
    bool CheckIsFirstGetPet(int petId);
    // A duplicate has just raised the pet exactly to a new level (exp 0 above level 1).
    bool CheckIsJustUpgrade(int petId);
    // Debug: sets the balance.
    void SetPetCoin(int amount);
    // Pays petCoinFromLevel for a completed level.
    void AddPetCoinAfterLevelComplete();
    // Claims of the ad button left today (UTC): 3, less those made since 00:00 UTC.
    int GetUsableAdPetCoinTime();
    void AddAdPetCoinTimeThisDay();
    // One claim of the ad button at its position: the first of a day is free, the next two show a rewarded ad.
    void TryGetAdPetCoin(engine::Vector3 pos);
    void TryCollectAd(engine::Vector3 pos);

    // The exp and level of the pet last given exp, before the gain.
    int TempExp = 0;
    int TempLevel = 0;
    // The ad scheduler's rewarded-ad road (place id, answer with the ad record), set by the shell; unset, an ad claim
    // fails as a refused ad does.
    std::function<void(const std::string& placeId, PlatformComponentBase::VexaCallBack answer)> ShowRewardAd;

    // ---- Rotating pools, draws and eggs (PetPools.cpp, PetLottery.cpp) ----

    // Starts the 1 s pool ticker unless one runs; it keeps CurrentPoolIndex current for the life of the manager.
    void StartLotteryPoolTicker();
    // Computes the rotating pool of now and stores it in CurrentPoolIndex.
    int GetCurrentLotteryPoolIndex();
    // The pool as last computed; -1 until the first tick.
    int CurrentPoolIndex() const { return currentPoolIndex; }
    // Whole periods since the pool clock started.
    int GetLotteryPoolRepetitionCycle();
    // Seconds to the next pool switch, and the same as "HH:MM:SS".
    std::int64_t GetCurPoolTimeRemaining();
    std::string GetCurPoolTimeRemainingString();
    // Name key and egg picture of CurrentPoolIndex.
    std::string GetCurPoolName() const;
    std::string GetCurPoolEggPath() const;
    // Draw prices in pet coins: pool 1 and the others; limited pools cost as the others do.
    int GetLotteryCost() const;
    int GetLimitedLotteryCost() const;
    // The rows of CurrentPoolIndex in table order.
    Rows<VexaPetLotteryInfo> AllPetCurrentBonusPool() const;
    // The draw of a rotating or limited pool can give a pet; logs why not. Paid draws ask before they charge.
    bool CheckCanLottery(int poolId);
    bool CheckCanLotteryLimited(int limitedPoolId);
    // The draws; each answers the pet given, or -1 (logged, nothing changed) when the pool cannot give one. The
    // first two draws give pets 1 and 2; from the third pet on, the first draw outside pool 1 gives a quality-4 pet.
    int Lottery(const std::string& fromTag);
    int LotteryInTargetPool(int poolId, const std::string& fromTag);
    int LotteryLimited(int limitedPoolId);
    // A paid draw in the current pool or a limited one: refused (-1, nothing charged) when the pool cannot give a
    // pet or the balance is short; otherwise the price is taken and the pet drawn.
    int TryBuyLottery();
    int TryBuyLotteryLimited(int limitedPoolId);
    // The weighted picks, adding nothing: plain over the current pool's rows, scaled over a pool's (or a quality's
    // among them), plain over a limited pool's. -1 over no rows.
    int GetRandomPet();
    int GetRandomPet(int quality);
    int GetRandomPetInTargetPool(int poolId);
    int GetRandomPetInTargetPool(int quality, int poolId);
    int GetRandomPetLimited(int limitedPoolId);
    // Queues num eggs of the pool (-1: the current one); an open limited pool takes them all.
    void AddPetEggs(int num, int poolId);
    // Draws the first queued egg and shows it; false when none is queued or its pool cannot give a pet (the egg
    // then stays queued).
    bool TryUsePetEgg();
    // Debug: the next pool starts at the next tick.
    void AheadLotteryPoolStartTime();

    int InitCount = 0;

    // The pet remote configuration, taken at each Init; pets stay locked without it.
    std::optional<PetConfigData> petConfigData;

private:
    friend class VexaInstance<PetManager>;
    PetManager() = default;

    static constexpr int GuaranteedQuality = 4;
    static constexpr int AdPetCoinClaimsPerDay = 3;
    static constexpr const char* AdPetCoinPlaceId = "freeGems";

    void CheckLotteryPools();
    engine::Task<void> LotteryPoolTickerAsync(engine::CancellationToken token);
    void StopLotteryPoolTicker();
    void SetCurrentPoolIndex(int value);
    // The pool a draw or an egg takes: CurrentPoolIndex, or the clock's pool before the first tick.
    int DrawPoolIndex();
    int RefreshHour() const;
    // The rows of a pool whose pet has a row, of one quality (0: all).
    Rows<VexaPetLotteryInfo> DrawRows(int poolId, int quality) const;
    // The "PetParamInfo" row of a pet id, without logging.
    const VexaPetParamInfo* PetRowOrNull(int petId) const;
    bool IsGuaranteeDue(int poolId);
    int LotteryInPool(int poolId, const std::string& fromTag, bool plainDraw);
    // A new UTC day since the last claim of the ad button gives its claims back.
    void RefreshAdPetCoinDay();
    void PlayAdPetCoinFly(engine::Vector3 pos, float randomRange);

    template <class Row> static Rows<Row> AllRows();
    // An int column of the pet's row; 0 without a row.
    template <class Getter> int RowValue(int petId, Getter getter) const;
    void Push(int eventId, const char* eventType, std::any userData = {});
    void LoadPetSaveData();
    // Owned pet or null; logs `what` when not owned.
    PetData* OwnedPet(int petId, const char* what);
    int64_t NowSeconds() const;

    std::optional<PetSaveData> m_PetSaveData;
    // The record was read from the bound settings store (not a stand-in made before it was bound).
    bool m_FromStore = false;
    Rows<VexaPetHeadPosInfo> m_PetHeadPosInfos;
    Rows<VexaPetParamInfo> m_PetParamInfos;
    Rows<VexaPetLotteryInfo> m_PetLotteryInfos;
    Rows<VexaPetUpgradeInfo> m_PetUpgradeInfos;
    int m_LotteryPoolCount = 0;
    const std::vector<PetAniState> randomAniStates{PetAniState::Play, PetAniState::Eat, PetAniState::Drink};
    std::vector<PetAniState> tempRandomAniStates;
    int currentPoolIndex = -1;
    std::optional<engine::CancellationTokenSource> lotteryTickerCts;
};
