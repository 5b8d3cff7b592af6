#pragma once

#include "framework/core/VexaInstance.h"

// The pass: keeps its remote record and the rows of the current pass.
class PassManager : public VexaInstance<PassManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    // Pass items collected in a level that was left unfinished are dropped.
    void ClearTempCollectItem() { TempCollectItem = 0; }

    int InitCount = 0;
    int TempCollectItem = 0;

private:
    friend class VexaInstance<PassManager>;
    PassManager() = default;
};
