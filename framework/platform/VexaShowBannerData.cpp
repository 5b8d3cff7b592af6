#include "framework/platform/VexaShowBannerData.h"

std::shared_ptr<VexaShowBannerData> VexaShowBannerData::CreateParam() {
    auto data = engine::appfw::ReferencePool::Acquire<VexaShowBannerData>();
    data->Clear();
    return data;
}

void VexaShowBannerData::Clear() {
    UIFormId = 0;
    TargetAdsType = AdsType::None;
    ShowAdsType = AdsType::None;
    SceneId.clear();
    GameCount = 0;
    RoundCount = 0;
    Stage = 0;
    NotShowBanner = false;
}

void VexaShowBannerData::Release() {
    engine::appfw::ReferencePool::Release(static_cast<engine::appfw::IReference*>(this));
}
