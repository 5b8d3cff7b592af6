/*
 * Turns JSON into a list of device models and looks up the quality level by model name.
 */
#include "game/shell/VexaDeviceModelConfig.h"

#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDebug.h"

#include <exception>

VexaDeviceModelConfig VexaDeviceModelConfig::FromJson(std::string_view text) {
    try {
        // When the reader throws, even part way, the caller gets an empty list, for which each
        // lookup answers Fastest.
        return engine::json::FromJson<VexaDeviceModelConfig>(text);
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("The device model list can not be read: ") + error.what());
        return {};
    }
}

void VexaDeviceModelConfig::RemoveVexaDeviceModelAt(std::size_t index) {
    // With three records, index 2 erases the last and index 3 does nothing.
    if (index < m_VexaDeviceModels.size())
        m_VexaDeviceModels.erase(m_VexaDeviceModels.begin() + static_cast<std::ptrdiff_t>(index));
}

VexaQualityLevelType VexaDeviceModelConfig::GetDefaultQualityLevel(const std::string& deviceModel) const {
    for (const VexaDeviceModel& model : m_VexaDeviceModels) {
        if (model.ModelName() == deviceModel)
            return model.QualityLevel();
    }
    return VexaQualityLevelType::Fastest;
}
