#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/SettingHelperBase.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::appfw {

// The framework's settings store: the operations of its back end, forwarded. The component owns which back end
// is used (a MemorySettingHelper until another is set). It loads the back end when it starts, unless Load was
// already called, and saves it when the framework shuts down. A failed load is logged at error level as
// "Load settings failure."; a failed save as "Save settings failure.".
class SettingComponent : public FrameworkComponent {
public:
    SettingComponent();

    const std::shared_ptr<SettingHelperBase>& GetSettingHelper() const { return m_SettingHelper; }
    // A null helper is refused with ArgumentNullException.
    void SetSettingHelper(std::shared_ptr<SettingHelperBase> helper);

    bool Load();
    bool Save();
    bool IsLoadCalled() const { return m_LoadCalled; }
    // The last Load failed (a damaged file: what read whole is used, the file is kept aside at the next save).
    bool LoadFailed() const { return m_LoadFailed; }
    // Called after each failed Save; the settings stay in memory and the next Save tries again.
    void SetSaveFailedHandler(std::function<void()> handler) { m_SaveFailed = std::move(handler); }

    int Count() const { return m_SettingHelper->Count(); }
    bool HasSetting(const std::string& settingName) const { return m_SettingHelper->HasSetting(settingName); }
    bool RemoveSetting(const std::string& settingName) { return m_SettingHelper->RemoveSetting(settingName); }
    void RemoveAllSettings() { m_SettingHelper->RemoveAllSettings(); }
    std::vector<std::string> GetAllSettingNames() const { return m_SettingHelper->GetAllSettingNames(); }
    void GetAllSettingNames(std::vector<std::string>& results) const { m_SettingHelper->GetAllSettingNames(results); }

    bool GetBool(const std::string& settingName) const { return m_SettingHelper->GetBool(settingName); }
    bool GetBool(const std::string& settingName, bool defaultValue) const {
        return m_SettingHelper->GetBool(settingName, defaultValue);
    }
    void SetBool(const std::string& settingName, bool value) { m_SettingHelper->SetBool(settingName, value); }
    int GetInt(const std::string& settingName) const { return m_SettingHelper->GetInt(settingName); }
    int GetInt(const std::string& settingName, int defaultValue) const {
        return m_SettingHelper->GetInt(settingName, defaultValue);
    }
    void SetInt(const std::string& settingName, int value) { m_SettingHelper->SetInt(settingName, value); }
    float GetFloat(const std::string& settingName) const { return m_SettingHelper->GetFloat(settingName); }
    float GetFloat(const std::string& settingName, float defaultValue) const {
        return m_SettingHelper->GetFloat(settingName, defaultValue);
    }
    void SetFloat(const std::string& settingName, float value) { m_SettingHelper->SetFloat(settingName, value); }
    std::string GetString(const std::string& settingName) const { return m_SettingHelper->GetString(settingName); }
    std::string GetString(const std::string& settingName, const std::string& defaultValue) const {
        return m_SettingHelper->GetString(settingName, defaultValue);
    }
    void SetString(const std::string& settingName, const std::string& value) {
        m_SettingHelper->SetString(settingName, value);
    }

    template <typename T> T GetObject(const std::string& settingName) {
        return m_SettingHelper->GetObject<T>(settingName);
    }
    template <typename T> T GetObject(const std::string& settingName, T defaultObj) {
        return m_SettingHelper->GetObject<T>(settingName, std::move(defaultObj));
    }
    template <typename T> void SetObject(const std::string& settingName, const T& obj) {
        m_SettingHelper->SetObject(settingName, obj);
    }

    void Start() override;
    void Shutdown() override;

private:
    std::shared_ptr<SettingHelperBase> m_SettingHelper;
    bool m_LoadFailed = false;
    std::function<void()> m_SaveFailed;
    bool m_LoadCalled = false;
};

} // namespace engine::appfw
