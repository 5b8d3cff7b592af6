#pragma once

#include "framework/core/VexaInstance.h"

#include <cstdint>
#include <map>
#include <optional>

// What a seven-day task counts.
enum class TaskType : int { CategoryCount = 1, LevelPassCount = 9 };

// The seven-day tasks: the login days counted so far.
class SevenDaysTaskManager : public VexaInstance<SevenDaysTaskManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the tables it caches exist.
    void Init() { ++InitCount; }
    // The first call of a local day adds one login day; later calls the same day do nothing.
    void TryLogin();

    // Adds to the progress of the tasks of the type.
    void UpdateTaskProgress(TaskType type, int add) { Progress[type] += add; }

    int InitCount = 0;
    int LoginDays = 0;
    std::map<TaskType, int> Progress;

private:
    friend class VexaInstance<SevenDaysTaskManager>;
    SevenDaysTaskManager() = default;

    // Ticks of the local date of the last counted login.
    std::optional<std::int64_t> m_LastLoginDay;
};
