#pragma once

#include <filesystem>
#include <string>

namespace engine::appfw {

// The device's key-value preference store: ints, floats and texts by key, kept in one file
// (DevicePrefs.json in engine::Application::PersistentDataPath()). Static; main thread only.
//
// - The file is read on first use. A key holds one kind of value; reading it as another kind answers the
//   default. A stored value that fits no kind (null, a boolean, a list, an integer beyond int, a real beyond
//   float) is logged at error level when the file is read and answers every getter's default; it costs that key
//   only, and stays in the file.
// - A float that is not finite has no JSON form: SetFloat logs it at error level and keeps the stored value.
// - Changes stay in memory until Save, which writes a sibling file, flushes it to disk and renames it over the
//   old one, so a failed save leaves the previous file whole (and the memory as it was).
// - A file that cannot be read is logged at error level and the store starts empty. The unreadable file stays
//   where it is until the next Save, which first moves it aside to a sibling "DevicePrefs.json.corrupt"
//   (".corrupt1", ".corrupt2", ... when that name is taken), so nothing the player had is ever written over.
//
// File format: a JSON object, key to value; a JSON integer is an int, a JSON real a float, a JSON string a text.
class DevicePrefs {
public:
    static constexpr const char* FileName = "DevicePrefs.json";

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // True when the file now holds the store (or nothing changed since the last good save).
    static bool Save();

    static std::filesystem::path FilePath();
    // Forgets the loaded store so the next use reads the file again. Tests.
    static void Reset();
};

} // namespace engine::appfw
