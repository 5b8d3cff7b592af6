#pragma once

#include "framework/ui/VexaUIFormBaseInfo.h"

#include <string>

// The game's form table row ("UIFormInfo"): the framework's row under the game's own type, so that the game's table
// and the framework's are separate tables. Same columns and encodings.
class VexaUIFormInfo : public VexaUIFormBaseInfo {
public:
    VEXA_JSON_RECORD_DERIVED(VexaUIFormInfo, VexaUIFormBaseInfo)
    std::string Serialization() const override { return ::engine::json::ToJson(*this); }
    std::string Serialization2() const override { return ::engine::json::MapperToJson(*this); }
};
