/*
 * Defines the quality levels and a record that ties a device name and a model name to one of them;
 * the record offers getters but no setters and lists its members for JSON.
 */
#pragma once

#include "engine/json/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class VexaQualityLevelType : std::uint8_t {
    Fastest = 0,
    Fast = 1,
    Simple = 2,
    Good = 3,
    Beautiful = 4,
    Fantastic = 5,
};

std::string ToString(VexaQualityLevelType value);
std::optional<VexaQualityLevelType> TryParseVexaQualityLevelType(std::string_view text);

// One device class and the quality level it runs at.
class VexaDeviceModel {
public:
    const std::string& DeviceName() const { return m_DeviceName; }
    const std::string& ModelName() const { return m_ModelName; }
    VexaQualityLevelType QualityLevel() const { return m_QualityLevel; }

private:
    std::string m_DeviceName;
    std::string m_ModelName;
    // A default-built model is at the lowest value, so it looks the same as one set to Fastest.
    VexaQualityLevelType m_QualityLevel = VexaQualityLevelType::Fastest;

    // Each value is listed twice, as field and as getter, so a new one needs both entries.
    VEXA_JSON_RECORD(VexaDeviceModel, VEXA_FIELD_ONLY(m_DeviceName), VEXA_FIELD_ONLY(m_ModelName),
                     VEXA_FIELD_ONLY(m_QualityLevel), VEXA_PROPERTY_READONLY(DeviceName),
                     VEXA_PROPERTY_READONLY(ModelName), VEXA_PROPERTY_READONLY(QualityLevel))
};
