/*
 * Runs one store purchase at a time through the platform component. RequestPurchase remembers the
 * pay id and starts the payment; the answer comes back to OnPurchaseResult, which frees the
 * pending slot, checks the answer and reports the outcome. Handing out the goods is left to the
 * caller's onSuccess, which runs only for a successful record with the same pay id.
 */
#include "game/shop/ShopManager.h"

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaPayData.h"
#include "game/shop/ShopText.h"
#include "game/state/PlayerStateHooks.h"

bool ShopManager::RequestPurchase(int payId, PurchaseSuccess onSuccess) {
    if (mPendingPayId) {
        VexaDebug::LogWarning0("ShopManager: the purchase of pay id " + std::to_string(payId) +
                               " is refused: the purchase of pay id " + std::to_string(*mPendingPayId) +
                               " is still waiting for its result");
        return false;
    }
    const auto& platform = VexaGameEntryBase::Platform();
    if (!platform) {
        VexaDebug::Error("ShopManager: no platform component is bound; pay id " + std::to_string(payId) +
                         " can not be bought");
        return false;
    }
    // Set before ToPay, so that an answer given inside that call already finds the pending id and
    // clears it.
    mPendingPayId = payId;
    // The road lives in this manager, not in the screen that asked, so a paid result is granted after its screen
    // has closed.
    platform->ToPay(payId, [payId, onSuccess = std::move(onSuccess)](std::shared_ptr<VexaModelBase> data) {
        Instance()->OnPurchaseResult(payId, data, onSuccess);
    });
    // True means only that the payment was started; its outcome arrives in OnPurchaseResult.
    return true;
}

void ShopManager::OnPurchaseResult(int payId, const std::shared_ptr<VexaModelBase>& data,
                                   const PurchaseSuccess& onSuccess) {
    // Cleared ahead of the checks, so a failed or unreadable answer also lets the next purchase
    // start. An answer for another pay id leaves the pending one in place.
    if (mPendingPayId == payId)
        mPendingPayId.reset();
    // The cast yields null both for null data and for a record of another type, so one test covers
    // the two.
    const auto result = std::dynamic_pointer_cast<VexaPayData>(data);
    if (!result) {
        VexaDebug::Error("ShopManager: the purchase of pay id " + std::to_string(payId) +
                         " was answered without a purchase record; nothing is granted");
        shop_text::TellPlayer(shop_text::PurchaseFailedKey);
        return;
    }
    if (result->mPayId != payId) {
        VexaDebug::Error("ShopManager: the result for pay id " + std::to_string(result->mPayId) +
                         " does not answer the purchase of pay id " + std::to_string(payId) + "; nothing is granted");
        return;
    }
    if (result->mStatus != CallBackStatus::CALL_SUCCESS) {
        VexaDebug::Log("ShopManager: the purchase of pay id " + std::to_string(payId) + " failed with status " +
                       std::to_string(static_cast<int>(result->mStatus)));
        shop_text::TellPlayer(shop_text::PurchaseFailedKey);
        return;
    }
    PlayerStateHooks::Instance()->ReportTaskProgress(TaskType::PurchaseCount, 1);
    shop_text::TellPlayer(shop_text::PurchaseSuccessKey);
    if (onSuccess)
        onSuccess(*result);
}
