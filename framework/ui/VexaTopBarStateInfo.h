#pragma once

#include "framework/ui/VexaTableRow.h"

// The columns of the top-bar table ("TopBarStateInfo"): what the always-open top bar shows above the form of this
// id: the gold counter, the pet-coin counter (only once pets are unlocked), the garden-coin counter and the
// add-coins button.
#define VEXA_TOP_BAR_STATE_INFO_COLUMNS(C) C(bool, Gold) C(bool, PetCoin) C(bool, GardenCoin) C(bool, ShowAdd)
class VexaTopBarStateInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_TOP_BAR_STATE_INFO_COLUMNS)
};

// A top-bar table row.
class VexaTopBarStateInfo : public VexaTableRow<VexaTopBarStateInfoColumns> {
public:
    VEXA_ROW_RECORD_WITH_ID(VexaTopBarStateInfo, VEXA_TOP_BAR_STATE_INFO_COLUMNS)
};
