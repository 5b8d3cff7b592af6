#pragma once

#include "framework/core/VexaInstance.h"
#include "framework/platform/VexaGPRecords.h"

#include <functional>
#include <optional>
#include <string>

// Saved games through the platform component's custom actions, and the snapshots the native side delivers.
// Replies to WriteSnapshot and ResolvedSnapshot are mapped as the leaderboard service maps its replies.
class VexaGPSaveGameService : public VexaInstance<VexaGPSaveGameService> {
public:
    using SnapshotCallBack = std::function<void(const VexaSnapshotResult& reply)>;

    // A delivered snapshot: one that maps is handed to OnGetSnapshotCallBack; it becomes the last snapshot only
    // with status CALL_SUCCESS, so a failed delivery leaves the last good one. Text that does not map is logged
    // and changes nothing.
    virtual void OnGetSnapshot(const std::string& jsonData);
    // The same for a list of snapshots, which carries no status.
    virtual void OnGetMultipleSnapshots(const std::string& jsonData);
    virtual void WriteSnapshot(const std::string& saveData, SnapshotCallBack callback);
    virtual void ResolvedSnapshot(bool isSaveConflict, SnapshotCallBack callback);
    // The answer comes back through the snapshot deliveries.
    virtual void LoadSnapshot(const std::string& saveName);
    // LoadSnapshot with the empty save name.
    virtual void LoadSnapshotByPlayerId();
    virtual void ShowSavedGamesUI();

    std::function<void(const VexaSnapshotData& data)> OnGetSnapshotCallBack;
    std::function<void(const VexaSnapshotDataList& list)> OnGetMultipleSnapshotsCallBack;
    std::optional<VexaSnapshotData> mSnapshotData;
    std::optional<VexaSnapshotDataList> mSnapshotDataList;

protected:
    friend class VexaInstance<VexaGPSaveGameService>;
    VexaGPSaveGameService() = default;
};
