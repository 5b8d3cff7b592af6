#include "engine/appfw/DevicePrefs.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/json/Json.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace engine::appfw {

namespace {

using engine::json::Json;

struct Store {
    bool Loaded = false;
    // The file at this path could not be read; it is moved aside before the next save replaces it.
    bool KeepAsidePending = false;
    std::filesystem::path LoadedFrom;
    Json Entries = Json::object();
};

Store& State() {
    static Store& store = engine::NeverDestroyed<Store>();
    return store;
}

std::optional<float> FloatOf(const Json& value) {
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    // The shortest decimal of the largest float reads back a little above it: what rounds to it (up to half a step
    // past it) is the largest float. Beyond that the narrowing is undefined; NaN fails the test too.
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double roundsToLargest = largest + 0x1p103;
    const double size = std::fabs(number);
    if (!(size < roundsToLargest))
        return std::nullopt;
    if (size > largest)
        return number > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return static_cast<float>(number);
}

bool FitsAKind(const Json& value) {
    return value.is_string() || engine::json::IntInRange(value) || FloatOf(value);
}

Store& Loaded() {
    Store& store = State();
    if (store.Loaded)
        return store;
    store.Loaded = true;
    store.LoadedFrom = DevicePrefs::FilePath();
    store.Entries = Json::object();
    std::error_code ec;
    if (!std::filesystem::exists(store.LoadedFrom, ec))
        return store;

    std::string bytes;
    std::string error;
    if (!ReadWholeFile(store.LoadedFrom, bytes, &error)) {
        Log::Write(LogLevel::Error, "Device preferences could not be read (" + error + "); starting empty.");
        store.KeepAsidePending = true;
        return store;
    }
    auto parsed = engine::json::TryParse(bytes, &error);
    if (parsed && !parsed->is_object())
        error = "the file is not a JSON object";
    if (!parsed || !parsed->is_object()) {
        Log::Write(LogLevel::Error, "Device preferences file '" + store.LoadedFrom.string() + "' is unreadable (" +
                                        error + "); starting empty. It is kept aside at the next save.");
        store.KeepAsidePending = true;
        return store;
    }
    // One value that fits no kind costs that key only: it stays in the file and every getter answers the default.
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (!FitsAKind(it.value())) {
            Log::Write(LogLevel::Error, "Device preference '" + it.key() + "' holds " +
                                            std::string(engine::json::KindName(it.value())) +
                                            ", which is no int, float or text in range; it reads as the default.");
        }
    }
    store.Entries = std::move(*parsed);
    return store;
}

const Json* Find(const std::string& key) {
    const Json& entries = Loaded().Entries;
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

std::filesystem::path DevicePrefs::FilePath() {
    return std::filesystem::path(Application::PersistentDataPath()) / FileName;
}

bool DevicePrefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

std::string DevicePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void DevicePrefs::SetString(const std::string& key, const std::string& value) {
    Loaded().Entries[key] = value;
}

int DevicePrefs::GetInt(const std::string& key, int defaultValue) {
    const Json* value = Find(key);
    const auto number = value ? engine::json::IntInRange(*value) : std::nullopt;
    return number.value_or(defaultValue);
}

void DevicePrefs::SetInt(const std::string& key, int value) {
    Loaded().Entries[key] = value;
}

float DevicePrefs::GetFloat(const std::string& key, float defaultValue) {
    const Json* value = Find(key);
    const auto number = value ? FloatOf(*value) : std::nullopt;
    return number.value_or(defaultValue);
}

void DevicePrefs::SetFloat(const std::string& key, float value) {
    // JSON has no form for these: the file would hold null and the key would read as the default.
    if (!std::isfinite(value)) {
        Log::Write(LogLevel::Error, "Device preference '" + key + "' not set: " + std::to_string(value) +
                                        " is not a finite number; the stored value stays.");
        return;
    }
    Loaded().Entries[key] = engine::json::FloatToJsonNumber(value);
}

void DevicePrefs::DeleteKey(const std::string& key) {
    Loaded().Entries.erase(key);
}

void DevicePrefs::DeleteAll() {
    Loaded().Entries = Json::object();
}

bool DevicePrefs::Save() {
    Store& store = Loaded();
    if (store.KeepAsidePending && !KeepUnreadableFileAside(store.LoadedFrom, "Device preferences"))
        return false;
    store.KeepAsidePending = false;
    std::string error;
    if (!WriteFileAtomically(store.LoadedFrom, engine::json::Dump(store.Entries), &error)) {
        Log::Write(LogLevel::Error, "Device preferences not saved: " + error);
        return false;
    }
    return true;
}

void DevicePrefs::Reset() {
    State() = Store{};
}

} // namespace engine::appfw
