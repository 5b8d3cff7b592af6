/*
 * Sends purchases and restores to the platform and routes the returned results to the waiting
 * callbacks. Purchases wait under ToPayKey, with their pay id in mPayingId, and restores under
 * RestoreKey. The callback is stored before the platform is called, so a result that arrives
 * during the call is not missed. DeliverPayData uses the pay id to decide which of the two gets a
 * result.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBaseDetail.h"
#include "framework/platform/VexaPayList.h"

#include <utility>

using namespace platform_component_detail;

namespace {

std::shared_ptr<VexaPayData> FailedPay(int payId) {
    auto data = std::make_shared<VexaPayData>();
    data->mPayId = payId;
    data->mStatus = CallBackStatus::CALL_FALIED;
    return data;
}

} // namespace

void PlatformComponentBase::ToPay(int pId, VexaCallBack callback) {
    ToPay(pId, static_cast<VexaPayType>(0), std::move(callback));
}

void PlatformComponentBase::ToPay(int pId, VexaPayType payType, VexaCallBack callback) {
    AwaitPurchase(pId, std::move(callback));
    Platform()->ToPay(pId, payType);
}

void PlatformComponentBase::ToPay(int pId, VexaPayType payType, const std::string& serviceOrder,
                                  VexaCallBack callback) {
    VexaPayParam payParam;
    payParam.mPayId = pId;
    payParam.mPayType = payType;
    payParam.mServiceOrder = serviceOrder;
    ToPay(payParam, std::move(callback));
}

void PlatformComponentBase::ToPay(const VexaPayParam& payParam, VexaCallBack callback) {
    AwaitPurchase(payParam.mPayId, std::move(callback));
    Platform()->ToPay(payParam);
}

void PlatformComponentBase::AwaitPurchase(int pId, VexaCallBack callback) {
    // Must be built before mPayingId changes, since it speaks for the earlier purchase: ToPay(7)
    // after ToPay(5) makes a failure for 5 and then records 7. With no earlier id it carries 0.
    auto failure = FailedPay(mPayingId.value_or(0));
    mPayingId = pId;
    StoreCallBack(ToPayKey, std::move(callback), std::move(failure));
}

void PlatformComponentBase::RestorePurchases(VexaCallBack callback) {
    StoreCallBack(RestoreKey, std::move(callback), FailedPay(0));
    Platform()->RestorePurchases();
}

void PlatformComponentBase::PaymentDataList(const std::string& dataStr) {
    VexaPayList list;
    (void)ReadAnswer(dataStr, list, "PaymentDataList", "product list");
}

void PlatformComponentBase::PaymentReturnData(const std::string& dataStr) {
    // With neither a purchase nor a restore waiting, the text is not even parsed.
    if (!mCallBacks.ContainsKey(ToPayKey) && !mCallBacks.ContainsKey(RestoreKey))
        return;
    VexaPayData payData;
    if (!ReadAnswer(dataStr, payData, "PaymentReturnData", "purchase result"))
        return;
    DeliverPayData(payData);
}

void PlatformComponentBase::DeliverPayData(const VexaPayData& payData) {
    if (mCallBacks.ContainsKey(ToPayKey)) {
        // Without a recorded id, a result for any product answers the purchase.
        if (!mPayingId || *mPayingId == payData.mPayId) {
            AnswerCallBack(ToPayKey, std::make_shared<VexaPayData>(payData));
            return;
        }
        // A recorded id is certain here, as the branch above takes the case without one.
        VexaDebug::LogWarning0(VexaDebug::GetMessage(
            "PaymentReturnData for pay id {0} does not answer the purchase of pay id {1}; the purchase keeps waiting.",
            payData.mPayId, *mPayingId));
    }
    // Reached when no purchase waits or the id differs: with 5 awaited, a result for 7 goes to the
    // restore callback and 5 stays pending.
    AnswerCallBack(RestoreKey, std::make_shared<VexaPayData>(payData));
}

void PlatformComponentBase::RecheckReturnData(const std::string& dataStr) {
    VexaPayData payData;
    (void)ReadAnswer(dataStr, payData, "RecheckReturnData", "owned product");
}
