#pragma once

#include "engine/appfw/EventArgsOf.h"
#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::appfw {

// What the download component reports about one download (DownloadComponent). The error text is set on the
// failure record only.
class DownloadEventArgs : public GameEventArgs {
public:
    // The serial id AddDownload returned.
    int SerialId() const { return m_SerialId; }
    const std::string& DownloadPath() const { return m_DownloadPath; }
    const std::string& DownloadUri() const { return m_DownloadUri; }
    // Bytes received so far: 0 at the start, the file's length at the success.
    std::int64_t CurrentLength() const { return m_CurrentLength; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

    void Clear() override;

protected:
    void Fill(int serialId, const std::string& downloadPath, const std::string& downloadUri, std::int64_t currentLength,
              std::any userData, std::string errorMessage = {});

private:
    int m_SerialId = 0;
    std::string m_DownloadPath;
    std::string m_DownloadUri;
    std::int64_t m_CurrentLength = 0;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

using DownloadStartEventArgs = EventArgsOf<DownloadEventArgs, FrameworkEventIds::DownloadStart>;
using DownloadUpdateEventArgs = EventArgsOf<DownloadEventArgs, FrameworkEventIds::DownloadUpdate>;
using DownloadSuccessEventArgs = EventArgsOf<DownloadEventArgs, FrameworkEventIds::DownloadSuccess>;
using DownloadFailureEventArgs = EventArgsOf<DownloadEventArgs, FrameworkEventIds::DownloadFailure>;

} // namespace engine::appfw
