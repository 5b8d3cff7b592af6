/*
 * Runs the rotating egg pools of the pet manager. A ticker recomputes the pool index from the
 * saved start time and the clock, and SetCurrentPoolIndex caches it and announces a change. Name,
 * egg picture, cost and rows are read from that cached index, while the countdown and the cycle
 * number are computed from the clock on each call.
 */
#include "engine/runtime/OperationCanceledException.h"
#include "engine/runtime/Waits.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetPoolClock.h"
#include "game/pets/PetTableCheck.h"

#include <exception>
#include <string>

// Only logs: the rows stay loaded whatever is found. A problem with a row id reads "PetLotteryInfo
// row 12: ...", one without it "PetLotteryInfo: ...".
void PetManager::CheckLotteryPools() {
    for (const auto& problem : CheckPetPools(m_PetLotteryInfos, m_PetParamInfos))
        VexaDebug::Error(problem.Table + (problem.RowId ? " row " + std::to_string(*problem.RowId) : "") + ": " +
                         problem.Message);
}

void PetManager::StartLotteryPoolTicker() {
    // A held source means a loop was started; a second one would tick beside it.
    if (lotteryTickerCts)
        return;
    lotteryTickerCts = engine::CancellationTokenSource();
    LotteryPoolTickerAsync(lotteryTickerCts->Token()).Forget();
}

engine::Task<void> PetManager::LotteryPoolTickerAsync(engine::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            co_await engine::Delay(1.0f, token);
            // The manager cancels the token when it goes, so it is still here after the wait.
            GetCurrentLotteryPoolIndex();
        }
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("LotteryPoolTickerAsync error: ") + error.what());
    }
}

void PetManager::StopLotteryPoolTicker() {
    if (!lotteryTickerCts)
        return;
    lotteryTickerCts->Cancel();
    // Dropping the cancelled source lets StartLotteryPoolTicker make a fresh one.
    lotteryTickerCts.reset();
}

int PetManager::RefreshHour() const {
    return petConfigData ? petConfigData->bonusPoolRefreshHour : 0;
}

int PetManager::GetCurrentLotteryPoolIndex() {
    const int index =
        PetPoolClock::PoolIndex(_PetSaveData().StartLotteryTime, NowSeconds(), RefreshHour(), m_LotteryPoolCount);
    SetCurrentPoolIndex(index);
    return index;
}

void PetManager::SetCurrentPoolIndex(int value) {
    // The ticker calls this at each step, so without this test listeners would be told to refresh
    // when nothing changed.
    if (value == currentPoolIndex)
        return;
    currentPoolIndex = value;
    Push(Constant::Notification::EventId_Pet, Constant::Notification::RefreshEggPool);
}

// -1 stands for an index not computed yet. Otherwise the cached index is used, even if a switch
// came due since the last tick.
int PetManager::DrawPoolIndex() {
    return currentPoolIndex == -1 ? GetCurrentLotteryPoolIndex() : currentPoolIndex;
}

int PetManager::GetLotteryPoolRepetitionCycle() {
    return PetPoolClock::RepetitionCycle(_PetSaveData().StartLotteryTime, NowSeconds(), RefreshHour(),
                                         m_LotteryPoolCount);
}

std::int64_t PetManager::GetCurPoolTimeRemaining() {
    return PetPoolClock::TimeRemaining(_PetSaveData().StartLotteryTime, NowSeconds(), RefreshHour());
}

std::string PetManager::GetCurPoolTimeRemainingString() {
    return PetPoolClock::TimeRemainingText(GetCurPoolTimeRemaining());
}

std::string PetManager::GetCurPoolName() const {
    return PetPoolClock::PoolNameKey(currentPoolIndex);
}

std::string PetManager::GetCurPoolEggPath() const {
    return PetPoolClock::PoolEggPath(currentPoolIndex);
}

// The first pool has its own price; any other index, -1 included, gets the alternate one.
int PetManager::GetLotteryCost() const {
    if (!petConfigData)
        return 0;
    return currentPoolIndex == 1 ? petConfigData->initBonusPoolCost : petConfigData->alternateBonusPoolCost;
}

int PetManager::GetLimitedLotteryCost() const {
    return petConfigData ? petConfigData->alternateBonusPoolCost : 0;
}

PetManager::Rows<VexaPetLotteryInfo> PetManager::AllPetCurrentBonusPool() const {
    Rows<VexaPetLotteryInfo> rows;
    for (const auto& row : m_PetLotteryInfos)
        if (row->BonusPoolId() == currentPoolIndex)
            rows.push_back(row);
    return rows;
}

void PetManager::AheadLotteryPoolStartTime() {
    // An earlier start makes the clock look one period further on: with 24 hours it drops by 86400
    // and a running rotation gains one cycle. The cached index follows at the next
    // GetCurrentLotteryPoolIndex.
    _PetSaveData().StartLotteryTime -= static_cast<std::int64_t>(RefreshHour()) * PetPoolClock::SecondsPerHour;
    SavePetData();
}
