/*
 * Hands out ad requests from the reference pool and takes them back.
 */
#include "framework/platform/AdParam.h"

std::shared_ptr<AdParam> AdParam::CreateParam() {
    auto param = engine::appfw::ReferencePool::Acquire<AdParam>();
    // Clearing on the way out keeps a reused request from carrying over an earlier placement or
    // position.
    param->Clear();
    return param;
}

// A new field must be reset here as well.
void AdParam::Clear() {
    mCpPlaceId.clear();
    mType = 0;
    mPosX = 0;
    mPosY = 0;
    mValue = 0;
    mHeight = 0;
    mWidth = 0;
    mGameCount = 0;
    mRoundCount = 0;
    mStage = 0;
    mParamIdx = 0;
}

void AdParam::Release() {
    engine::appfw::ReferencePool::Release(static_cast<engine::appfw::IReference*>(this));
}
