#pragma once

#include "engine/appfw/DefaultSetting.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <ostream>

namespace engine::appfw {

// Versioned serialiser of the settings map. A stream is the header (the five ASCII bytes "VXSET" and one
// version byte) followed by the body that the callback of that version writes. Writers use the highest
// registered version; readers pick the callback by the version in the header.
//
// Serialize answers what the callback answers, false when no callback is registered. Deserialize throws
// engine::FormatException on a missing or wrong header, engine::NotSupportedException on a version without a
// callback, and lets the callback's own failure through; it never reads past what the stream holds.
class DefaultSettingSerializer {
public:
    using SerializeCallback = std::function<bool(std::ostream& stream, const DefaultSetting& data)>;
    using DeserializeCallback = std::function<DefaultSetting(std::istream& stream)>;

    static constexpr char Header[5] = {'V', 'X', 'S', 'E', 'T'};

    void RegisterSerializeCallback(std::uint8_t version, SerializeCallback callback);
    void RegisterDeserializeCallback(std::uint8_t version, DeserializeCallback callback);

    bool Serialize(std::ostream& stream, const DefaultSetting& data) const;
    bool Serialize(std::ostream& stream, const DefaultSetting& data, std::uint8_t version) const;
    DefaultSetting Deserialize(std::istream& stream) const;

    // A serialiser with version 0 registered over DefaultSetting::Serialize / Deserialize.
    static DefaultSettingSerializer CreateDefault();

private:
    std::map<std::uint8_t, SerializeCallback> m_SerializeCallbacks;
    std::map<std::uint8_t, DeserializeCallback> m_DeserializeCallbacks;
};

} // namespace engine::appfw
