#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonRecord.h"
#include "engine/scene/Math.h"
#include "framework/core/VexaInstance.h"
#include "game/state/FeatureRecord.h"
#include "game/state/RemoteConfigRecords.h"
#include "game/state/ShopItemType.h"
#include "game/state/ShopRoad.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class VexaPassRewardInfo;

// The pass: rounds of `duration` hours with pauses of `interval` hours between them, pass items banked from levels,
// and a ladder of milestones with a free and a paid track, the paid one bought as gift pack 4. All times are UTC
// unix seconds of the device clock.
//
// A bought pass keeps its value at the round roll: the roll first claims every reached, unclaimed milestone of a
// bought round, and the sale is open only while a round is on (a purchase answered after its round ended applies to
// the round on after the roll). Pass items belong to the round they were collected in: the roll drops the items of
// the level in play, and collecting and banking roll an ended round first.
class PassManager : public VexaInstance<PassManager> {
public:
    static constexpr const char* SaveKey = "PassSaveData";
    static constexpr int PassGiftId = 4;
    static constexpr const char* TimeOutKey = "Ended";

    struct PassSaveData {
        int MaxCollectFreePass = -1;
        int MaxCollectPayPass = -1;
        bool HavePay = false;
        bool HaveForcePopup = false;
        std::int64_t ThisRoundStartTime = 0;
        int CollectedItemCount = 0;
        int TempCollectedItemCount = 0;
        int PassId = 0;

        VEXA_JSON_RECORD(PassSaveData, VEXA_FIELD(MaxCollectFreePass), VEXA_FIELD(MaxCollectPayPass),
                         VEXA_FIELD(HavePay), VEXA_FIELD(HaveForcePopup), VEXA_FIELD(ThisRoundStartTime),
                         VEXA_FIELD(CollectedItemCount), VEXA_FIELD(TempCollectedItemCount), VEXA_FIELD(PassId))
    };

    // Takes the remote record, fills the milestone cache once and reads the record.
    void Init();

    bool CheckIsUnlock(int offset) const;
    // Unlocked with the offset and now inside [start, start + duration).
    bool CheckHaveShow(int offset);
    bool CheckCanForcePop();
    void MarkHaveForcePop();
    // Rolls one round when the current one has ended; true when it rolled.
    bool TryRefreshRound();
    void RefreshRound();
    std::string GetRemainingTime(bool showInPopup);

    int GetTargetRewardScore(int rewardIndex);
    int GetCollectedItemCount();
    bool CheckIsRewardCollected(int rewardIndex, bool isFree);
    bool CheckIsRewardUnlock(int rewardIndex, bool isFree);
    bool CheckRewardCanCollected(int rewardIndex, bool isFree);
    ItemData GetRewardItemType(int rewardIndex, bool isFree);
    int GetNextNotUnlockedRewardIndex();
    // (banked, score of the next milestone); the last score when all are reached; (0, 0) without milestones.
    std::pair<int, int> GetNextNotUnlockedRewardProgress();
    int GetMaxRewardCanCollected();
    int GetCanClaimRewardCount();
    bool CheckHaveRewardCanCollect();
    bool CheckHaveClaimAllReward();
    // The claim scan: item id -> summed count of every claimable milestone, with the last index taken per track (-1
    // for none); none when no milestone is claimable. With isDistribute it reports each milestone to analytics.
    std::optional<engine::OrderedMap<int, int>> GetAllRewardsCanClaim(int& lastFree, int& lastPay, bool isDistribute);
    // Claims everything claimable; nothing is marked claimed when the grant cannot be made.
    void CollectRewards();
    void SetClaimPos(engine::Vector2 pos) { FlyAniPos = pos; }

    std::optional<GiftPack> GetPassGiftInfo() const;
    bool HaveBuy();
    // Starts the purchase of the paid track; refused while no round is on, while bought or while one is pending.
    void HandleBuy();
    void BuySuccessCallback();
    // Grants the pass pack's rewards.
    void DistributeReward();
    int GetUnlockCoinCount() const;
    bool IsBuyPending() const { return ShopRoad::Instance()->IsPurchasePending(); }

    int GetCollectedItemCountInGamePlay();
    void AddTempCollectItem(int num);
    void ClearTempCollectItem();
    void ConvertToCollectItem();

    PassSaveData& Data();
    void SavePassData();
    static std::int64_t GetNowTimeStamp();

    std::optional<PassConfigData> passConfigData;
    std::vector<std::shared_ptr<VexaPassRewardInfo>> passRewardInfos;
    std::set<int> passIds;
    std::vector<ItemData> freeRewards;
    std::vector<ItemData> payRewards;
    std::vector<int> scores;
    int RewardCount = 0;
    bool haveCache = false;
    engine::Vector2 FlyAniPos{};

private:
    friend class VexaInstance<PassManager>;
    PassManager() = default;

    void CacheDTData();
    void EnsureCache();
    int LastScore();
    std::int64_t RoundEnd();
    // The pass after the current one among the table's pass ids, cycling.
    int NextPassId(int passId) const;
    void Push(const char* key, std::any userData = {});

    FeatureRecord<PassSaveData> m_Record{SaveKey};
};
