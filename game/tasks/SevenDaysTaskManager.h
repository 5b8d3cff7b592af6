#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "game/state/TaskTypes.h"

#include <cstdint>
#include <optional>

// The seven-day tasks: the login days counted so far and the progress of each task kind.
class SevenDaysTaskManager : public VexaInstance<SevenDaysTaskManager> {
public:
    // Registers task points as a reward item and takes the feeds of gold gained and boosters used.
    void InitData() override;
    // Runs at every remote-configuration apply; counts the runs until the tables it caches exist.
    void Init() { ++InitCount; }
    // The first call of a local day adds one login day; later calls the same day do nothing.
    void TryLogin();
    // Adds value to the running progress of the kind. Kept for the run only: the unlock level, the task targets
    // and the saved record come with the task tables.
    void UpdateTaskProgress(TaskType taskType, int value) { TaskProgress[taskType] += value; }

    int InitCount = 0;
    int LoginDays = 0;
    engine::OrderedMap<TaskType, std::int64_t> TaskProgress;

private:
    friend class VexaInstance<SevenDaysTaskManager>;
    SevenDaysTaskManager() = default;

    // Ticks of the local date of the last counted login.
    std::optional<std::int64_t> m_LastLoginDay;
};
