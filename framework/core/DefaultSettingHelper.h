#pragma once

#include "engine/appfw/DefaultSetting.h"
#include "engine/appfw/DefaultSettingSerializer.h"
#include "engine/appfw/SettingHelperBase.h"

#include <mutex>
#include <string>
#include <vector>

// Settings back end that keeps the whole map in one file in the persistent data folder, in the framework's
// settings serialisation (version 0).
//
// - Nothing is written before a load has run (m_IsLoaded), so a save during start-up cannot put an empty map
//   over a file not yet read.
// - A file that does not load is logged and Load answers false, but the store goes on: it holds the settings
//   that came whole before the damage, and the next save first moves the unreadable file aside to a sibling
//   "VexaSetting.dat.corrupt" (".corrupt1", ... when taken) and then writes the store in its place, so later
//   runs load that. When the file can not be moved, nothing is written and a later save tries again.
// - A save writes a sibling file, flushes it to disk and renames it over the old one: a crash or a full disk
//   during a save leaves the previous file whole, and a failed save leaves the in-memory map as it was.
// - Load and Save hold m_FileLock, so a save from another thread cannot interleave with a load; everything
//   else runs on the main thread.
class DefaultSettingHelper : public engine::appfw::SettingHelperBase {
public:
    static constexpr const char* SettingFileName = "VexaSetting.dat";

    DefaultSettingHelper();

    // The persistent data folder combined with the settings file name, with forward slashes; computed on
    // every use so that it follows the data folder.
    static std::string FilePath();

    bool Load() override;
    bool Save() override;
    bool IsLoaded() const { return m_IsLoaded; }

    int Count() const override;
    bool HasSetting(const std::string& settingName) const override;
    bool RemoveSetting(const std::string& settingName) override;
    void RemoveAllSettings() override;
    std::vector<std::string> GetAllSettingNames() const override;
    void GetAllSettingNames(std::vector<std::string>& results) const override;

    bool GetBool(const std::string& settingName) const override;
    bool GetBool(const std::string& settingName, bool defaultValue) const override;
    void SetBool(const std::string& settingName, bool value) override;
    int GetInt(const std::string& settingName) const override;
    int GetInt(const std::string& settingName, int defaultValue) const override;
    void SetInt(const std::string& settingName, int value) override;
    float GetFloat(const std::string& settingName) const override;
    float GetFloat(const std::string& settingName, float defaultValue) const override;
    void SetFloat(const std::string& settingName, float value) override;
    std::string GetString(const std::string& settingName) const override;
    std::string GetString(const std::string& settingName, const std::string& defaultValue) const override;
    void SetString(const std::string& settingName, const std::string& value) override;

protected:
    engine::appfw::DefaultSetting m_Settings;
    engine::appfw::DefaultSettingSerializer m_Serializer;
    bool m_IsLoaded = false;
    // The file at FilePath() did not load; it is moved aside before the next save writes there.
    bool m_KeepAsidePending = false;
    std::mutex m_FileLock;
};
