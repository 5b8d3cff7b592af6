#include "engine/appfw/DownloadComponent.h"

#include "engine/appfw/AnnounceEvent.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DownloadEventArgs.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine::appfw {

DownloadComponent::~DownloadComponent() = default;

int DownloadComponent::AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData) {
    if (downloadPath.empty())
        throw ArgumentException("Download path is invalid.");
    if (downloadUri.empty())
        throw ArgumentException("Download uri is invalid.");
    const int serialId = m_NextSerialId++;
    m_Tasks.emplace(serialId, Task{downloadPath, downloadUri, std::move(userData), 0});
    return serialId;
}

bool DownloadComponent::RemoveDownload(int serialId) {
    auto found = m_Tasks.find(serialId);
    if (found == m_Tasks.end())
        return false;
    if (found->second.FetchId != 0)
        m_Fetcher.Cancel(found->second.FetchId);
    m_Tasks.erase(found);
    return true;
}

void DownloadComponent::Update(float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
    std::vector<int> fresh;
    for (const auto& [serialId, task] : m_Tasks) {
        if (task.FetchId == 0)
            fresh.push_back(serialId);
    }
    for (int serialId : fresh) {
        auto found = m_Tasks.find(serialId);
        if (found != m_Tasks.end())
            Start(serialId, found->second);
    }
    m_Fetcher.Pump();
}

void DownloadComponent::Start(int serialId, Task& task) {
    WebRequestSend request;
    request.Url = task.Uri;
    request.Timeout = m_Timeout;
    task.FetchId = m_Fetcher.Send(
        std::move(request), [this, serialId](WebRequestResponse response) { Finish(serialId, std::move(response)); },
        [this, serialId](std::int64_t current, std::int64_t) {
            auto found = m_Tasks.find(serialId);
            if (found != m_Tasks.end() && current > 0)
                AnnounceEvent(*this, DownloadUpdateEventArgs::Create(serialId, found->second.Path, found->second.Uri,
                                                                     current, found->second.UserData));
        });
    AnnounceEvent(*this, DownloadStartEventArgs::Create(serialId, task.Path, task.Uri, 0, task.UserData));
}

void DownloadComponent::Finish(int serialId, WebRequestResponse response) {
    auto found = m_Tasks.find(serialId);
    if (found == m_Tasks.end())
        return;
    Task task = std::move(found->second);
    m_Tasks.erase(found);

    std::string error = FailureText(response);
    if (error.empty() &&
        !WriteFileAtomically(
            task.Path, std::string_view(reinterpret_cast<const char*>(response.Bytes.data()), response.Bytes.size()),
            &error))
        error = "Can not write '" + task.Path + "': " + error;

    if (!error.empty()) {
        Log::Write(LogLevel::Warning, "Download '" + task.Uri + "' failed: " + error);
        AnnounceEvent(
            *this, DownloadFailureEventArgs::Create(serialId, task.Path, task.Uri, 0, std::move(task.UserData), error));
        return;
    }
    AnnounceEvent(*this, DownloadSuccessEventArgs::Create(serialId, task.Path, task.Uri,
                                                          static_cast<std::int64_t>(response.Bytes.size()),
                                                          std::move(task.UserData)));
}

void DownloadComponent::Shutdown() {
    m_Tasks.clear();
    m_Fetcher.Shutdown();
}

} // namespace engine::appfw
