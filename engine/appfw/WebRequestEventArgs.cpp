#include "engine/appfw/WebRequestEventArgs.h"

namespace engine::appfw {

std::shared_ptr<WebRequestSuccessEventArgs>
WebRequestSuccessEventArgs::Create(int serialId, const std::string& webRequestUri,
                                   std::vector<std::uint8_t> webResponseBytes, std::any userData) {
    auto e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->m_SerialId = serialId;
    e->m_WebRequestUri = webRequestUri;
    e->m_WebResponseBytes = std::move(webResponseBytes);
    e->m_UserData = std::move(userData);
    return e;
}

void WebRequestSuccessEventArgs::Clear() {
    m_SerialId = 0;
    m_WebRequestUri.clear();
    m_WebResponseBytes.clear();
    m_UserData.reset();
}

std::shared_ptr<WebRequestFailureEventArgs>
WebRequestFailureEventArgs::Create(int serialId, const std::string& webRequestUri, const std::string& errorMessage,
                                   long statusCode, std::vector<std::uint8_t> webResponseBytes, std::any userData) {
    auto e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->m_SerialId = serialId;
    e->m_WebRequestUri = webRequestUri;
    e->m_ErrorMessage = errorMessage;
    e->m_StatusCode = statusCode;
    e->m_WebResponseBytes = std::move(webResponseBytes);
    e->m_UserData = std::move(userData);
    return e;
}

void WebRequestFailureEventArgs::Clear() {
    m_SerialId = 0;
    m_WebRequestUri.clear();
    m_ErrorMessage.clear();
    m_StatusCode = 0;
    m_WebResponseBytes.clear();
    m_UserData.reset();
}

} // namespace engine::appfw
