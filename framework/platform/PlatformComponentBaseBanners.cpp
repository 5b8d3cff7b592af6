/*
 * Keeps the bottom banner in step with a stack of forms, where an entry asks for a kind of banner
 * or for none. ShowBottomBanner and NotShowBanner push an entry and change the screen to suit it;
 * CloseBottomBanner pops the top entry and brings back what the one below wants. An entry holds
 * both the kind its form asked for and the kind it got, because either kind can stand in for the
 * other when that is not ready. The form that opened last has to close first.
 */
#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBase.h"

#include <algorithm>

namespace {

// A pooled banner request carrying the play counters the native readiness check reads.
std::shared_ptr<AdParam> CounterRequest(int gameCount, int roundCount, int stage) {
    auto request = AdParam::CreateParam();
    request->mGameCount = gameCount;
    request->mRoundCount = roundCount;
    request->mStage = stage;
    return request;
}

AdsType OtherBanner(AdsType kind) {
    return kind == AdsType::AT_NativeBanner ? AdsType::AT_Banner_Bottom : AdsType::AT_NativeBanner;
}

} // namespace

// Sends nothing to the platform. Show and close requests read these ids at the moment they are
// built.
void PlatformComponentBase::SetChangeBannerCpPlaceId(const std::string& bannerId, const std::string& nativeId) {
    BannerPlaceId = bannerId;
    NativeBannerPlaceId = nativeId;
}

// Kinds other than the two banners, AdsType::None among them, have no placement here and give an
// empty id.
std::string PlatformComponentBase::GetBannerCpPlaceId(AdsType adType) const {
    if (adType == AdsType::AT_NativeBanner)
        return NativeBannerPlaceId;
    if (adType == AdsType::AT_Banner_Bottom)
        return BannerPlaceId;
    return {};
}

void PlatformComponentBase::ShowBottomBanner(int uiFormId, AdsType adType, const std::string& sceneId, int gameCount,
                                             int roundCount, int stage) {
    auto entry = VexaShowBannerData::CreateParam();
    entry->UIFormId = uiFormId;
    entry->TargetAdsType = adType;
    entry->SceneId = sceneId;
    entry->GameCount = gameCount;
    entry->RoundCount = roundCount;
    entry->Stage = stage;
    // On an empty stack the new entry stands in for the top one, so the comparison below needs no
    // separate case.
    const auto top = ShowBannerFormList.empty() ? entry : ShowBannerFormList.back();

    auto request = CounterRequest(gameCount, roundCount, stage);
    // One pooled request serves both checks and the show; kind and placement change, the counters
    // stay.
    request->mType = static_cast<int>(AdsType::AT_Banner_Bottom);
    request->mCpPlaceId = BannerPlaceId;
    const bool bannerReady = Platform()->CheckConfigAd(*request);
    request->mType = static_cast<int>(AdsType::AT_NativeBanner);
    request->mCpPlaceId = NativeBannerPlaceId;
    const bool nativeReady = Platform()->CheckConfigAd(*request);

    AdsType chosen;
    // The wanted kind wins unless it is not ready and the other is. Wanting AT_NativeBanner with
    // nativeReady false and bannerReady true gives AT_Banner_Bottom; with neither ready it stays
    // AT_NativeBanner.
    if (adType == AdsType::AT_NativeBanner)
        chosen = nativeReady || !bannerReady ? AdsType::AT_NativeBanner : AdsType::AT_Banner_Bottom;
    else
        chosen = bannerReady || !nativeReady ? AdsType::AT_Banner_Bottom : AdsType::AT_NativeBanner;
    const AdsType other = OtherBanner(chosen);

    // When the form below already shows the chosen kind, its banner is left alone and carries over
    // to the new form.
    if (top->ShowAdsType != chosen) {
        if (top->ShowAdsType == other)
            CloseConfigAd(other, GetBannerCpPlaceId(other));
        if (chosen == AdsType::AT_Banner_Bottom)
            DoShowBanner = true;
        else
            DoShowNativeBanner = true;
        request->mType = static_cast<int>(chosen);
        request->mCpPlaceId = GetBannerCpPlaceId(chosen);
        Platform()->ShowConfigAd(*request);
    }
    // Released on both paths: a banner already on screen sends nothing but still borrowed the request.
    request->Release();

    // Set after the comparison above: on an empty stack top is this same entry, and filling it in
    // earlier would make the banner look already shown.
    entry->ShowAdsType = chosen;
    ShowBannerFormList.push_back(std::move(entry));
}

void PlatformComponentBase::NotShowBanner(int uiFormId) {
    if (!ShowBannerFormList.empty() && ShowBannerFormList.back()->ShowAdsType != AdsType::None) {
        const AdsType shown = ShowBannerFormList.back()->ShowAdsType;
        CloseConfigAd(shown, GetBannerCpPlaceId(shown));
    }
    // The flags follow the platform's reports and may name a banner that the top entry does not,
    // so they are checked as well.
    if (NativeBannerIsShowed) {
        VexaDebug::LogD("Close banner by is not show banner");
        CloseConfigAd(AdsType::AT_NativeBanner, NativeBannerPlaceId);
    }
    if (BannerIsShowed) {
        VexaDebug::LogD("Close banner by is not show banner");
        CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId);
    }
    auto entry = VexaShowBannerData::CreateParam();
    entry->UIFormId = uiFormId;
    // AdStatusListen reads this mark on the top entry and closes a banner that arrives late.
    entry->NotShowBanner = true;
    ShowBannerFormList.push_back(std::move(entry));
}

void PlatformComponentBase::CloseBottomBanner(int uiFormId) {
    if (ShowBannerFormList.empty()) {
        VexaDebug::LogDR("Not had show banner list");
        return;
    }
    const auto last = ShowBannerFormList.back();
    // Only the top entry closes: an entry below it stays, and so do the banners.
    if (last->UIFormId != uiFormId) {
        VexaDebug::LogDR("last Formid is not same lastData.UIFormId: {0}  uiFormId: {1}", last->UIFormId, uiFormId);
        return;
    }

    if (ShowBannerFormList.size() == 1) {
        if (!last->NotShowBanner)
            CloseConfigAd(last->ShowAdsType, GetBannerCpPlaceId(last->ShowAdsType));
    } else {
        const auto& prev = ShowBannerFormList[ShowBannerFormList.size() - 2];
        const auto targetRequest = [&prev, this] {
            auto request = CounterRequest(prev->GameCount, prev->RoundCount, prev->Stage);
            request->mType = static_cast<int>(prev->TargetAdsType);
            request->mCpPlaceId = GetBannerCpPlaceId(prev->TargetAdsType);
            return request;
        };
        const auto showTarget = [&prev, this](const std::shared_ptr<AdParam>& request) {
            Platform()->ShowConfigAd(*request);
            prev->ShowAdsType = prev->TargetAdsType;
        };
        // Both entries show the same kind, so the banner can stay. It is swapped when the form
        // below had settled for a substitute and its wanted kind is ready now: wanted
        // AT_NativeBanner, got AT_Banner_Bottom, native ready, so the bottom banner closes and the
        // native one shows.
        if (last->ShowAdsType == prev->ShowAdsType) {
            if (last->ShowAdsType != prev->TargetAdsType) {
                auto request = targetRequest();
                if (Platform()->CheckConfigAd(*request)) {
                    CloseConfigAd(last->ShowAdsType, GetBannerCpPlaceId(last->ShowAdsType));
                    showTarget(request);
                }
                request->Release();
            }
        } else {
            // What is on screen belongs to the closing form, so the entry below takes over its
            // kind; showTarget corrects this if the wanted kind goes up.
            if (!prev->NotShowBanner)
                prev->ShowAdsType = last->ShowAdsType;
            if (last->ShowAdsType != prev->TargetAdsType) {
                auto request = targetRequest();
                // A form that wants no banner has nothing to wait for, so the platform is not
                // asked and the banner is closed.
                const bool ready = prev->NotShowBanner || Platform()->CheckConfigAd(*request);
                // Without the wanted kind ready, the banner on screen stays for the entry below.
                if (ready || last->NotShowBanner) {
                    if (!last->NotShowBanner)
                        CloseConfigAd(last->ShowAdsType, GetBannerCpPlaceId(last->ShowAdsType));
                    // After a form without a banner there is nothing on screen to keep, so the
                    // wanted kind is requested even if the check said it was not ready.
                    if (!prev->NotShowBanner)
                        showTarget(request);
                }
                request->Release();
            }
        }
    }
    // last is a copy of the pointer, so the entry outlives the pop and goes back to the pool once
    // the list no longer holds it.
    ShowBannerFormList.pop_back();
    last->Release();
}
