/*
 * Keeps an array as one joined string under a preference key and splits it again on reading. The
 * getters check that the key exists, then take empty text as an empty array, and only then split.
 * The overloads with defaults use them only for an absent key, so empty or unreadable text does
 * not bring the default back. The separator is not stored, so reader and writer must agree on it.
 */
#include "framework/core/VexaDevicePrefsExtension.h"

#include "engine/appfw/DevicePrefs.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/NumberParse.h"
#include "framework/core/VexaDebug.h"

#include <algorithm>
#include <exception>

using engine::appfw::DevicePrefs;

namespace {

// Gives one part more than there are separators: "a||b" becomes "a", "", "b". Empty text would
// give one empty part, which is why the getters test for it first.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        // After a trailing separator start equals the text's size; find then fails and substr
        // yields the last, empty part instead of throwing.
        start = end + 1;
    }
}

// Parts are joined without escaping, so they must not contain the separator: "a|b" joined with '|'
// reads back as two parts.
std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

// Clamps before the cast, since a size of -1 would otherwise turn into a huge unsigned count.
std::size_t Size(int size) {
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

} // namespace

bool VexaDevicePrefsExtension::SetIntArray(const std::string& key, const std::vector<int>& intArray) {
    if (intArray.empty()) {
        // The key exists from here on, so later reads with a default answer an empty array. The
        // false result does not mean that nothing was written.
        DevicePrefs::SetString(key, "");
        return false;
    }
    std::string text;
    for (std::size_t i = 0; i < intArray.size(); ++i) {
        if (i > 0)
            text += '|';
        text += engine::ToString(static_cast<std::int32_t>(intArray[i]), "", engine::Culture::Current());
    }
    DevicePrefs::SetString(key, text);
    return true;
}

std::vector<int> VexaDevicePrefsExtension::GetIntArray(const std::string& key) {
    if (!DevicePrefs::HasKey(key))
        return {};
    const std::string text = DevicePrefs::GetString(key);
    if (text.empty())
        return {};
    std::vector<int> values;
    try {
        for (const std::string& part : Split(text, '|'))
            values.push_back(engine::ParseInt32(part));
    } catch (const std::exception& error) {
        // Error is not gated, so this is logged even with debug logging off. Ints parsed before
        // the bad part are discarded: "1|x|3" does not answer {1}.
        VexaDebug::Error("Device preference '" + key + "' holds '" + text + "', which is not a list of ints (" +
                         error.what() + ").");
        return {};
    }
    return values;
}

std::vector<int> VexaDevicePrefsExtension::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    if (DevicePrefs::HasKey(key))
        return GetIntArray(key);
    return std::vector<int>(Size(defaultSize), defaultValue);
}

std::vector<int> VexaDevicePrefsExtension::GetIntArrayDefaultInts(const std::string& key,
                                                                  const std::vector<int>& defaultValue,
                                                                  int defaultSize) {
    if (DevicePrefs::HasKey(key))
        return GetIntArray(key);
    // Keeps the end iterator inside the vector: for {1, 2, 3} a size of 2 gives {1, 2}, 5 gives
    // all three and -1 none.
    const std::size_t count = std::min(Size(defaultSize), defaultValue.size());
    return std::vector<int>(defaultValue.begin(), defaultValue.begin() + static_cast<std::ptrdiff_t>(count));
}

bool VexaDevicePrefsExtension::SetStringArray(const std::string& key, char separator,
                                              const std::vector<std::string>& stringArray) {
    // Leaves before writing, so an array stored earlier under the key survives, unlike in
    // SetIntArray.
    if (stringArray.empty())
        return false;
    DevicePrefs::SetString(key, Join(stringArray, separator));
    return true;
}

bool VexaDevicePrefsExtension::SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
    // Must stay the same character as in the getters without a separator, or stored arrays would
    // no longer split.
    return SetStringArray(key, '\n', stringArray);
}

std::vector<std::string> VexaDevicePrefsExtension::GetStringArray(const std::string& key, char separator) {
    if (!DevicePrefs::HasKey(key))
        return {};
    const std::string text = DevicePrefs::GetString(key);
    if (text.empty())
        return {};
    return Split(text, separator);
}

std::vector<std::string> VexaDevicePrefsExtension::GetStringArray(const std::string& key) {
    return GetStringArray(key, '\n');
}

std::vector<std::string> VexaDevicePrefsExtension::GetStringArray(const std::string& key, char separator,
                                                                  const std::string& defaultValue, int defaultSize) {
    if (DevicePrefs::HasKey(key))
        return GetStringArray(key, separator);
    return std::vector<std::string>(Size(defaultSize), defaultValue);
}

std::vector<std::string> VexaDevicePrefsExtension::GetStringArray(const std::string& key,
                                                                  const std::string& defaultValue, int defaultSize) {
    return GetStringArray(key, '\n', defaultValue, defaultSize);
}
