/*
 * Holds every setting as text in one ordered map and converts it to a bool, int or float at each
 * read. Setters write with the Setting...Text helpers and getters read with the ParseSetting...
 * helpers, so the two sides must agree on the text form. A missing setting gives the caller's
 * default silently, while text that does not parse is logged first. Serialize and both ways of
 * reading back share one layout: a count, then a name and a value per setting, each as a 32-bit
 * length and its bytes.
 */
#include "engine/appfw/DefaultSetting.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace engine::appfw {

namespace {

void LogBadText(const std::string& settingName, const std::string& text, const char* kind) {
    Log::Write(LogLevel::Error,
               "Setting '" + settingName + "' holds '" + text + "', which is not " + kind + "; the default is used.");
}

// Least significant byte first, whatever the byte order of the machine: 258 goes out as 2, 1, 0,
// 0.
void WriteUInt32(std::ostream& stream, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
    stream.write(bytes, 4);
}

void WriteText(std::ostream& stream, const std::string& text) {
    // The length prefix has 32 bits; without this check the cast below would silently cut a longer
    // size.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw ArgumentOutOfRangeException("A setting text is too long to be stored.");
    }
    WriteUInt32(stream, static_cast<std::uint32_t>(text.size()));
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::uint32_t ReadUInt32(std::istream& stream) {
    unsigned char bytes[4];
    stream.read(reinterpret_cast<char*>(bytes), 4);
    // A stream that ends early fills only part of bytes, and the rest would be uninitialised.
    if (stream.gcount() != 4)
        throw IOException("The settings stream ends before its data.");
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Reads in bounded chunks so that a corrupt length never makes one huge allocation.
std::string ReadText(std::istream& stream) {
    std::uint32_t remaining = ReadUInt32(stream);
    std::string text;
    constexpr std::uint32_t kChunk = 64 * 1024;
    while (remaining > 0) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes, so the text never grows more
        // than one chunk beyond what the stream has delivered.
        const std::uint32_t n = remaining < kChunk ? remaining : kChunk;
        const std::size_t offset = text.size();
        text.resize(offset + n);
        stream.read(text.data() + offset, n);
        if (stream.gcount() != static_cast<std::streamsize>(n)) {
            throw IOException("The settings stream ends inside a text.");
        }
        remaining -= n;
    }
    return text;
}

// Adds the body's settings in order; the first damage throws, leaving those read whole before it.
void ReadSettings(std::istream& stream, OrderedMap<std::string, std::string>& settings) {
    // The count only limits the loop and reserves no memory; one that is too large ends in an
    // IOException when the data runs out.
    const std::uint32_t count = ReadUInt32(stream);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Both texts are read before anything is stored, so a stream that ends inside a value
        // leaves no half setting behind.
        std::string name = ReadText(stream);
        std::string value = ReadText(stream);
        if (settings.ContainsKey(name)) {
            throw FormatException("The settings stream holds the setting '" + name + "' twice.");
        }
        settings.Add(name, std::move(value));
    }
}

} // namespace

std::string SettingBoolText(bool value) {
    return value ? "True" : "False";
}

std::string SettingIntText(int value) {
    return std::to_string(value);
}

std::string SettingFloatText(float value) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that from_chars reads back as the same
    // float, independent of the locale: 0.1f becomes "0.1".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    (void)ec;
    return std::string(buffer, end);
}

std::optional<bool> ParseSettingBool(const std::string& text) {
    if (engine::EqualsIgnoreCaseAscii(text, "true"))
        return true;
    if (engine::EqualsIgnoreCaseAscii(text, "false"))
        return false;
    return std::nullopt;
}

std::optional<int> ParseSettingInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12x" stops at the 'x' and is refused, as are " 12" and
    // "+12", which from_chars does not take. A value outside the range of int sets ec.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<float> ParseSettingFloat(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The same whole-text rule as for int; an exponent, as in "1e3", is accepted.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

void DefaultSetting::GetAllSettingNames(std::vector<std::string>& results) const {
    results.clear();
    for (const auto& entry : m_Settings)
        results.push_back(entry.first);
}

bool DefaultSetting::GetBool(const std::string& settingName, bool defaultValue) const {
    const std::string* text = m_Settings.Find(settingName);
    if (!text)
        return defaultValue;
    // Tests whether the optional holds a value, not the bool itself, so a stored "False" is
    // returned as false even when the default is true.
    if (auto value = ParseSettingBool(*text))
        return *value;
    LogBadText(settingName, *text, "a bool");
    return defaultValue;
}

void DefaultSetting::SetBool(const std::string& settingName, bool value) {
    m_Settings.Set(settingName, SettingBoolText(value));
}

int DefaultSetting::GetInt(const std::string& settingName, int defaultValue) const {
    const std::string* text = m_Settings.Find(settingName);
    if (!text)
        return defaultValue;
    if (auto value = ParseSettingInt(*text))
        return *value;
    LogBadText(settingName, *text, "an int");
    return defaultValue;
}

void DefaultSetting::SetInt(const std::string& settingName, int value) {
    m_Settings.Set(settingName, SettingIntText(value));
}

float DefaultSetting::GetFloat(const std::string& settingName, float defaultValue) const {
    const std::string* text = m_Settings.Find(settingName);
    if (!text)
        return defaultValue;
    if (auto value = ParseSettingFloat(*text))
        return *value;
    LogBadText(settingName, *text, "a float");
    return defaultValue;
}

void DefaultSetting::SetFloat(const std::string& settingName, float value) {
    m_Settings.Set(settingName, SettingFloatText(value));
}

std::string DefaultSetting::GetString(const std::string& settingName, const std::string& defaultValue) const {
    const std::string* text = m_Settings.Find(settingName);
    return text ? *text : defaultValue;
}

// Tells a missing setting (nullopt) from one stored as an empty text, which GetString cannot do
// when its default is empty.
std::optional<std::string> DefaultSetting::TryGetString(const std::string& settingName) const {
    const std::string* text = m_Settings.Find(settingName);
    if (!text)
        return std::nullopt;
    return *text;
}

void DefaultSetting::SetString(const std::string& settingName, const std::string& value) {
    m_Settings.Set(settingName, value);
}

void DefaultSetting::Serialize(std::ostream& stream) const {
    WriteUInt32(stream, static_cast<std::uint32_t>(m_Settings.Count()));
    for (const auto& [name, value] : m_Settings) {
        WriteText(stream, name);
        WriteText(stream, value);
    }
    // One check at the end is enough, since a stream that has failed stays failed and ignores
    // later writes.
    if (!stream)
        throw IOException("The settings could not be written to the stream.");
}

void DefaultSetting::Deserialize(std::istream& stream) {
    // Filled aside and moved in only after a complete read, so an exception leaves the current
    // settings as they were.
    OrderedMap<std::string, std::string> settings;
    ReadSettings(stream, settings);
    m_Settings = std::move(settings);
}

// Keeps what could be read: a stream cut inside the third of five settings leaves the first two
// and returns false. The old settings are replaced in that case too, even by an empty map when the
// count itself cannot be read.
bool DefaultSetting::DeserializeReadable(std::istream& stream) {
    OrderedMap<std::string, std::string> settings;
    bool whole = true;
    try {
        ReadSettings(stream, settings);
    } catch (const Exception&) {
        whole = false;
    }
    m_Settings = std::move(settings);
    return whole;
}

} // namespace engine::appfw
