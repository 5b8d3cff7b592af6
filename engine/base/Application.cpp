/*
 * Holds the process-wide application settings behind one mutex. Setters store a value, with paths
 * normalised first, and getters return copies made under the lock. A path that was not set is
 * worked out anew on each read from the environment, the working folder and the product name, so
 * later changes to those show up until a setter fixes the path.
 */
#include "engine/base/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/base/EnumNames.h"
#include "engine/base/ProcessState.h"

namespace engine {

namespace {

constexpr auto kPlatformNames = MakeEnumNames<PlatformId>({
    {PlatformId::Linux, "Linux"},
    {PlatformId::Windows, "Windows"},
    {PlatformId::MacOS, "MacOS"},
    {PlatformId::Android, "Android"},
    {PlatformId::IPhone, "IPhone"},
});

constexpr const char* kDefaultProductName = "VexaWordGame";
constexpr const char* kDefaultVersion = "1.0.0";

// Gives a desktop platform in each case, so Android and IPhone are reported only after
// SetPlatform.
PlatformId BuildPlatform() {
#if defined(_WIN32)
    return PlatformId::Windows;
#elif defined(__APPLE__)
    return PlatformId::MacOS;
#else
    return PlatformId::Linux;
#endif
}

// Unset optionals fall back to defaults computed when read, so that the environment and the product name
// are honoured at the time of use.
struct Settings {
    std::string ProductName = kDefaultProductName;
    std::string Version = kDefaultVersion;
    PlatformId Platform = BuildPlatform();
    std::optional<std::string> DataPath;
    std::optional<std::string> PersistentDataPath;
    std::optional<std::string> ContentRoot;
};

// The mutex is not recursive: a method that holds it must use Current() directly and not call
// another locking method of Application.
std::mutex& SettingsLock() {
    static std::mutex& lock = NeverDestroyed<std::mutex>();
    return lock;
}

Settings& Current() {
    static Settings& settings = NeverDestroyed<Settings>();
    return settings;
}

// Gives forward slashes where the platform has its own separator, and drops trailing ones:
// "data/save//" becomes "data/save". The size check keeps the root "/" from becoming empty.
std::string Normalise(std::string path) {
    std::string result = std::filesystem::path(std::move(path)).generic_string();
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

// An unset variable and an empty one look the same to the callers, and both lead to the fallback.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WorkingFolder() {
    std::error_code error;
    // The overload with an error code reports a missing or unreadable working folder without a
    // filesystem exception; "." then stands in for it.
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string(".") : folder.generic_string();
}

std::string DefaultContentRoot() {
    std::string fromEnvironment = EnvironmentValue("VEXA_CONTENT_ROOT");
    if (!fromEnvironment.empty())
        return Normalise(fromEnvironment);
    return Normalise(WorkingFolder() + "/content");
}

// With no XDG_DATA_HOME, a HOME of "/home/user" and the product "Game", this gives
// "/home/user/.local/share/Game". Without HOME the same folders are placed under the working
// folder.
std::string DefaultPersistentDataPath(const std::string& product) {
    std::string base = EnvironmentValue("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = EnvironmentValue("HOME");
        base = home.empty() ? WorkingFolder() + "/.local/share" : home + "/.local/share";
    }
    return Normalise(base + "/" + product);
}

} // namespace

const char* ToString(PlatformId platform) {
    return kPlatformNames.NameOr(platform, "Unknown").data();
}

bool TryParse(std::string_view text, PlatformId& platform) {
    return kPlatformNames.TryParse(text, platform);
}

std::string Application::ProductName() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    return Current().ProductName;
}

void Application::SetProductName(std::string name) {
    std::lock_guard<std::mutex> guard(SettingsLock());
    Current().ProductName = std::move(name);
}

std::string Application::Version() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    return Current().Version;
}

void Application::SetVersion(std::string version) {
    std::lock_guard<std::mutex> guard(SettingsLock());
    Current().Version = std::move(version);
}

PlatformId Application::Platform() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    return Current().Platform;
}

void Application::SetPlatform(PlatformId platform) {
    std::lock_guard<std::mutex> guard(SettingsLock());
    Current().Platform = platform;
}

bool Application::IsMobilePlatform() {
    // Platform() takes and releases the lock itself, so holding it here as well would deadlock.
    PlatformId platform = Platform();
    return platform == PlatformId::Android || platform == PlatformId::IPhone;
}

std::string Application::ContentRoot() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    return Current().ContentRoot ? *Current().ContentRoot : DefaultContentRoot();
}

void Application::SetContentRoot(std::string path) {
    std::lock_guard<std::mutex> guard(SettingsLock());
    // An empty path also counts as set and does not bring the default back; Reset does.
    Current().ContentRoot = Normalise(std::move(path));
}

std::string Application::DataPath() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    // Falls back in steps: the data path if set, then the content root if set, then the default
    // content root. Setting only the content root therefore moves the data path with it.
    if (Current().DataPath)
        return *Current().DataPath;
    return Current().ContentRoot ? *Current().ContentRoot : DefaultContentRoot();
}

void Application::SetDataPath(std::string path) {
    std::lock_guard<std::mutex> guard(SettingsLock());
    Current().DataPath = Normalise(std::move(path));
}

std::string Application::PersistentDataPath() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    if (Current().PersistentDataPath)
        return *Current().PersistentDataPath;
    // Built from the current product name, so SetProductName changes this folder as long as no
    // path was set.
    return DefaultPersistentDataPath(Current().ProductName);
}

void Application::SetPersistentDataPath(std::string path) {
    std::lock_guard<std::mutex> guard(SettingsLock());
    Current().PersistentDataPath = Normalise(std::move(path));
}

void Application::Reset() {
    std::lock_guard<std::mutex> guard(SettingsLock());
    // Replaces everything at once, which also unsets the three paths so that their defaults apply
    // again.
    Current() = Settings{};
}

} // namespace engine
