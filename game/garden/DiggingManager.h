#pragma once

#include "framework/core/VexaInstance.h"

// The digging event: keeps its remote record.
class DiggingManager : public VexaInstance<DiggingManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    // The shovels of a completed level; counts the grants until the digging record takes them.
    void AddAfterLevel() { ++AfterLevelCount; }

    int InitCount = 0;
    int AfterLevelCount = 0;

private:
    friend class VexaInstance<DiggingManager>;
    DiggingManager() = default;
};
