/*
 * Maps a back end name to a newly made settings helper by exact, case-sensitive comparison, so
 * each call gives its caller a separate object.
 */
#include "framework/core/VexaSettingHelpers.h"

#include "framework/core/DefaultSettingJsonHelper.h"
#include "framework/core/DevicePrefsSettingJsonHelper.h"
#include "framework/core/VexaDebug.h"

std::shared_ptr<engine::appfw::SettingHelperBase> CreateSettingHelper(const std::string& name) {
    if (name == "DefaultSettingHelper")
        return std::make_shared<DefaultSettingHelper>();
    if (name == "DefaultSettingJsonHelper")
        return std::make_shared<DefaultSettingJsonHelper>();
    if (name == "DevicePrefsSettingHelper")
        return std::make_shared<DevicePrefsSettingHelper>();
    if (name == "DevicePrefsSettingJsonHelper")
        return std::make_shared<DevicePrefsSettingJsonHelper>();
    // An empty or differently spelled name also ends here, so the caller gets a helper whatever
    // the name was.
    VexaDebug::Error("Unknown settings back end '" + name + "'; the settings file back end is used.");
    return std::make_shared<DefaultSettingHelper>();
}
