#pragma once

#include <string>
#include <vector>

// The app's folders and small file operations. File-system failures reach the caller as engine::IOException,
// except where stated.
class VexaFileUtils {
public:
    // The read-write folder `path` under the app's read-write data folder, created when missing; the answer ends
    // with "/".
    static std::string GetReadWritePath(const std::string& path);
    // The folder `path` under the device's shared storage, created when missing; the answer ends with "/".
    static std::string GetCustomPath(const std::string& path);
    // The file `fileName` under the read-write data folder; nothing is created.
    static std::string GetFileInReadWritePath(const std::string& fileName);
    // Whether the file exists (a folder does not count).
    static bool IsExists(const std::string& fileName);
    // Creates the folder when missing; a failure is raised as IOException "Failed to create target directory:"
    // followed by its reason.
    static void IsNotExistsToCreateDirectory(const std::string& filePath);
    // Writes `contents` to the file, replacing it.
    static void CreateFile(const std::string& path, const std::string& contents);
    // Deletes the folder with all its contents when it exists; `isReadWritePath` takes `path` under the
    // read-write data folder.
    static void DeleteDirectory(const std::string& path, bool isReadWritePath);
    // Deletes every file below the folder except ".gitkeep" files, then the folders left empty, the folder
    // itself included.
    static void RemoveEmptyDirectory(const std::string& sourcePath);
    // Names of the files below the asset folder "Assets/GameMain/{path}" (searched recursively), ".meta" files
    // left out; empty when the folder does not exist.
    static std::vector<std::string> GetFiles(const std::string& path);
    // "IOS" on macOS and iPhone, "Android" on Android, "Windows64" elsewhere.
    static std::string GetPlatformPath();

    // The read-write data folder: the app's persistent data folder.
    static std::string ReadWritePath();
    // The root of the device's shared storage, "/storage/emulated/0" unless set (tests point it at a temporary
    // folder).
    static const std::string& SharedStorageRoot();
    static void SetSharedStorageRoot(std::string root);
};
