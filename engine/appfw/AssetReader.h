#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine::appfw {

// The outcome of reading one asset.
struct AssetReadResult {
    std::string AssetName;
    bool Success = false;
    std::string Bytes;        // the file's whole content (text assets are UTF-8)
    std::string ErrorMessage; // set when Success is false
};

// Reads assets from the content root (engine::Application::ContentRoot()).
//
// Asset names are the paths the framework builds, such as
// "Assets/GameMain/Vexa/Localization/English/Dictionaries/Default.json". The leading "Assets/GameMain/" (or
// "Assets/VexaFramework/", the framework's own assets) is dropped and the rest is taken relative to the content
// root: content/Vexa/Localization/English/...
// A name without that prefix is taken relative to the content root as it is. Names that are empty, absolute,
// use '\' or climb out with ".." are refused.
//
// Assets the build makes from the content tree (the binary form of data tables) are written under a second,
// generated root that mirrors the content tree. A name whose file is not under the content root is looked up
// there; the content root wins when both hold the file.
//
// ReadAsync answers on a later frame, from the frame loop, never inside the call (unless the test switch
// SetCompleteImmediately is on). The callback runs on the main thread.
class AssetReader {
public:
    using Callback = std::function<void(const AssetReadResult& result)>;

    // The file an asset name maps to: a downloaded update of it in UpdatedResourcesRoot() first, then the packaged
    // one under the content root, then the generated root. Empty when the name is refused (absolute, or leaving
    // the folder).
    static std::filesystem::path ResolvePath(const std::string& assetName);

    // Where resource updates are kept: "Resources" in the read-write (persistent data) folder.
    static std::filesystem::path UpdatedResourcesRoot();

    // The generated root; empty (the default, and after Reset) means none.
    static const std::filesystem::path& GeneratedContentRoot();
    static void SetGeneratedContentRoot(std::filesystem::path root);

    // Reads inside the call.
    static AssetReadResult Read(const std::string& assetName);
    // Reads and answers on a later frame.
    static void ReadAsync(const std::string& assetName, Callback callback);

    // Requests not answered yet.
    static std::size_t PendingCount();

    // Test switches. Immediately: ReadAsync answers inside the call. FailPath: every read of this asset name
    // fails with the given message. Reset: both off, no generated root, pending requests dropped unanswered.
    static void SetCompleteImmediately(bool immediately);
    static void FailPath(const std::string& assetName, const std::string& errorMessage = "Simulated read failure.");
    static void ClearFailPaths();
    static void Reset();
};

} // namespace engine::appfw
