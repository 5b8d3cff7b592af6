#include "engine/appfw/WebRequestEventArgs.h"

namespace engine::appfw {

std::shared_ptr<WebRequestSuccessEventArgs>
WebRequestSuccessEventArgs::Create(int serialId, const std::string& webRequestUri,
                                   std::vector<std::uint8_t> webResponseBytes, std::any userData) {
    return Make({serialId, webRequestUri, std::move(webResponseBytes), std::move(userData)});
}

std::shared_ptr<WebRequestFailureEventArgs>
WebRequestFailureEventArgs::Create(int serialId, const std::string& webRequestUri, const std::string& errorMessage,
                                   long statusCode, std::vector<std::uint8_t> webResponseBytes, std::any userData) {
    return Make({serialId, webRequestUri, errorMessage, statusCode, std::move(webResponseBytes), std::move(userData)});
}

} // namespace engine::appfw
