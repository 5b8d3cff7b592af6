#pragma once

#include "framework/core/VexaModelBase.h"
#include "framework/platform/CallBackStatus.h"
#include "framework/platform/VexaPayType.h"

#include <cstdint>
#include <string>

// One product or one purchase as the store reports it ("PaymentReturnData", "RecheckReturnData", the items of
// "PaymentDataList"); read with the object mapper.
class VexaPayData : public VexaModelBase {
public:
    VexaPayData() = default;

    // The game's product id.
    int mPayId = 0;
    // The kind asked for.
    VexaPayType mPayType{};
    VexaPayType mType{};
    CallBackStatus mStatus{};
    // The store's product id.
    std::string mProductId;
    // Display text, formatted by the store.
    std::string mPrice;
    std::int64_t mPurchaseTime = 0;
    // Millionths of the currency unit.
    std::int64_t mPriceAmountMicros = 0;
    std::string mPriceCurrencyCode;
    int mQuantity = 0;
    std::string mOrderId;

    VEXA_MODEL_RECORD(VexaPayData, VEXA_FIELD(mPayId), VEXA_FIELD(mPayType), VEXA_FIELD(mType), VEXA_FIELD(mStatus),
                      VEXA_FIELD(mProductId), VEXA_FIELD(mPrice), VEXA_FIELD(mPurchaseTime),
                      VEXA_FIELD(mPriceAmountMicros), VEXA_FIELD(mPriceCurrencyCode), VEXA_FIELD(mQuantity),
                      VEXA_FIELD(mOrderId))
};
