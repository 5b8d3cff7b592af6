/*
 * Maps asset names to files and reads them whole, either inside the call or on the next frame.
 * ReadAsync stores the request under a fresh id and starts a task; the task takes the request back
 * out a frame later, runs Read and hands the result to the callback. Read checks the simulated
 * failures first, then resolves the path and loads the bytes, and reports a failure in the
 * result's message. The switches, pending requests and generated root sit in one shared state
 * without a lock, which fits the main-thread use.
 */
#include "engine/appfw/AssetReader.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/base/Application.h"
#include "engine/base/ProcessState.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace engine::appfw {

namespace {

// The game's assets and the framework's own assets both live in the one content tree.
constexpr std::string_view kAssetPrefixes[] = {"Assets/GameMain/", "Assets/VexaFramework/"};

struct Request {
    std::string AssetName;
    AssetReader::Callback Callback;
};

struct ReaderState {
    bool Immediately = false;
    // Asset name to error message, matched on the exact name passed to Read, before any prefix is
    // dropped.
    std::unordered_map<std::string, std::string> FailPaths;
    std::map<std::uint64_t, Request> Pending;
    // Reset leaves this counter running. A task still waiting from before a Reset therefore can't
    // find a newer request under its old id.
    std::uint64_t NextId = 1;
    std::filesystem::path GeneratedRoot;
};

ReaderState& State() {
    static ReaderState& state = engine::NeverDestroyed<ReaderState>();
    return state;
}

// Answers on the next frame. A request dropped by Reset meanwhile is not answered.
engine::Task<void> AnswerNextFrame(std::uint64_t id) {
    co_await engine::NextFrame();
    auto& pending = State().Pending;
    auto it = pending.find(id);
    if (it == pending.end())
        co_return;
    // Taken out of the map before the callback runs, so a callback may call ReadAsync or Reset
    // without invalidating the request being answered.
    Request request = std::move(it->second);
    pending.erase(it);
    // The file is read now, not when ReadAsync was called, so a FailPath set in between still
    // applies.
    request.Callback(AssetReader::Read(request.AssetName));
}

} // namespace

std::filesystem::path AssetReader::ResolvePath(const std::string& assetName) {
    std::string_view relative = assetName;
    for (const std::string_view prefix : kAssetPrefixes) {
        if (relative.substr(0, prefix.size()) == prefix) {
            relative.remove_prefix(prefix.size());
            break;
        }
    }
    // Checked after the prefix is dropped: "Assets/GameMain//x" leaves "/x", and joining an
    // absolute path would replace the root instead of extending it.
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos)
        return {};
    const std::filesystem::path path(relative);
    for (const auto& part : path) {
        // Whole path parts are compared, so "a/../b" is refused while a file named "a..b" passes.
        if (part == "..")
            return {};
    }
    std::error_code ec;
    auto updated = UpdatedResourcesRoot() / path;
    if (std::filesystem::is_regular_file(updated, ec))
        return updated;
    auto resolved = std::filesystem::path(Application::ContentRoot()) / path;
    const auto& generatedRoot = State().GeneratedRoot;
    // Anything existing at the content path, even a folder, keeps the generated root from being
    // tried.
    if (!generatedRoot.empty() && !std::filesystem::exists(resolved, ec)) {
        auto generated = generatedRoot / path;
        if (std::filesystem::exists(generated, ec))
            return generated;
    }
    // Returned even when no file is there, so that Read can name the expected place in its error.
    return resolved;
}

std::filesystem::path AssetReader::UpdatedResourcesRoot() {
    return std::filesystem::path(Application::PersistentDataPath()) / "Resources";
}

const std::filesystem::path& AssetReader::GeneratedContentRoot() {
    return State().GeneratedRoot;
}

void AssetReader::SetGeneratedContentRoot(std::filesystem::path root) {
    State().GeneratedRoot = std::move(root);
}

AssetReadResult AssetReader::Read(const std::string& assetName) {
    AssetReadResult result;
    result.AssetName = assetName;
    auto& state = State();
    if (auto failed = state.FailPaths.find(assetName); failed != state.FailPaths.end()) {
        result.ErrorMessage = failed->second;
        return result;
    }
    const std::filesystem::path path = ResolvePath(assetName);
    if (path.empty()) {
        result.ErrorMessage = "Asset name '" + assetName + "' is invalid.";
        return result;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        result.ErrorMessage = "Asset '" + assetName + "' does not exist at '" + path.string() + "'.";
        return result;
    }
    std::string error;
    if (!ReadWholeFile(path, result.Bytes, &error)) {
        result.ErrorMessage = "Asset '" + assetName + "' could not be read: " + error;
        return result;
    }
    result.Success = true;
    return result;
}

void AssetReader::ReadAsync(const std::string& assetName, Callback callback) {
    if (!callback)
        return;
    auto& state = State();
    if (state.Immediately) {
        callback(Read(assetName));
        return;
    }
    const std::uint64_t id = state.NextId++;
    // Stored before the task starts, since the task carries only the id.
    state.Pending.emplace(id, Request{assetName, std::move(callback)});
    AnswerNextFrame(id).Forget();
}

std::size_t AssetReader::PendingCount() {
    return State().Pending.size();
}

void AssetReader::SetCompleteImmediately(bool immediately) {
    State().Immediately = immediately;
}

void AssetReader::FailPath(const std::string& assetName, const std::string& errorMessage) {
    State().FailPaths[assetName] = errorMessage;
}

void AssetReader::ClearFailPaths() {
    State().FailPaths.clear();
}

void AssetReader::Reset() {
    auto& state = State();
    state.Immediately = false;
    state.FailPaths.clear();
    state.GeneratedRoot.clear();
    // The callbacks are destroyed after the map is empty, so one that touches the reader finds no stale request.
    std::map<std::uint64_t, Request> dropped(std::move(state.Pending));
    // A moved-from map is valid but its content is unspecified; clearing makes it surely empty
    // before the dropped callbacks are destroyed.
    state.Pending.clear();
}

} // namespace engine::appfw
