/*
 * Keeps text files line by line through standard streams: each CreateFile call opens the file,
 * appends and closes it, and LoadFile reads the lines back. No stream stays open between calls.
 * Writing and deleting report failure by IOException, reading by an empty optional.
 */
#include "framework/core/VexaFilesDataManager.h"

#include "engine/base/Application.h"
#include "engine/base/Exception.h"
#include "framework/core/VexaDebug.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::string FileOf(const std::string& path, const std::string& name) {
    // POSIX systems treat repeated slashes as one, so "/data//log.txt" names the same file as
    // "/data/log.txt".
    return path + "//" + name;
}

} // namespace

std::string VexaFilesDataManager::PathURL() {
    return "jar:file://" + engine::Application::DataPath() + "!/assets/";
}

VexaFilesDataManager::VexaFilesDataManager()
    : filepath("jar:file://" + engine::Application::DataPath() + "!/assets//my.xml") {}

void VexaFilesDataManager::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
    VexaDebug::Log(path);
    const std::string file = FileOf(path, name);
    // Append mode creates a missing file but not a missing folder, which ends in the exception
    // below. Calls with "a" and "b" leave two lines, in that order.
    std::ofstream stream(std::filesystem::path(file), std::ios::binary | std::ios::app);
    if (!stream)
        throw engine::IOException("Cannot open the file '" + file + "'.");
    stream << info << '\n';
    stream.close();
    if (!stream)
        throw engine::IOException("Cannot write the file '" + file + "'.");
}

void VexaFilesDataManager::CreateFile(const std::string& name, const std::string& info) {
    CreateFile(engine::Application::PersistentDataPath(), name, info);
}

std::optional<std::vector<std::string>> VexaFilesDataManager::LoadFile(const std::string& path,
                                                                       const std::string& name) {
    std::ifstream stream(std::filesystem::path(FileOf(path, name)), std::ios::binary);
    // Null means the file did not open; an empty file gives an empty list.
    if (!stream)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(stream, line)) {
        // Drops the carriage return of a Windows line end, which binary mode leaves in the line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void VexaFilesDataManager::DeleteFile(const std::string& path, const std::string& name) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so deleting twice is harmless.
    std::filesystem::remove(std::filesystem::path(FileOf(path, name)), error);
    if (error)
        throw engine::IOException("Cannot delete the file '" + FileOf(path, name) + "': " + error.message());
}
