#pragma once

#include "engine/appfw/WebRequestEventArgs.h"

#include <functional>
#include <string>
#include <utility>

// A raw GET sent through the command transport for another part of the game (pictures); each callback fires at
// most once. The event records are only valid during the call.
class VexaCustomWebRequest {
public:
    using SucceedCallBack = std::function<void(const engine::appfw::WebRequestSuccessEventArgs& args)>;
    using FailCallBack = std::function<void(const engine::appfw::WebRequestFailureEventArgs& args)>;

    VexaCustomWebRequest(std::string url, SucceedCallBack onSucceed, FailCallBack onFail)
        : URL(std::move(url)), OnSucceed(std::move(onSucceed)), OnFail(std::move(onFail)) {}

    void Succeed(const engine::appfw::WebRequestSuccessEventArgs& args) {
        auto callBack = std::exchange(OnSucceed, nullptr);
        if (callBack)
            callBack(args);
    }
    void Fail(const engine::appfw::WebRequestFailureEventArgs& args) {
        auto callBack = std::exchange(OnFail, nullptr);
        if (callBack)
            callBack(args);
    }

    std::string URL;
    SucceedCallBack OnSucceed;
    FailCallBack OnFail;
};
