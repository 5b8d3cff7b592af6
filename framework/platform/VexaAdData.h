#pragma once

#include "framework/core/VexaModelBase.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/CallBackStatus.h"

#include <string>

// One ad status as the native side reports it ("AdStatusListen", "OnVideoAdReward"); read and written with
// the object mapper. The ad-network details are carried, never interpreted.
class VexaAdData : public VexaModelBase {
public:
    VexaAdData() = default;

    AdsType mType = AdsType::None;
    CallBackStatus mStatus{};
    std::string adUnitId;
    std::string adSourceName;
    std::string adSourceId;
    std::string ecpm;
    std::string mPlaceId;
    std::string mErrorCode;
    std::string mErrorMessage;

    VEXA_MODEL_RECORD(VexaAdData, VEXA_FIELD(mType), VEXA_FIELD(mStatus), VEXA_FIELD(adUnitId),
                      VEXA_FIELD(adSourceName), VEXA_FIELD(adSourceId), VEXA_FIELD(ecpm), VEXA_FIELD(mPlaceId),
                      VEXA_FIELD(mErrorCode), VEXA_FIELD(mErrorMessage))
};
