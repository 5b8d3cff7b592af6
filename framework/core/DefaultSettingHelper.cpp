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

} // namespace

DefaultSettingHelper::DefaultSettingHelper() {
    m_Serializer.RegisterSerializeCallback(0, [](std::ostream& stream, const engine::appfw::DefaultSetting& data) {
        data.Serialize(stream);
        return true;
    });
    m_Serializer.RegisterDeserializeCallback(0, [](std::istream& stream) {
        engine::appfw::DefaultSetting data;
        data.Deserialize(stream);
        return data;
    });
}

std::string DefaultSettingHelper::FilePath() {
    std::string path = (std::filesystem::path(engine::Application::PersistentDataPath()) / SettingFileName).string();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool DefaultSettingHelper::Load() {
    std::lock_guard<std::mutex> lock(m_FileLock);
    try {
        const std::string path = FilePath();
        if (!std::filesystem::exists(path)) {
            m_IsLoaded = true;
            return true;
        }
        std::string bytes;
        std::string error;
        if (!engine::appfw::ReadWholeFile(path, bytes, &error))
            throw engine::IOException(error);
        std::istringstream stream(std::move(bytes));
        m_Settings = m_Serializer.Deserialize(stream);
        m_IsLoaded = true;
        return true;
    } catch (const std::exception& exception) {
        LogFailure("Load", exception.what());
        return false;
    }
}

bool DefaultSettingHelper::Save() {
    std::lock_guard<std::mutex> lock(m_FileLock);
    if (!m_IsLoaded)
        return false;
    try {
        std::ostringstream stream;
        if (!m_Serializer.Serialize(stream, m_Settings)) {
            throw engine::IOException("The settings could not be serialised.");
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

void DefaultSettingHelper::RemoveAllSettings() {
    m_Settings.RemoveAllSettings();
}

std::vector<std::string> DefaultSettingHelper::GetAllSettingNames() const {
    return m_Settings.GetAllSettingNames();
}

void DefaultSettingHelper::GetAllSettingNames(std::vector<std::string>& results) const {
    m_Settings.GetAllSettingNames(results);
}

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
