#pragma once

#include "framework/core/VexaInstance.h"

#include <optional>
#include <string>
#include <vector>

// Appends and reads text lines in files. The file of (path, name) is path + "//" + name.
class VexaFilesDataManager : public VexaInstance<VexaFilesDataManager> {
public:
    // "jar:file://" + data path + "!/assets/".
    static std::string PathURL();
    // "jar:file://" + data path + "!/assets//my.xml".
    std::string filepath;

    VexaFilesDataManager();

    // Appends `info` and a line end, creating the file when it does not exist.
    void CreateFile(const std::string& path, const std::string& name, const std::string& info);
    // The same under the persistent data folder.
    void CreateFile(const std::string& name, const std::string& info);
    // Every line of the file in order; null when it cannot be opened.
    std::optional<std::vector<std::string>> LoadFile(const std::string& path, const std::string& name);
    void DeleteFile(const std::string& path, const std::string& name);
};
