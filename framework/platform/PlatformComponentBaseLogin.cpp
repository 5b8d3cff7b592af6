/*
 * Starts a sign-in on the platform and turns its text answer into a VexaNetLoginData for the
 * waiting callbacks. Login parks the callback under LoginKey before it calls the platform, so an
 * answer given during that call already finds it; LoginData reads the answer, sets IsGPLogin and
 * then answers the callback.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "framework/core/VexaClassFactory.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBaseDetail.h"
#include "framework/platform/VexaNetLoginData.h"

#include <exception>
#include <utility>

using platform_component_detail::LoginKey;

void PlatformComponentBase::Login(VexaCallBack callback, int type) {
    if (callback) {
        if (auto* waiting = mCallBacks.Find(LoginKey); waiting && *waiting) {
            // One answer serves every caller waiting for the login.
            *waiting = [first = std::move(*waiting),
                        second = std::move(callback)](std::shared_ptr<VexaModelBase> data) {
                // Callers are answered in the order they asked, all with the same record; a third
                // caller wraps this pair once more.
                first(data);
                second(data);
            };
        } else {
            mCallBacks.Set(LoginKey, std::move(callback));
        }
    }
    Platform()->Login(type);
}

void PlatformComponentBase::LoginData(const std::string& data) {
    std::shared_ptr<VexaNetLoginData> record;
    // Cleared first, so that an empty, unreadable or id-less answer leaves it false. Empty data
    // also leaves the record null, and the callback gets that null.
    IsGPLogin = false;
    if (!data.empty()) {
        record = std::make_shared<VexaNetLoginData>();
        try {
            *record = VexaClassFactory::GetClassByName<VexaNetLoginData>(data);
            // Either id names the account: some sign-ins answer only the player id, others only the open id.
            if (record->PlayerId().empty() && record->OpenId().empty()) {
                VexaDebug::Error("LoginData: the login answer carries neither a player id nor an open id; the login "
                                 "failed.");
                record->mState = CallBackStatus::CALL_FALIED;
            } else {
                record->mState = CallBackStatus::CALL_SUCCESS;
                IsGPLogin = true;
            }
        } catch (const std::exception& error) {
            VexaDebug::Error(std::string("LoginData: the login answer can not be read; the login failed: ") +
                             error.what());
            *record = VexaNetLoginData();
            record->mState = CallBackStatus::CALL_FALIED;
        }
    }
    // Stands outside the try block, so an exception from a callback is not taken for an unreadable
    // answer.
    AnswerCallBack(LoginKey, record);
}
