#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/CallBackStatus.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine::appfw {
class DownloadComponent;
}

// One file VexaDownloadService started.
class DownloadData {
public:
    using ActionType = std::function<void(CallBackStatus status, const std::shared_ptr<DownloadData>& data)>;

    // The download component's serial id.
    int SerialId = 0;
    std::string DownloadUri;
    // The full file path.
    std::string DownloadPath;
    std::int64_t TotalLength = 0;
    std::int64_t CurrentLength = 0;
    ActionType Action;
    int mByte = 0;
};

// Downloads single files through the framework's download component into the device's shared storage and
// reports start, progress, success and failure to one callback per file. Every download stays recorded for the
// run. Main thread only.
class VexaDownloadService : public VexaInstance<VexaDownloadService> {
public:
    // Takes the download component from the registry and subscribes to its four events.
    void InitData() override;

    // Downloads into fileName under the shared-storage folder downloadPath. Both are names below that folder:
    // an absolute name or one with a ".." piece is refused (logged, nothing started) and answers 0; so does a
    // call without a download component. Otherwise the component's serial id.
    int AddDownload(const std::string& downloadPath, const std::string& fileName, const std::string& downloadUri,
                    const std::any& userData, DownloadData::ActionType action);

    std::shared_ptr<engine::appfw::DownloadComponent> mDownloadComponent;
    std::map<int, std::shared_ptr<DownloadData>> mDictionary;

private:
    friend class VexaInstance<VexaDownloadService>;
    VexaDownloadService() = default;

    void OnDownloadStart(std::any sender, engine::appfw::GameEventArgs& e);
    void OnDownloadUpdate(std::any sender, engine::appfw::GameEventArgs& e);
    void OnDownloadSuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnDownloadFailure(std::any sender, engine::appfw::GameEventArgs& e);
};
