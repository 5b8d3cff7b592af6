/*
 * Places the app's folders under two roots, the persistent data folder and the shared storage, and
 * creates, lists and deletes what lies in them. The path getters join names with Combine, and the
 * two that promise a folder create it before they return. File-system calls mostly report through
 * error codes, which are turned into engine::IOException with the path or the system's reason. The
 * deleting and listing methods collect paths first and act on them afterwards. A missing folder
 * counts as nothing to do, not as a failure.
 */
#include "framework/core/VexaFileUtils.h"

#include "engine/appfw/AssetReader.h"
#include "engine/base/Application.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEnginePathExtension.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string& SharedRoot() {
    // Bound on the first call; later calls reach the same string, so a root set through
    // SetSharedStorageRoot applies to every later GetCustomPath.
    static std::string& root = engine::NeverDestroyed<std::string>("/storage/emulated/0");
    return root;
}

fs::path PathOf(const std::string& text) {
    return fs::path(text);
}

// Gives messages of the form "Cannot remove '/a/b': reason".
[[noreturn]] void ThrowIO(const std::string& what, const std::string& path, const std::error_code& error) {
    throw engine::IOException(what + " '" + path + "': " + error.message());
}

// A folder whose subfolders are removed first when they end up empty; true when it was removed itself.
bool RemoveEmptyFolders(const fs::path& folder) {
    std::error_code error;
    // The children are collected before any is removed, so the folder does not change while it is
    // being iterated.
    std::vector<fs::path> children;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        children.push_back(it->path());
    if (error)
        ThrowIO("Cannot list", folder.string(), error);
    bool empty = true;
    // The loop goes on after a child that stays, so empty folders beside it are still removed.
    // With an empty "a/b" and a file in "c", "b" goes, then "a", while "c" and the top folder
    // stay.
    for (const fs::path& child : children) {
        // symlink_status does not follow links: a link to a folder counts as content, so its
        // target is never entered and the folder holding the link stays.
        if (fs::is_directory(fs::symlink_status(child)) && RemoveEmptyFolders(child))
            continue;
        empty = false;
    }
    if (!empty)
        return false;
    fs::remove(folder, error);
    if (error)
        ThrowIO("Cannot remove", folder.string(), error);
    return true;
}

} // namespace

std::string VexaFileUtils::ReadWritePath() {
    return engine::Application::PersistentDataPath();
}

const std::string& VexaFileUtils::SharedStorageRoot() {
    return SharedRoot();
}

void VexaFileUtils::SetSharedStorageRoot(std::string root) {
    SharedRoot() = std::move(root);
}

std::string VexaFileUtils::GetReadWritePath(const std::string& path) {
    // The added "/" gives the answer its trailing slash: "save" under "/data/app" becomes
    // "/data/app/save/".
    const std::string folder = VexaEnginePathExtension::Combine(ReadWritePath(), path + "/");
    IsNotExistsToCreateDirectory(folder);
    return folder;
}

std::string VexaFileUtils::GetCustomPath(const std::string& path) {
    const std::string folder = VexaEnginePathExtension::Combine(SharedStorageRoot(), path + "/");
    IsNotExistsToCreateDirectory(folder);
    return folder;
}

std::string VexaFileUtils::GetFileInReadWritePath(const std::string& fileName) {
    return VexaEnginePathExtension::Combine(ReadWritePath(), fileName);
}

bool VexaFileUtils::IsExists(const std::string& fileName) {
    std::error_code error;
    // The overload with an error code returns false when the check itself fails, so this method
    // raises no IOException.
    return fs::is_regular_file(PathOf(fileName), error);
}

void VexaFileUtils::IsNotExistsToCreateDirectory(const std::string& filePath) {
    std::error_code error;
    const fs::path folder = PathOf(filePath);
    if (fs::is_directory(folder, error))
        return;
    // Creates missing parent folders too. On success it also clears whatever error the check above
    // left behind.
    fs::create_directories(folder, error);
    if (error)
        throw engine::IOException("Failed to create target directory:" + error.message());
}

void VexaFileUtils::CreateFile(const std::string& path, const std::string& contents) {
    // Binary mode keeps line ends as they are in `contents`. The parent folder must exist, because
    // opening a file does not create it.
    std::ofstream file(PathOf(path), std::ios::binary | std::ios::trunc);
    if (!file)
        throw engine::IOException("Cannot write the file '" + path + "'.");
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes the buffer, so a write that fails only then, for instance on a full disk, is
    // still caught by the check that follows.
    file.close();
    if (!file)
        throw engine::IOException("Cannot write the file '" + path + "'.");
    VexaDebug::Log("Create" + path);
}

void VexaFileUtils::DeleteDirectory(const std::string& path, bool isReadWritePath) {
    const std::string folder = isReadWritePath ? VexaEnginePathExtension::Combine(ReadWritePath(), path + "/") : path;
    std::error_code error;
    // A missing folder, or a path that names a file, ends the call quietly and without a log line.
    if (!fs::is_directory(PathOf(folder), error))
        return;
    fs::remove_all(PathOf(folder), error);
    if (error)
        ThrowIO("Cannot remove", folder, error);
    VexaDebug::Log("Remove:" + folder);
}

void VexaFileUtils::RemoveEmptyDirectory(const std::string& sourcePath) {
    const fs::path root = PathOf(sourcePath);
    std::error_code error;
    if (!fs::is_directory(root, error))
        return;
    // Deleting during a recursive iteration could upset the iterator, so the files are listed in
    // full first. A listing that fails midway throws before anything has been deleted.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory() && it->path().string().find(".gitkeep") == std::string::npos)
            files.push_back(it->path());
    }
    if (error)
        ThrowIO("Cannot list", sourcePath, error);
    for (const fs::path& file : files) {
        fs::remove(file, error);
        if (error)
            ThrowIO("Cannot remove", file.string(), error);
    }
    VexaDebug::Log("Remove:" + sourcePath);
    // Runs after the files are gone, since only then do their folders count as empty. The root
    // stays if anything below it was kept.
    RemoveEmptyFolders(root);
}

std::vector<std::string> VexaFileUtils::GetFiles(const std::string& path) {
    std::vector<std::string> names;
    const fs::path folder = engine::appfw::AssetReader::ResolvePath("Assets/GameMain/" + path);
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return names;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory())
            continue;
        const std::string name = it->path().filename().string();
        // The length test comes first because a shorter name would make size() - 5 wrap around and
        // compare throw. "a.png.meta" is left out.
        if (name.size() >= 5 && name.compare(name.size() - 5, 5, ".meta") == 0)
            continue;
        files.push_back(it->path());
    }
    if (error)
        ThrowIO("Cannot list", folder.string(), error);
    // The folder's own order differs between file systems; sorted paths keep the answer stable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        names.push_back(file.filename().string());
    engine::Log::Info(std::to_string(names.size()));
    return names;
}

std::string VexaFileUtils::GetPlatformPath() {
    switch (engine::Application::Platform()) {
    case engine::PlatformId::MacOS:
    case engine::PlatformId::IPhone:
        return "IOS";
    case engine::PlatformId::Android:
        return "Android";
    default:
        return "Windows64";
    }
}
