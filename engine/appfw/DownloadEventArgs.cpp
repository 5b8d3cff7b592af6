#include "engine/appfw/DownloadEventArgs.h"

#include <utility>

namespace engine::appfw {

void DownloadEventArgs::Fill(int serialId, const std::string& downloadPath, const std::string& downloadUri,
                             std::int64_t currentLength, std::any userData, std::string errorMessage) {
    m_SerialId = serialId;
    m_DownloadPath = downloadPath;
    m_DownloadUri = downloadUri;
    m_CurrentLength = currentLength;
    m_UserData = std::move(userData);
    m_ErrorMessage = std::move(errorMessage);
}

void DownloadEventArgs::Clear() {
    Fill(0, {}, {}, 0, {}, {});
}

} // namespace engine::appfw
