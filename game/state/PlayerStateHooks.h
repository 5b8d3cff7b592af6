#pragma once

#include "framework/core/VexaInstance.h"
#include "game/state/TaskTypes.h"

#include <functional>

// How the shared player state reaches the features above it. Each feature sets the hooks it answers when its
// manager is made; an unset hook takes the answer given next to it.
class PlayerStateHooks : public VexaInstance<PlayerStateHooks> {
public:
    // Gold gained by a change of the balance (spends are not fed); unset feeds nothing.
    std::function<void(int gained)> GoldGained;
    // A booster was used (1) or given back (-1); unset feeds nothing.
    std::function<void(int uses)> BoosterUsed;
    // The number of flower slots of the garden scene on show; unset is 0.
    std::function<int()> CurrentFlowerMaxCount;
    // A flower joined the collection; unset unlocks nothing.
    std::function<void()> FlowerCollected;
    // Progress of a seven-day task counter (a purchase, a rewarded ad, a flower, ...); unset counts nothing.
    std::function<void(TaskType type, int value)> TaskProgress;

    // Whether pets are unlocked at the player level + offset; unset is false.
    std::function<bool(int offset)> PetUnlocked;

    bool IsPetUnlocked(int offset) const { return PetUnlocked && PetUnlocked(offset); }
    // Reports value to the counter of type through TaskProgress.
    void ReportTaskProgress(TaskType type, int value) const {
        if (TaskProgress)
            TaskProgress(type, value);
    }

private:
    friend class VexaInstance<PlayerStateHooks>;
    PlayerStateHooks() = default;
};
