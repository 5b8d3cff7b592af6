/*
 * Keeps the settings in memory and moves the whole map to and from one file. Load fills the map
 * or, when the file is damaged, salvages its readable start and marks the file to be set aside.
 * Save serialises the map, acts on that mark and then replaces the file. The getters, setters and
 * removals work on memory alone, so a change reaches the file only through a later Save.
 */
#include "framework/core/DefaultSettingHelper.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/base/Application.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <sstream>

namespace {

void LogFailure(const char* operation, const std::string& reason) {
    engine::Log::Write(engine::LogLevel::Warning,
                       std::string(operation) + " settings failure with exception '" + reason + "'.");
}

// The settings that came whole before the damage of a version-0 file; none for a file of another kind.
engine::appfw::DefaultSetting ReadableSettings(const std::string& bytes) {
    using engine::appfw::DefaultSettingSerializer;
    engine::appfw::DefaultSetting readable;
    // Built with an explicit length, so the header needs no terminating zero.
    const std::string header = std::string(DefaultSettingSerializer::Header, sizeof DefaultSettingSerializer::Header);
    // The size test comes first so that the version byte exists before it is read. A file that is
    // too short, has another header or has a version other than 0 yields an empty map.
    if (bytes.size() > header.size() && bytes.starts_with(header) && bytes[header.size()] == '\0') {
        std::istringstream stream(bytes.substr(header.size() + 1));
        readable.DeserializeReadable(stream);
    }
    return readable;
}

} // namespace

DefaultSettingHelper::DefaultSettingHelper() : m_Serializer(engine::appfw::DefaultSettingSerializer::CreateDefault()) {}

std::string DefaultSettingHelper::FilePath() {
    std::string path = (std::filesystem::path(engine::Application::PersistentDataPath()) / SettingFileName).string();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool DefaultSettingHelper::Load() {
    std::lock_guard<std::mutex> lock(m_FileLock);
    // Set before the read, so a failed load also opens the way for saves; otherwise one damaged
    // file would block saving for the rest of the run.
    m_IsLoaded = true;
    m_KeepAsidePending = false;
    std::string path;
    // Declared outside the try block because the salvage after it needs whatever was read.
    std::string bytes;
    try {
        path = FilePath();
        // A missing file, as on a first run, counts as success and leaves the in-memory map as it
        // is.
        if (!std::filesystem::exists(path))
            return true;
        std::string error;
        if (!engine::appfw::ReadWholeFile(path, bytes, &error))
            throw engine::IOException(error);
        std::istringstream stream(bytes);
        // If this throws, the code after the handler replaces the map with the salvaged settings.
        m_Settings = m_Serializer.Deserialize(stream);
        return true;
    } catch (const std::exception& exception) {
        LogFailure("Load", exception.what());
    }
    // The store goes on with what came whole before the damage; the file is moved aside before it is written.
    m_Settings = ReadableSettings(bytes);
    m_KeepAsidePending = true;
    engine::Log::Error("The settings file '" + path + "' can not be read; the " + std::to_string(m_Settings.Count()) +
                       " settings read whole before the damage are kept and the file is moved aside at the next save.");
    return false;
}

bool DefaultSettingHelper::Save() {
    std::lock_guard<std::mutex> lock(m_FileLock);
    if (!m_IsLoaded)
        return false;
    try {
        std::ostringstream stream;
        // Serialised into memory before any file is touched, so a failure here leaves the old file
        // in place and the keep-aside mark set.
        if (!m_Serializer.Serialize(stream, m_Settings)) {
            throw engine::IOException("The settings could not be serialised.");
        }
        if (m_KeepAsidePending) {
            // Must come before the write, which would otherwise replace the damaged file and lose
            // its contents.
            if (!engine::appfw::KeepUnreadableFileAside(FilePath(), "Settings"))
                return false;
            // Cleared only once the move has succeeded, so a failed move is tried again at the
            // next save. If the write below then fails, the next save does not repeat the move.
            m_KeepAsidePending = false;
        }
        std::string error;
        if (!engine::appfw::WriteFileAtomically(FilePath(), stream.view(), &error))
            throw engine::IOException(error);
        return true;
    } catch (const std::exception& exception) {
        LogFailure("Save", exception.what());
        return false;
    }
}

int DefaultSettingHelper::Count() const {
    return static_cast<int>(m_Settings.Count());
}

bool DefaultSettingHelper::HasSetting(const std::string& settingName) const {
    return m_Settings.HasSetting(settingName);
}

bool DefaultSettingHelper::RemoveSetting(const std::string& settingName) {
    return m_Settings.RemoveSetting(settingName);
}

// The file keeps its old contents until the next Save, which then writes an empty map; a Load
// before that brings the stored settings back.
void DefaultSettingHelper::RemoveAllSettings() {
    m_Settings.RemoveAllSettings();
}

std::vector<std::string> DefaultSettingHelper::GetAllSettingNames() const {
    return m_Settings.GetAllSettingNames();
}

void DefaultSettingHelper::GetAllSettingNames(std::vector<std::string>& results) const {
    m_Settings.GetAllSettingNames(results);
}

// Without a default, the answer for a missing name is left to the in-memory map; the int, float
// and string getters do the same.
bool DefaultSettingHelper::GetBool(const std::string& settingName) const {
    return m_Settings.GetBool(settingName);
}

bool DefaultSettingHelper::GetBool(const std::string& settingName, bool defaultValue) const {
    return m_Settings.GetBool(settingName, defaultValue);
}

void DefaultSettingHelper::SetBool(const std::string& settingName, bool value) {
    m_Settings.SetBool(settingName, value);
}

int DefaultSettingHelper::GetInt(const std::string& settingName) const {
    return m_Settings.GetInt(settingName);
}

int DefaultSettingHelper::GetInt(const std::string& settingName, int defaultValue) const {
    return m_Settings.GetInt(settingName, defaultValue);
}

void DefaultSettingHelper::SetInt(const std::string& settingName, int value) {
    m_Settings.SetInt(settingName, value);
}

float DefaultSettingHelper::GetFloat(const std::string& settingName) const {
    return m_Settings.GetFloat(settingName);
}

float DefaultSettingHelper::GetFloat(const std::string& settingName, float defaultValue) const {
    return m_Settings.GetFloat(settingName, defaultValue);
}

void DefaultSettingHelper::SetFloat(const std::string& settingName, float value) {
    m_Settings.SetFloat(settingName, value);
}

std::string DefaultSettingHelper::GetString(const std::string& settingName) const {
    return m_Settings.GetString(settingName);
}

std::string DefaultSettingHelper::GetString(const std::string& settingName, const std::string& defaultValue) const {
    return m_Settings.GetString(settingName, defaultValue);
}

void DefaultSettingHelper::SetString(const std::string& settingName, const std::string& value) {
    m_Settings.SetString(settingName, value);
}
