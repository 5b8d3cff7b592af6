#pragma once

#include "framework/core/DevicePrefsSettingHelper.h"

// The preference-store back end as configured for the JSON variant; see DefaultSettingJsonHelper.
class DevicePrefsSettingJsonHelper : public DevicePrefsSettingHelper {};
