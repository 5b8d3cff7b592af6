#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/WebFetcher.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine::appfw {

// The framework's download component: fetches files over HTTP(S) into the paths its callers give.
//
// AddDownload returns a serial id (1, 2, 3, ... for the component's life) and never reports inside the call.
// During the component's update on the frame loop the download starts (DownloadStartEventArgs with length 0:
// a file is always fetched whole), reports the bytes received so far (DownloadUpdateEventArgs, as often as the
// transport tells), and ends with exactly one DownloadSuccessEventArgs (the file is written, its length given)
// or DownloadFailureEventArgs (a transport error, an HTTP status of 400 and above as "HTTP <code>", or a file
// that can not be written). The records go through the event component with this component as the sender.
//
// The file is replaced atomically: a failed download leaves an older file at the path as it was.
class DownloadComponent : public FrameworkComponent {
public:
    static constexpr float DefaultTimeout = 60.0f;

    DownloadComponent() = default;
    ~DownloadComponent() override;

    // Seconds one download may take in all; 0 is no limit.
    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds < 0.0f ? 0.0f : seconds; }
    // The libcurl transport unless another is set (tests).
    void SetTransport(std::shared_ptr<IWebRequestTransport> transport) { m_Fetcher.SetTransport(std::move(transport)); }

    // An empty path or uri throws ArgumentException.
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData = {});
    // Drops a download that has not ended; no event comes for it afterwards.
    bool RemoveDownload(int serialId);
    bool HasDownload(int serialId) const { return m_Tasks.count(serialId) != 0; }
    int DownloadCount() const { return static_cast<int>(m_Tasks.size()); }

    void Update(float elapse, float realElapse) override;
    // Drops every download without events.
    void Shutdown() override;

private:
    struct Task {
        std::string Path;
        std::string Uri;
        std::any UserData;
        int FetchId = 0;
    };

    void Start(int serialId, Task& task);
    void Finish(int serialId, WebRequestResponse response);

    float m_Timeout = DefaultTimeout;
    int m_NextSerialId = 1;
    std::map<int, Task> m_Tasks;
    WebFetcher m_Fetcher;
};

} // namespace engine::appfw
