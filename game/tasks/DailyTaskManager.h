#pragma once

#include "framework/core/VexaInstance.h"

// The daily tasks: takes their unlock level and step rows.
class DailyTaskManager : public VexaInstance<DailyTaskManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void UpdateConfig() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<DailyTaskManager>;
    DailyTaskManager() = default;
};
