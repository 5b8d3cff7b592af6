// The production cycle of the equipped pet: start, finish, collect, energy and rest, on the device's UTC clock.
#include "game/pets/PetManager.h"

#include "engine/base/Clock.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/VexaTimeStringUtility.h"
#include "game/state/RewardFlyData.h"
#include "game/state/ShopRoad.h"
#include "game/state/SaveManager.h"

#include <algorithm>
#include <memory>

namespace {

using Notification = Constant::Notification;

// One day, added to the current time when a pet goes to rest.
constexpr int64_t RestSeconds = 86400;

// A tick is 100 nanoseconds, so ten million make a second.
constexpr int64_t TicksPerSecond = 10'000'000;

engine::DateTime FromUnixSeconds(int64_t seconds) {
    return engine::DateTime::UnixEpoch.AddTicks(seconds * TicksPerSecond);
}

// A finished production still counts as running, because its rewards are not handed out until it
// is collected.
bool IsRunning(PetState state) {
    return state == PetState::Producing || state == PetState::ProductionFinished;
}

void PushFly(RewardFlyData fly) {
    VexaNotification::Push(PetManager::Instance().get(), Notification::EventId_ReceiveAward,
                           std::string(Notification::PlayFlyAniBoom), std::make_shared<RewardFlyData>(std::move(fly)));
}

// Builds a flight of icons whose callback pushes the given event. The callback keeps midwayEvent
// as a bare pointer, so it must be text that outlives the flight, such as a constant. The z of the
// start position is dropped.
RewardFlyData CollectionFly(ShopItemType item, engine::Vector3 from, int count, FlyingTarget target, int eventId,
                            const char* midwayEvent) {
    return RewardFlyData(item, {from.x, from.y}, {0.0f, 0.0f}, std::nullopt, std::nullopt, count, 1.0f, 0.1f, 100.0f,
                         target, ItemIconType::None, {}, [eventId, midwayEvent] {
                             VexaNotification::Push(PetManager::Instance().get(), eventId, std::string(midwayEvent),
                                                    {});
                         });
}

} // namespace

// More than a query: it can refill and save the pet's energy before it answers.
bool PetManager::CheckCanStartProduction() {
    const int petId = CurrentEquipPetId();
    const PetData* pet = FindPet(petId);
    if (!pet)
        return false;
    // An empty pet that is not resting has no wake-up to wait for, as HandleOutRestState refills
    // only resting pets. It is refilled here, or it could not start again.
    if (pet->Energy == 0 && pet->PetState != PetState::Rest)
        RecoverPetEnergy(petId);
    return pet->Energy > 0 && _PetSaveData().StartProductionTime == 0 && GetCurrentPetState() == PetState::Normal;
}

void PetManager::TryStartProduction() {
    if (!CheckCanStartProduction())
        return;
    SetCurrentPetState(PetState::Producing);
    VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::petProduce,
                                                           std::to_string(CurrentEquipPetId()), -1);
    MarkStartProductionTime();
}

// A start time other than 0 marks an open production: CheckCanStartProduction needs 0 to begin a
// new one, and DistributeReward refuses to pay out at 0. EndProduction sets it back.
void PetManager::MarkStartProductionTime() {
    _PetSaveData().StartProductionTime = NowSeconds();
    SavePetData();
}

void PetManager::EndProduction() {
    _PetSaveData().StartProductionTime = 0;
    SavePetData();
}

int PetManager::GetCurrentPetProductionTime() {
    const int petId = CurrentEquipPetId();
    return petId == -1 ? 0 : GetProductionTime(petId);
}

// The production time is in minutes: a start at second 1000 with 30 minutes finishes at second
// 2800. The result means something only while a start time is stored; 0 counts from 1970.
engine::DateTime PetManager::GetProductionFinishTime() {
    return FromUnixSeconds(_PetSaveData().StartProductionTime) +
           engine::TimeSpan::FromMinutes(GetCurrentPetProductionTime());
}

// Negative once the finish time has passed.
engine::TimeSpan PetManager::GetProductionFinishRemainingTime() {
    return GetProductionFinishTime() - engine::Clock::UtcNow();
}

// True only for the call that moves the pet from Producing to ProductionFinished; a further call
// finds the new state and returns false.
bool PetManager::CheckIsFinishProduct() {
    if (GetCurrentPetState() != PetState::Producing || engine::Clock::UtcNow() < GetProductionFinishTime())
        return false;
    SetCurrentPetState(PetState::ProductionFinished);
    return true;
}

int PetManager::GetFastFinishGoldCost() {
    if (GetCurrentPetState() != PetState::Producing)
        return 0;
    const auto* row = GetPetParamInfo(CurrentEquipPetId());
    if (!row)
        return 0;
    // A production whose finish time has come costs nothing, however long ago that was.
    const double minutesLeft = GetProductionFinishRemainingTime().TotalMinutes();
    // Needed before the cast below, which cuts toward zero: -0.5 minutes would become 0, and the
    // added 1 would charge a minute.
    if (minutesLeft <= 0.0)
        return 0;
    // A started minute is charged in full, and a whole number of minutes counts one more. At a
    // rate of 10, 4.2 minutes left cost 50 and exactly 5 cost 60. The lower bound keeps a negative
    // rate from paying gold out.
    return std::max(0, row->FastFinishCostRate() * (static_cast<int>(minutesLeft) + 1));
}

void PetManager::FastFinishProduction(ActivityName activityName, bool isFree) {
    if (!IsRunning(GetCurrentPetState())) {
        VexaDebug::Error("PetManager: no production of pet " + std::to_string(CurrentEquipPetId()) +
                         " runs; nothing is finished or charged");
        return;
    }
    // Asked before the gold is taken, since DistributeReward runs after the charge and would
    // refuse the rewards if they can not be granted.
    if (!ShopRoad::Instance()->CanDistribute()) {
        VexaDebug::Error("PetManager: the reward grant is not wired; the production of pet " +
                         std::to_string(CurrentEquipPetId()) + " is not finished or charged");
        return;
    }
    const int cost = isFree ? 0 : GetFastFinishGoldCost();
    if (cost > 0) {
        auto& save = *SaveManager::Instance();
        save.SetGold(save.Gold() - cost);
        VexaAnalyticsService::Instance()->TrackItemCost(static_cast<int>(ShopItemType::Gold), cost,
                                                        ActivityName::petCollection);
        Push(Notification::EventId_ShowGoldEffect, Notification::RefreshGoldAni);
    }
    DistributeReward(activityName);
}

// Accepts Producing as well as ProductionFinished, so a fast finish can collect without passing
// through the finished state.
void PetManager::DistributeReward(ActivityName activityName) {
    if (!IsRunning(GetCurrentPetState()) || _PetSaveData().StartProductionTime == 0) {
        VexaDebug::Error("PetManager: no production of pet " + std::to_string(CurrentEquipPetId()) +
                         " runs; nothing is collected");
        return;
    }
    const auto rewards = GetProductionRewards();
    // The grant comes before any change to the production, so a refusal leaves start time, energy
    // and state as they were and the pet can be collected later.
    if (!ShopRoad::Instance()->TryDistribute(rewards, {})) {
        VexaDebug::Error("PetManager: the reward grant is not wired; the production of pet " +
                         std::to_string(CurrentEquipPetId()) + " stays to be collected");
        return;
    }
    TrackItemGet(rewards, activityName);
    EndProduction();
    // Must come before HandleAfterProduct, which picks the next state from the energy left: a pet
    // with 1 energy drops to 0 and rests, one with 2 goes back to Normal.
    AddCurrentPetEnergy(-1);
    HandleAfterProduct();
    Push(Notification::EventId_Pet, Notification::PlayPetProductCollectAni);
}

engine::OrderedMap<int, int> PetManager::GetProductionRewards() {
    engine::OrderedMap<int, int> rewards;
    rewards.Add(static_cast<int>(ShopItemType::PetCoin), GetPetCoinNumOfCurrentPet());
    const int side = GetViceProductIdOfTargetPet(CurrentEquipPetId());
    // A side product that is itself PetCoin is added to the main entry, as the map holds one entry
    // per item: 10 main and 3 side coins become a single 13.
    if (side == static_cast<int>(ShopItemType::PetCoin))
        rewards.At(side) += GetViceProductNumOfCurrentPet();
    else
        rewards.Add(side, GetViceProductNumOfCurrentPet());
    return rewards;
}

int PetManager::GetPetCoinNumOfTargetPet(int petId) {
    const auto* row = GetPetParamInfo(petId);
    const PetData* pet = FindPet(petId);
    if (!row || !pet)
        return 0;
    // Level 1 gives the plain table amount and each further level one increment: 10 with an
    // increment of 2 gives 14 at level 3.
    return row->MainProductNum() + row->IncrementOfMainUpgrade() * (pet->Level - 1);
}

int PetManager::GetViceProductNumOfTargetPet(int petId) {
    const auto* row = GetPetParamInfo(petId);
    const PetData* pet = FindPet(petId);
    if (!row || !pet)
        return 0;
    // The increment may be a fraction, so the cut to a whole number comes after the sum: 1 with an
    // increment of 0.5 gives 1 at level 2 and 2 at level 3.
    const float total =
        row->IncrementOfViceUpgrade() * static_cast<float>(pet->Level - 1) + static_cast<float>(row->ViceProductNum());
    return static_cast<int>(total);
}

int PetManager::GetPetCoinNumOfCurrentPet() {
    return GetPetCoinNumOfTargetPet(CurrentEquipPetId());
}

int PetManager::GetViceProductNumOfCurrentPet() {
    return GetViceProductNumOfTargetPet(CurrentEquipPetId());
}

void PetManager::TrackItemGet(const engine::OrderedMap<int, int>& rewards, ActivityName activityName) {
    const auto& analytics = VexaAnalyticsService::Instance();
    for (const auto& [item, count] : rewards)
        analytics->TrackItemGet(item, count, activityName);
}

// Shows the flights only and grants nothing. The coin flight has 10 icons whatever amount was
// earned.
void PetManager::PlayItemFlyAni(engine::Vector3 mainPropPos, engine::Vector3 vicePropPos, int viceNum) {
    PushFly(CollectionFly(ShopItemType::PetCoin, mainPropPos, 10, FlyingTarget::PetCoinIcon,
                          Notification::EventId_ShowGoldEffect, Notification::RefreshPetCoinAni));
    const int side = GetViceProductIdOfTargetPet(CurrentEquipPetId());
    // Stars fly with up to 10 icons, other side products with up to 2: a viceNum of 25 shows 10
    // stars, a 5 of another item shows 2. The lower bound of 1 shows an icon even for 0.
    if (side == static_cast<int>(ShopItemType::PropStar))
        PushFly(CollectionFly(ShopItemType::PropStar, vicePropPos, std::clamp(viceNum, 1, 10), FlyingTarget::WisdomIcon,
                              Notification::EventId_Result, Notification::RefreshWisdomAni));
    else
        PushFly(CollectionFly(static_cast<ShopItemType>(side), vicePropPos, std::clamp(viceNum, 1, 2),
                              FlyingTarget::StartPlayIcon, Notification::EventId_Setting,
                              Notification::PlayStartBtnAni));
}

void PetManager::AddCurrentPetEnergy(int amount) {
    PetData* pet = OwnedPet(CurrentEquipPetId(), "a change of the energy");
    if (!pet)
        return;
    pet->Energy += amount;
    SavePetData();
}

// Sets the energy to the pet's maximum instead of adding, so a repeated call does not pile it up.
void PetManager::RecoverPetEnergy(int petId) {
    PetData* pet = OwnedPet(petId, "the energy refill");
    if (!pet)
        return;
    pet->Energy = GetPetMaxEnergy(petId);
    SavePetData();
}

// Stores the moment the rest ends, not its length, so the rest also runs down while the game is
// closed.
void PetManager::SetPetEnergyRecoverTime(int petId) {
    PetData* pet = FindPet(petId);
    if (!pet)
        return;
    pet->EnergyRecoverTime = NowSeconds() + RestSeconds;
    SavePetData();
}

int64_t PetManager::GetPetEnergyRecoverTime(int petId) {
    const PetData* pet = FindPet(petId);
    return pet ? pet->EnergyRecoverTime : -1;
}

std::string PetManager::GetPetEnergyRecoverTimeStr(int petId) {
    const auto left = FromUnixSeconds(GetPetEnergyRecoverTime(petId)) - engine::Clock::UtcNow();
    return VexaTimeStringUtility::ToDurationString(left, false, false, "");
}

// Ends a rest that is over; the pet changes state when this is called, not by a timer of its own.
// The energy is refilled before the state becomes Normal, so the pet does not turn Normal while
// still empty.
void PetManager::HandleOutRestState(int petId) {
    if (GetPetState(petId) != PetState::Rest)
        return;
    if (NowSeconds() >= GetPetEnergyRecoverTime(petId)) {
        RecoverPetEnergy(petId);
        SetPetState(petId, PetState::Normal);
    }
}

void PetManager::HandleAfterProduct() {
    const int petId = CurrentEquipPetId();
    if (GetPetCurEnergy(petId) > 0) {
        SetCurrentPetState(PetState::Normal);
    } else {
        // Set before the state becomes Rest: with an old, past time still stored,
        // HandleOutRestState would end the rest at once.
        SetPetEnergyRecoverTime(petId);
        SetCurrentPetState(PetState::Rest);
    }
}
