#include "engine/appfw/DevicePrefs.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

#include <limits>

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
    static Store store;
    return store;
}

bool IsStorable(const Json& value) {
    if (value.is_string() || value.is_number_float())
        return true;
    if (value.is_number_integer()) {
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    }
    return false;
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
    if (parsed && parsed->is_object()) {
        for (auto it = parsed->begin(); it != parsed->end(); ++it) {
            if (!IsStorable(it.value())) {
                error = "the value of '" + it.key() + "' is " + std::string(engine::json::KindName(it.value()));
                break;
            }
        }
    }
    if (!parsed || !parsed->is_object() || !error.empty()) {
        Log::Write(LogLevel::Error, "Device preferences file '" + store.LoadedFrom.string() + "' is unreadable (" +
                                        error + "); starting empty. It is kept aside at the next save.");
        store.KeepAsidePending = true;
        return store;
    }
    store.Entries = std::move(*parsed);
    return store;
}

const Json* Find(const std::string& key) {
    const Json& entries = Loaded().Entries;
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &*it;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path candidate = path.string() + ".corrupt";
    for (int i = 1; std::filesystem::exists(candidate, ec); ++i) {
        candidate = path.string() + ".corrupt" + std::to_string(i);
    }
    return candidate;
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
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

void DevicePrefs::SetInt(const std::string& key, int value) {
    Loaded().Entries[key] = value;
}

float DevicePrefs::GetFloat(const std::string& key, float defaultValue) {
    const Json* value = Find(key);
    return value && value->is_number_float() ? static_cast<float>(value->get<double>()) : defaultValue;
}

void DevicePrefs::SetFloat(const std::string& key, float value) {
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
    std::error_code ec;
    if (store.KeepAsidePending && std::filesystem::exists(store.LoadedFrom, ec)) {
        const std::filesystem::path aside = FreeAsideName(store.LoadedFrom);
        std::filesystem::rename(store.LoadedFrom, aside, ec);
        if (ec) {
            Log::Write(LogLevel::Error, "Device preferences not saved: the unreadable file could not be moved to '" +
                                            aside.string() + "' (" + ec.message() + ").");
            return false;
        }
        Log::Write(LogLevel::Warning, "The unreadable device preferences file was kept as '" + aside.string() + "'.");
    }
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
