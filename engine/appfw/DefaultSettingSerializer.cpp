#include "engine/appfw/DefaultSettingSerializer.h"

#include "engine/base/Exception.h"

#include <cstring>

namespace engine::appfw {

void DefaultSettingSerializer::RegisterSerializeCallback(std::uint8_t version, SerializeCallback callback) {
    if (!callback)
        throw ArgumentNullException("Serialize callback is invalid.");
    m_SerializeCallbacks[version] = std::move(callback);
}

void DefaultSettingSerializer::RegisterDeserializeCallback(std::uint8_t version, DeserializeCallback callback) {
    if (!callback)
        throw ArgumentNullException("Deserialize callback is invalid.");
    m_DeserializeCallbacks[version] = std::move(callback);
}

bool DefaultSettingSerializer::Serialize(std::ostream& stream, const DefaultSetting& data) const {
    if (m_SerializeCallbacks.empty())
        return false;
    return Serialize(stream, data, m_SerializeCallbacks.rbegin()->first);
}

bool DefaultSettingSerializer::Serialize(std::ostream& stream, const DefaultSetting& data, std::uint8_t version) const {
    auto it = m_SerializeCallbacks.find(version);
    if (it == m_SerializeCallbacks.end())
        return false;
    stream.write(Header, sizeof(Header));
    stream.put(static_cast<char>(version));
    if (!stream)
        return false;
    return it->second(stream, data) && static_cast<bool>(stream);
}

DefaultSetting DefaultSettingSerializer::Deserialize(std::istream& stream) const {
    char header[sizeof(Header) + 1];
    stream.read(header, sizeof(header));
    if (stream.gcount() != static_cast<std::streamsize>(sizeof(header)) ||
        std::memcmp(header, Header, sizeof(Header)) != 0) {
        throw FormatException("The settings stream does not start with a settings header.");
    }
    const auto version = static_cast<std::uint8_t>(header[sizeof(Header)]);
    auto it = m_DeserializeCallbacks.find(version);
    if (it == m_DeserializeCallbacks.end()) {
        throw NotSupportedException("Settings stream version " + std::to_string(version) + " is not supported.");
    }
    return it->second(stream);
}

DefaultSettingSerializer DefaultSettingSerializer::CreateDefault() {
    DefaultSettingSerializer serializer;
    serializer.RegisterSerializeCallback(0, [](std::ostream& stream, const DefaultSetting& data) {
        data.Serialize(stream);
        return true;
    });
    serializer.RegisterDeserializeCallback(0, [](std::istream& stream) {
        DefaultSetting data;
        data.Deserialize(stream);
        return data;
    });
    return serializer;
}

} // namespace engine::appfw
