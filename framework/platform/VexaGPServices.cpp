/*
 * Implements the leaderboard and saved-game services on top of the bound platform component. A
 * request first asks PlatformFor for the component, then passes it a text callback built by
 * Mapped, which turns the answer into a record for the caller. Saved games also arrive by a second
 * path, the OnGet deliveries, which map the text with ReadDelivery, store it and notify a callback
 * member. The leaderboard service keeps successful icons in a cache, and the save service keeps
 * the last snapshot and the last list.
 */
#include "engine/codec/Base64.h"
#include "engine/render/Texture.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaGPLeaderboardService.h"
#include "framework/platform/VexaGPSaveGameService.h"

#include <optional>
#include <utility>

namespace {

// The bound platform component; without one the request is logged and, when it has a callback, answered at once
// with a failure.
template <class R>
PlatformComponentBase* PlatformFor(const char* operation, const std::function<void(const R&)>& callback) {
    // The component is looked up for each request, so a platform bound later is picked up without
    // setting the services up again.
    if (const auto& platform = VexaGameEntryBase::Platform())
        return platform.get();
    VexaDebug::Error(std::string(operation) + ": no platform component is bound.");
    // The callback runs before the requesting method returns, so callers must be ready for an
    // answer during the call itself.
    if (callback) {
        R failed;
        failed.status = static_cast<std::int32_t>(CallBackStatus::CALL_FALIED);
        callback(failed);
    }
    return nullptr;
}

// The platform component's text answer mapped onto R and handed to the callback; `after` runs with the record
// once the callback has had it.
template <class R>
PlatformComponentBase::VexaStringCallBack Mapped(const char* operation, std::function<void(const R&)> callback,
                                                 std::function<void(const R&)> after = {}) {
    // The operation is kept as a bare pointer and read when the answer comes, so it must be a
    // string that lives that long, such as a literal.
    return [operation, callback = std::move(callback), after = std::move(after)](const std::string& text) {
        const R reply = ReadGPReply<R>(operation, text);
        if (callback)
            callback(reply);
        if (after)
            after(reply);
    };
}

} // namespace

void VexaGPLeaderboardService::InitData() {
    // Drops the cache's hold on its records; a record somebody else still holds stays alive.
    PlayerIconDict.Clear();
}

void VexaGPLeaderboardService::LoadTopScores(int type, const std::string& timeSpan, const std::string& collection,
                                             int maxResults, bool forceReload,
                                             ReplyCallBack<VexaLeaderboardScores> callback) {
    // PlatformFor takes the callback by reference and only calls it when it answers null, so
    // moving it into Mapped afterwards is sound. The other requests rely on the same order.
    if (auto* platform = PlatformFor("LoadTopScores", callback))
        platform->LoadTopScores(type, timeSpan, collection, maxResults, forceReload,
                                Mapped("LoadTopScores", std::move(callback)));
}

void VexaGPLeaderboardService::LoadPlayerCenteredScores(int type, const std::string& timeSpan,
                                                        const std::string& collection, int maxResults, bool forceReload,
                                                        ReplyCallBack<VexaLeaderboardScores> callback) {
    if (auto* platform = PlatformFor("LoadPlayerCenteredScores", callback))
        platform->LoadPlayerCenteredScores(type, timeSpan, collection, maxResults, forceReload,
                                           Mapped("LoadPlayerCenteredScores", std::move(callback)));
}

void VexaGPLeaderboardService::LoadCurrentPlayerScore(int type, const std::string& timeSpan,
                                                      const std::string& collection,
                                                      ReplyCallBack<VexaLeaderboardScore> callback) {
    if (auto* platform = PlatformFor("LoadCurrentPlayerScore", callback))
        platform->LoadCurrentPlayerScore(type, timeSpan, collection,
                                         Mapped("LoadCurrentPlayerScore", std::move(callback)));
}

void VexaGPLeaderboardService::SubmitScoreByCallBack(int type, std::int64_t score,
                                                     ReplyCallBack<VexaScoreSubmissionDataResult> callback) {
    if (auto* platform = PlatformFor("SubmitScoreByCallBack", callback))
        platform->SubmitScoreByCallBack(type, score, Mapped("SubmitScoreByCallBack", std::move(callback)));
}

void VexaGPLeaderboardService::GetLeaderboardPlayIcon(const std::string& playerId,
                                                      ReplyCallBack<VexaPlayerIconData> callback) {
    auto* platform = PlatformFor("GetLeaderboardPlayIcon", callback);
    if (!platform)
        return;
    // The service is a process-wide singleton: read it again when the answer comes, in case a reset replaced it.
    const auto cache = [](const VexaPlayerIconData& reply) {
        // Runs after the caller's callback, so a lookup made inside that callback does not find
        // this reply yet. A failed reply or an empty icon leaves an earlier cached record in
        // place.
        if (reply.IsSuccess() && !reply.playerIcon.empty())
            Instance()->SetVexaPlayerIconData(reply);
    };
    // The record type is spelled out because it can't be deduced from a lambda passed where a
    // std::function is expected.
    platform->GetLeaderboardPlayIcon(playerId,
                                     Mapped<VexaPlayerIconData>("GetLeaderboardPlayIcon", std::move(callback), cache));
}

std::shared_ptr<VexaPlayerIconData> VexaGPLeaderboardService::GetVexaPlayerIconData(const std::string& playerId) const {
    // Find answers a pointer to the stored value, or null for an unknown player; the shared
    // pointer is copied out, so the result doesn't depend on the map entry.
    const auto* found = PlayerIconDict.Find(playerId);
    return found ? *found : nullptr;
}

void VexaGPLeaderboardService::SetVexaPlayerIconData(const VexaPlayerIconData& data) {
    // Stores a new copy instead of changing the old record, so a pointer handed out earlier keeps
    // showing the earlier data.
    PlayerIconDict.Set(data.playerId, std::make_shared<VexaPlayerIconData>(data));
}

std::shared_ptr<engine::Texture2D> VexaGPLeaderboardService::Base64StringToTexture(int w, int h,
                                                                                   const std::string& base64Str) {
    // Decoding comes first, so text that is not Base64 throws before a texture is created.
    const engine::codec::Bytes bytes = engine::codec::Base64::Decode(base64Str);
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->LoadImage(bytes);
    return texture;
}

namespace {

// A delivered record, or nothing (logged) when the text does not map.
template <class R> std::optional<R> ReadDelivery(const char* operation, const char* what, const std::string& text) {
    try {
        return VexaModelBase::Create<R>(text);
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string(operation) + ": the " + what + " can not be read: " + error.what());
        return std::nullopt;
    }
}

} // namespace

void VexaGPSaveGameService::OnGetSnapshot(const std::string& jsonData) {
    const auto data = ReadDelivery<VexaSnapshotData>("OnGetSnapshot", "snapshot", jsonData);
    if (!data)
        return;
    // Stored before the callback runs, so a callback that reads mSnapshotData already finds the
    // new snapshot.
    if (data->IsSuccess())
        mSnapshotData = data;
    else
        VexaDebug::LogWarning("OnGetSnapshot: the snapshot has status " +
                              ToString(static_cast<CallBackStatus>(data->status)) + "; the last snapshot is kept.");
    // Failed snapshots are handed over too, so the callback has to test IsSuccess. It gets the
    // local copy, which stays valid even if the callback replaces mSnapshotData.
    if (OnGetSnapshotCallBack)
        OnGetSnapshotCallBack(*data);
}

void VexaGPSaveGameService::OnGetMultipleSnapshots(const std::string& jsonData) {
    const auto list = ReadDelivery<VexaSnapshotDataList>("OnGetMultipleSnapshots", "snapshots", jsonData);
    if (!list)
        return;
    // Replaces the whole list without merging; a list that maps but is empty also replaces the
    // earlier one.
    mSnapshotDataList = list;
    if (OnGetMultipleSnapshotsCallBack)
        OnGetMultipleSnapshotsCallBack(*list);
}

void VexaGPSaveGameService::WriteSnapshot(const std::string& saveData, SnapshotCallBack callback) {
    if (auto* platform = PlatformFor("WriteSnapshot", callback))
        platform->WriteSnapshot(saveData, Mapped("WriteSnapshot", std::move(callback)));
}

void VexaGPSaveGameService::ResolvedSnapshot(bool isSaveConflict, SnapshotCallBack callback) {
    if (auto* platform = PlatformFor("ResolvedSnapshot", callback))
        platform->ResolvedSnapshot(isSaveConflict, Mapped("ResolvedSnapshot", std::move(callback)));
}

void VexaGPSaveGameService::LoadSnapshot(const std::string& saveName) {
    // There is no callback to answer, so a missing component is only logged. The record type is
    // named just because an empty brace gives the template nothing to deduce it from.
    if (auto* platform = PlatformFor<VexaSnapshotResult>("LoadSnapshot", {}))
        platform->LoadSnapshot(saveName);
}

void VexaGPSaveGameService::LoadSnapshotByPlayerId() {
    // Goes through the virtual LoadSnapshot, so a derived class that overrides that one changes
    // this call as well.
    LoadSnapshot("");
}

void VexaGPSaveGameService::ShowSavedGamesUI() {
    if (auto* platform = PlatformFor<VexaSnapshotResult>("ShowSavedGamesUI", {}))
        platform->ShowSavedGamesUI();
}
