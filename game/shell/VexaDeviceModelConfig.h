#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaDeviceModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A list of device models with the quality level each runs at, read from JSON with the field names as keys:
// {"m_VexaDeviceModels": [{"m_DeviceName": "...", "m_ModelName": "...", "m_QualityLevel": 3}]}.
class VexaDeviceModelConfig {
public:
    // Reads the list; a text that is not such a record is logged and gives an empty list.
    static VexaDeviceModelConfig FromJson(std::string_view text);

    // A copy of the list.
    std::vector<VexaDeviceModel> GetVexaDeviceModels() const { return m_VexaDeviceModels; }
    // Appends an empty record.
    void NewVexaDeviceModel() { m_VexaDeviceModels.emplace_back(); }
    // An index outside the list changes nothing.
    void RemoveVexaDeviceModelAt(std::size_t index);
    // The level of the first record whose model name is exactly deviceModel (letter case counts); Fastest when
    // none is. The desktop reports no model name of its own, so the caller gives it.
    VexaQualityLevelType GetDefaultQualityLevel(const std::string& deviceModel) const;

private:
    std::vector<VexaDeviceModel> m_VexaDeviceModels;

    VEXA_JSON_RECORD(VexaDeviceModelConfig, VEXA_FIELD_ONLY(m_VexaDeviceModels))
};
