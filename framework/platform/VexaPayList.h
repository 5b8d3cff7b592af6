#pragma once

#include "framework/core/VexaModelBase.h"
#include "framework/platform/VexaPayData.h"

#include <vector>

// The store's product list ("PaymentDataList"); read with the object mapper.
class VexaPayList : public VexaModelBase {
public:
    VexaPayList() = default;

    std::vector<VexaPayData> mValue;
    // The kind of list; the game acts on 1 and 2 only.
    int mType = 0;

    VEXA_MODEL_RECORD(VexaPayList, VEXA_FIELD(mValue), VEXA_FIELD(mType))
};
