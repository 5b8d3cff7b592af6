#pragma once

#include "engine/appfw/ReferencePool.h"
#include "framework/core/VexaModelBase.h"
#include "framework/platform/AdsType.h"

#include <memory>
#include <string>

// One ad request, sent to the native side as its field-based JSON. Requests are pooled: CreateParam takes a
// cleared one from the reference pool and Release gives it back.
class AdParam : public VexaModelBase, public engine::appfw::IReference {
public:
    AdParam() = default;

    // A request from the pool, cleared.
    static std::shared_ptr<AdParam> CreateParam();
    // The empty placement id and 0 in every int.
    void Clear() override;
    // Back to the pool; the caller must not use the request afterwards.
    void Release();

    std::string mCpPlaceId;
    int mType = 0;
    int mPosX = 0;
    int mPosY = 0;
    int mValue = 0;
    int mHeight = 0;
    int mWidth = 0;
    int mGameCount = 0;
    int mRoundCount = 0;
    int mStage = 0;
    // Index of a preset ad parameter set, read by LoadConfigAd.
    int mParamIdx = 0;

    VEXA_MODEL_RECORD(AdParam, VEXA_FIELD(mCpPlaceId), VEXA_FIELD(mType), VEXA_FIELD(mPosX), VEXA_FIELD(mPosY),
                      VEXA_FIELD(mValue), VEXA_FIELD(mHeight), VEXA_FIELD(mWidth), VEXA_FIELD(mGameCount),
                      VEXA_FIELD(mRoundCount), VEXA_FIELD(mStage), VEXA_FIELD(mParamIdx))
};

// The same request as a plain value (no preset index); the platform component copies it into a pooled AdParam.
struct AdParamStruct {
    std::string mCpPlaceId;
    AdsType mType = AdsType::None;
    int mPosX = 0;
    int mPosY = 0;
    int mValue = 0;
    int mGameCount = 0;
    int mRoundCount = 0;
    int mStage = 0;
    int mHeight = 0;
    int mWidth = 0;
};
