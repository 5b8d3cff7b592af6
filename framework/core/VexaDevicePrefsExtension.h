#pragma once

#include <string>
#include <vector>

// Array operations over the device preference store: ints joined by "|", texts joined by a separator
// character ("\n" unless given).
class VexaDevicePrefsExtension {
public:
    // An empty array stores "" and answers false.
    static bool SetIntArray(const std::string& key, const std::vector<int>& intArray);
    // The stored ints, or an empty array when the key is absent or its text empty. A part that is not an int
    // is logged at error level and the whole array answered empty.
    static std::vector<int> GetIntArray(const std::string& key);
    // GetIntArray(key) when the key exists; otherwise `defaultSize` copies of `defaultValue`.
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);
    // GetIntArray(key) when the key exists; otherwise the first `defaultSize` ints of `defaultValue` (all of
    // them when it holds fewer).
    static std::vector<int> GetIntArrayDefaultInts(const std::string& key, const std::vector<int>& defaultValue,
                                                   int defaultSize);

    // An empty array stores nothing and answers false.
    static bool SetStringArray(const std::string& key, char separator, const std::vector<std::string>& stringArray);
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
    // The stored texts split at the separator (empty parts kept), or an empty array when the key is absent or
    // its text empty.
    static std::vector<std::string> GetStringArray(const std::string& key, char separator);
    static std::vector<std::string> GetStringArray(const std::string& key);
    // When the key exists, its texts (empty for empty text); otherwise `defaultSize` copies of `defaultValue`.
    static std::vector<std::string> GetStringArray(const std::string& key, char separator,
                                                   const std::string& defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                   int defaultSize);
};
