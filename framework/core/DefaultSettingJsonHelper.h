#pragma once

#include "framework/core/DefaultSettingHelper.h"

// The file back end as configured for the JSON variant. Records are read and written by their own type
// through the same field-based JSON as DefaultSettingHelper; reads by a runtime type, which would go through
// the pluggable JSON interface, do not exist here, so the two back ends keep the same keys and texts.
class DefaultSettingJsonHelper : public DefaultSettingHelper {};
