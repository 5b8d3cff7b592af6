#pragma once

#include "framework/core/VexaInstance.h"

// The pass: keeps its remote record and the rows of the current pass.
class PassManager : public VexaInstance<PassManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void Init() { ++InitCount; }

    // Pass items collected in a level that was left unfinished are dropped.
    void ClearTempCollectItem() { TempCollectItem = 0; }
    // Pass items gathered in the level in play.
    void AddTempCollectItem(int count) { TempCollectItem += count; }
    // The pass stays hidden until its period records exist.
    bool CheckHaveShow(int offset) const {
        (void)offset;
        return false;
    }
    // Pass items still collectable in a level.
    int GetCollectedItemCountInGamePlay() const { return CollectableInGamePlay; }

    int InitCount = 0;
    int TempCollectItem = 0;
    // Kept for the run until the pass record and its reward steps exist.
    int CollectableInGamePlay = 0;

private:
    friend class VexaInstance<PassManager>;
    PassManager() = default;
};
