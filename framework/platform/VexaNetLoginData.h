#pragma once

#include "framework/core/VexaModelBase.h"
#include "framework/platform/CallBackStatus.h"

#include <string>

// The login answer of the native side ("LoginData"); read and written with the field-based JSON writer.
class VexaNetLoginData : public VexaModelBase {
public:
    VexaNetLoginData() = default;
    VexaNetLoginData(std::string openId, std::string nickName) : openid(std::move(openId)), name(std::move(nickName)) {}

    const std::string& PlayerName() const { return mNickName; }
    const std::string& PlayerId() const { return mUid; }
    int Type() const { return mType; }
    const std::string& OpenId() const { return openid; }
    const std::string& NickName() const { return name; }
    const std::string& Icon() const { return iconurl; }

    // Set to CALL_SUCCESS by the platform component when an answer arrives.
    CallBackStatus mState{};
    std::string openid;
    // The display name.
    std::string name;
    std::string iconurl;
    std::string mNickName;
    std::string mUid;
    // The login kind.
    int mType = 0;

    VEXA_MODEL_RECORD(VexaNetLoginData, VEXA_FIELD(mState), VEXA_FIELD(openid), VEXA_FIELD(name), VEXA_FIELD(iconurl),
                      VEXA_FIELD(mNickName), VEXA_FIELD(mUid), VEXA_FIELD(mType))
};
