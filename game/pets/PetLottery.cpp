/*
 * Draws pets from the pools and passes the drawn id to AddPet. The public draws first check that a
 * row can be drawn, and purchases do so before they take coins; -1 reports a refusal. In the
 * rotating pools the first two pets are fixed, one later draw is guaranteed a quality, and the
 * rest go by weight; limited pools use weights alone. Eggs wait in a saved queue as pool numbers
 * and are opened from the front.
 */
#include "engine/base/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "game/pets/PetDraw.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetPoolTimeLimitManager.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps both kinds of pool in one number: egg 1003 is limited pool 3, while egg 3 is rotating pool
// 3.
constexpr int LimitedEggBase = 1000;

// Works on either lottery row type, since both offer Probability() and PetId(). An empty list
// gives -1.
template <class Row> int DrawPet(const std::vector<std::shared_ptr<Row>>& rows, bool scaled) {
    std::vector<float> weights;
    weights.reserve(rows.size());
    for (const auto& row : rows)
        weights.push_back(row->Probability());
    const float u = engine::Random::Value();
    const int index = scaled ? PetDraw::Scaled(weights, u) : PetDraw::Plain(weights, u);
    return index < 0 ? -1 : rows[index]->PetId();
}

} // namespace

// Searches by Id and stays silent on a miss, unlike GetPetParamInfo, which goes by position and
// logs; the filters here can therefore probe freely.
const VexaPetParamInfo* PetManager::PetRowOrNull(int petId) const {
    for (const auto& row : m_PetParamInfos)
        if (row->Id() == petId)
            return row.get();
    return nullptr;
}

PetManager::Rows<VexaPetLotteryInfo> PetManager::DrawRows(int poolId, int quality) const {
    Rows<VexaPetLotteryInfo> rows;
    for (const auto& row : m_PetLotteryInfos) {
        if (row->BonusPoolId() != poolId)
            continue;
        const VexaPetParamInfo* pet = PetRowOrNull(row->PetId());
        // Quality 0 means any quality. Rows whose pet has no parameter row are dropped, so AddPet,
        // which searches by the same Id, finds a row for whatever is drawn.
        if (pet && (quality == 0 || pet->Quality() == quality))
            rows.push_back(row);
    }
    return rows;
}

int PetManager::GetRandomPet() {
    return DrawPet(DrawRows(DrawPoolIndex(), 0), false);
}

int PetManager::GetRandomPet(int quality) {
    // Filtering by quality removes part of the weights, so the rest are scaled: 0.1 and 0.3 become
    // chances of 25 and 75 percent.
    return DrawPet(DrawRows(DrawPoolIndex(), quality), true);
}

int PetManager::GetRandomPetInTargetPool(int poolId) {
    return DrawPet(DrawRows(poolId, 0), true);
}

int PetManager::GetRandomPetInTargetPool(int quality, int poolId) {
    return DrawPet(DrawRows(poolId, quality), true);
}

int PetManager::GetRandomPetLimited(int limitedPoolId) {
    Rows<VexaPetLimitedLotteryInfo> rows;
    for (const auto& row : PetPoolTimeLimitManager::Instance()->AllPetCurrentBonusPool(limitedPoolId))
        if (PetRowOrNull(row->PetId()))
            rows.push_back(row);
    return DrawPet(rows, false);
}

bool PetManager::IsGuaranteeDue(int poolId) {
    // A draw from pool 1 leaves the guarantee unused; it waits for the first draw from another
    // pool once two pets are owned.
    return PetCount() >= 2 && !_PetSaveData().EnteredLotteryInBonus && poolId != 1;
}

bool PetManager::CheckCanLottery(int poolId) {
    const int owned = PetCount();
    if (owned < 2) {
        // With 0 or 1 pets owned the draw is fixed to pet 1 or 2, so only that pet's row matters
        // and the pool is not looked at.
        const int first = owned + 1;
        if (PetRowOrNull(first))
            return true;
        VexaDebug::Error("Pet draw refused: pet " + std::to_string(first) + " has no PetParamInfo row");
        return false;
    }
    const bool guarantee = IsGuaranteeDue(poolId);
    // Tests the same filtered rows that LotteryInPool will draw from, so a draw that passes here
    // does not meet an empty list.
    if (!DrawRows(poolId, guarantee ? GuaranteedQuality : 0).empty())
        return true;
    VexaDebug::Error("Pet draw refused: pool " + std::to_string(poolId) + " has no " +
                     (guarantee ? "quality-4 row for its guaranteed draw" : "row to draw"));
    return false;
}

bool PetManager::CheckCanLotteryLimited(int limitedPoolId) {
    for (const auto& row : PetPoolTimeLimitManager::Instance()->AllPetCurrentBonusPool(limitedPoolId))
        if (PetRowOrNull(row->PetId()))
            return true;
    VexaDebug::Error("Pet draw refused: limited pool " + std::to_string(limitedPoolId) + " has no row to draw");
    return false;
}

int PetManager::LotteryInPool(int poolId, const std::string& fromTag, bool plainDraw) {
    if (!CheckCanLottery(poolId))
        return -1;
    const int owned = PetCount();
    if (owned == 0)
        return AddPet(1, fromTag);
    if (owned == 1)
        return AddPet(2, fromTag);
    // GetRandomPet() asks DrawPoolIndex() itself and ignores poolId; this fits because Lottery,
    // which asks for the plain draw, passes that same index.
    if (!IsGuaranteeDue(poolId))
        return AddPet(plainDraw ? GetRandomPet() : GetRandomPetInTargetPool(poolId), fromTag);
    const int petId = AddPet(GetRandomPetInTargetPool(GuaranteedQuality, poolId), fromTag);
    // AddPet has already saved the pet without this flag, so the record is saved once more.
    _PetSaveData().EnteredLotteryInBonus = true;
    SavePetData();
    return petId;
}

int PetManager::Lottery(const std::string& fromTag) {
    return LotteryInPool(DrawPoolIndex(), fromTag, true);
}

int PetManager::LotteryInTargetPool(int poolId, const std::string& fromTag) {
    return LotteryInPool(poolId, fromTag, false);
}

int PetManager::LotteryLimited(int limitedPoolId) {
    if (!CheckCanLotteryLimited(limitedPoolId))
        return -1;
    return AddPet(GetRandomPetLimited(limitedPoolId), "3");
}

int PetManager::TryBuyLottery() {
    const int price = GetLotteryCost();
    // Both conditions are tested before any coins are taken, so a refused draw costs nothing.
    if (!CheckCanLottery(DrawPoolIndex()) || PetCoin() < price)
        return -1;
    AddPetCoin(-price);
    return Lottery(price == GetLimitedLotteryCost() ? "2" : "1");
}

int PetManager::TryBuyLotteryLimited(int limitedPoolId) {
    const int price = GetLimitedLotteryCost();
    if (!CheckCanLotteryLimited(limitedPoolId) || PetCoin() < price)
        return -1;
    AddPetCoin(-price);
    return LotteryLimited(limitedPoolId);
}

void PetManager::AddPetEggs(int num, int poolId) {
    auto& eggs = GetPetEggs();
    const auto limited = PetPoolTimeLimitManager::Instance()->GetInTimePool();
    // A running limited pool takes precedence even over a pool the caller names: limited pool 4
    // makes every egg added now 1004.
    if (limited && !limited->empty())
        poolId = LimitedEggBase + limited->front();
    else if (poolId == -1)
        poolId = DrawPoolIndex();
    // A negative number is raised to 0, because insert takes an unsigned count and would turn it
    // into a huge one.
    eggs.insert(eggs.end(), num > 0 ? num : 0, poolId);
    SavePetData();
}

bool PetManager::TryUsePetEgg() {
    auto& eggs = GetPetEggs();
    if (eggs.empty())
        return false;
    const int egg = eggs.front();
    // The result is the pet id whether the pet is new or a duplicate; only -1 means that the egg
    // was not opened.
    const int petId =
        egg > LimitedEggBase ? LotteryLimited(egg - LimitedEggBase) : LotteryInTargetPool(egg, egg == 1 ? "1" : "2");
    if (petId == -1) {
        VexaDebug::Error("The pet egg of pool " + std::to_string(egg) + " cannot be opened; it stays queued");
        return false;
    }
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::PetOpenEggForm, std::make_pair(petId, egg));
    // The egg leaves the queue only after its draw has succeeded, so a refused one stays in front
    // and is tried again next time.
    eggs.erase(eggs.begin());
    SavePetData();
    return true;
}
