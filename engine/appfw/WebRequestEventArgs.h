#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/PooledEventArgs.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

struct WebRequestSuccessFields {
    int SerialId = 0;
    std::string WebRequestUri;
    std::vector<std::uint8_t> WebResponseBytes;
    std::any UserData;
};

// Fired by the web-request component when a request got an answer with an HTTP status below 400.
class WebRequestSuccessEventArgs : public PooledEventArgs<WebRequestSuccessEventArgs, WebRequestSuccessFields,
                                                          FrameworkEventIds::WebRequestSuccess> {
public:
    // The serial id AddWebRequest returned.
    int SerialId() const { return m_Fields.SerialId; }
    const std::string& WebRequestUri() const { return m_Fields.WebRequestUri; }
    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return m_Fields.WebResponseBytes; }
    const std::any& UserData() const { return m_Fields.UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<WebRequestSuccessEventArgs> Create(int serialId, const std::string& webRequestUri,
                                                              std::vector<std::uint8_t> webResponseBytes,
                                                              std::any userData);
};

struct WebRequestFailureFields {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    long StatusCode = 0;
    std::vector<std::uint8_t> WebResponseBytes;
    std::any UserData;
};

// Fired by the web-request component when a request failed: a transport error (refused, timed out, bad
// address), or an HTTP status of 400 and above, whose message is "HTTP <code>" and whose body is kept.
class WebRequestFailureEventArgs : public PooledEventArgs<WebRequestFailureEventArgs, WebRequestFailureFields,
                                                          FrameworkEventIds::WebRequestFailure> {
public:
    int SerialId() const { return m_Fields.SerialId; }
    const std::string& WebRequestUri() const { return m_Fields.WebRequestUri; }
    const std::string& ErrorMessage() const { return m_Fields.ErrorMessage; }
    // The HTTP status of the answer; 0 when no answer was received.
    long StatusCode() const { return m_Fields.StatusCode; }
    // The answer's body for an HTTP error; empty otherwise.
    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return m_Fields.WebResponseBytes; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<WebRequestFailureEventArgs> Create(int serialId, const std::string& webRequestUri,
                                                              const std::string& errorMessage, long statusCode,
                                                              std::vector<std::uint8_t> webResponseBytes,
                                                              std::any userData);
};

} // namespace engine::appfw
