#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class PlatformId : int { Linux = 0, Windows = 1, MacOS = 2, Android = 3, IPhone = 4 };

// "Linux", "Windows", "MacOS", "Android", "IPhone".
const char* ToString(PlatformId platform);
bool TryParse(std::string_view text, PlatformId& platform);

// Facts about the running application. Every value can be set, so that tests can point the folders at
// temporary places or pretend to run on another platform; Reset() brings back the defaults.
//
// Defaults on the desktop:
// - ProductName "VexaWordGame", Version "1.0.0", Platform the build platform (Linux here);
// - ContentRoot: the environment variable VEXA_CONTENT_ROOT when set, else "content" under the working folder;
// - DataPath: the content root (the read-only data shipped with the app);
// - PersistentDataPath: $XDG_DATA_HOME/<product>, else $HOME/.local/share/<product>, else
//   ".local/share/<product>" under the working folder. Changing the product name moves the default.
// Paths use "/" and carry no trailing separator. Nothing here creates folders.
class Application {
public:
    static std::string ProductName();
    static void SetProductName(std::string name);

    static std::string Version();
    static void SetVersion(std::string version);

    static PlatformId Platform();
    static void SetPlatform(PlatformId platform);
    static std::string PlatformName() { return ToString(Platform()); }
    // True on Android and iPhone.
    static bool IsMobilePlatform();

    static std::string DataPath();
    static void SetDataPath(std::string path);

    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static std::string ContentRoot();
    static void SetContentRoot(std::string path);

    static void Reset();
};

} // namespace engine
