#pragma once

#include "framework/core/VexaInstance.h"

// Debug flags for one run of the app; never saved, off at every start.
class CommonManager : public VexaInstance<CommonManager> {
public:
    // The debug panel was unlocked in this run.
    bool IsGMActive = false;
    // Word tiles hide their middle-word icon.
    bool DontShowMiddleIcon = false;

private:
    friend class VexaInstance<CommonManager>;
    CommonManager() = default;
};
