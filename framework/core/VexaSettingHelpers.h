#pragma once

#include "engine/appfw/SettingHelperBase.h"

#include <memory>
#include <string>

// The settings back end named by the first scene's configuration ("DefaultSettingHelper",
// "DefaultSettingJsonHelper", "DevicePrefsSettingHelper", "DevicePrefsSettingJsonHelper"). An unknown name is
// logged and answered with the file back end, so the player's progress is still kept on disk.
std::shared_ptr<engine::appfw::SettingHelperBase> CreateSettingHelper(const std::string& name);
