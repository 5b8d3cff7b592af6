#pragma once

#include "framework/core/VexaModelBase.h"
#include "framework/platform/VexaPayType.h"

#include <string>

// One purchase request, sent to the native side as its object-mapper JSON.
class VexaPayParam : public VexaModelBase {
public:
    VexaPayParam() = default;

    int mPayId = 0;
    VexaPayType mPayType{};
    // The caller's order reference.
    std::string mServiceOrder;

    VEXA_MODEL_RECORD(VexaPayParam, VEXA_FIELD(mPayId), VEXA_FIELD(mPayType), VEXA_FIELD(mServiceOrder))
};
