#pragma once

#include "engine/appfw/ReferencePool.h"
#include "framework/platform/AdsType.h"

#include <memory>
#include <string>

// One entry of the platform component's per-form banner stack: the banner kind a form asked for and the kind
// requested for it. Entries are pooled: CreateParam takes a cleared one and Release gives it back.
class VexaShowBannerData : public engine::appfw::IReference {
public:
    static std::shared_ptr<VexaShowBannerData> CreateParam();
    // Every int and kind 0, the empty scene id, NotShowBanner false.
    void Clear() override;
    void Release();

    int UIFormId = 0;
    AdsType TargetAdsType = AdsType::None;
    // None while no banner was requested for the entry.
    AdsType ShowAdsType = AdsType::None;
    std::string SceneId;
    int GameCount = 0;
    int RoundCount = 0;
    int Stage = 0;
    // The form wants no banner.
    bool NotShowBanner = false;
};
