/*
 * Checks where Application gets its name, version, platform and folders from: built-in defaults,
 * environment variables or explicit setters. These values are global to the process, so the
 * fixture resets Application around each of its tests, and its Environment member puts changed
 * variables back. The paths are read again after each change without a reset in between, so the
 * tests also require that they are worked out at the time of the call.
 */
#include "engine/base/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using engine::Application;
using engine::PlatformId;

namespace {

// Sets or clears environment variables for one test and restores them afterwards.
class Environment {
public:
    void Set(const char* name, const char* value) {
        // Saves a variable only the first time it is changed. A second Set for the same name would
        // otherwise store the test's own value and restore that at the end.
        if (saved_.end() ==
            std::find_if(saved_.begin(), saved_.end(), [&](const auto& s) { return s.first == name; })) {
            const char* old = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty text, so the
            // destructor can remove it again. The text is copied because the pointer from getenv
            // may not survive the next setenv.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// TearDown runs before the members are destroyed, so Application is reset first and the old
// environment comes back after that.
class ApplicationDefaults : public testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
    Environment environment;
};

} // namespace

TEST_F(ApplicationDefaults, DesktopValues) {
    EXPECT_EQ(Application::ProductName(), "VexaWordGame");
    // Only asks for some text, so a new version number doesn't break the test.
    EXPECT_FALSE(Application::Version().empty());
    EXPECT_EQ(Application::Platform(), PlatformId::Linux);
    EXPECT_EQ(Application::PlatformName(), "Linux");
    EXPECT_FALSE(Application::IsMobilePlatform());
}

TEST_F(ApplicationDefaults, ContentRootComesFromTheEnvironmentOrTheWorkingFolder) {
    // The slash at the end must be gone from the result, since other code may append "/" and a
    // name to it.
    environment.Set("VEXA_CONTENT_ROOT", "/opt/vexa/content/");
    EXPECT_EQ(Application::ContentRoot(), "/opt/vexa/content");
    EXPECT_EQ(Application::DataPath(), "/opt/vexa/content");

    environment.Set("VEXA_CONTENT_ROOT", nullptr);
    EXPECT_EQ(Application::ContentRoot(), std::filesystem::current_path().generic_string() + "/content");
}

TEST_F(ApplicationDefaults, PersistentDataFollowsXdgThenHomeAndTheProductName) {
    // Both variables are set, which shows that XDG_DATA_HOME wins. Once it is cleared, the path
    // falls back to .local/share below HOME.
    environment.Set("XDG_DATA_HOME", "/tmp/xdg");
    environment.Set("HOME", "/home/player");
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/xdg/VexaWordGame");

    environment.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Application::PersistentDataPath(), "/home/player/.local/share/VexaWordGame");

    Application::SetProductName("OtherGame");
    // The product name is the last part of the path, so changing it moves the folder at once.
    EXPECT_EQ(Application::PersistentDataPath(), "/home/player/.local/share/OtherGame");
}

TEST_F(ApplicationDefaults, SettersOverrideAndResetRestores) {
    // The last check expects the working folder, which a value from the calling shell would
    // override.
    environment.Set("VEXA_CONTENT_ROOT", nullptr);
    Application::SetProductName("Test");
    Application::SetVersion("2.3.4");
    Application::SetPlatform(PlatformId::Android);
    Application::SetContentRoot("/tmp/run/content");
    Application::SetPersistentDataPath("/tmp/run/data/");

    EXPECT_EQ(Application::ProductName(), "Test");
    EXPECT_EQ(Application::Version(), "2.3.4");
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::ContentRoot(), "/tmp/run/content");
    EXPECT_EQ(Application::DataPath(), "/tmp/run/content") << "the data path follows the content root";
    // An explicit path is used as given, without the product name, apart from the slash at its
    // end.
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/run/data");

    // From here on the data path no longer follows the content root; before this call it returned
    // the same folder.
    Application::SetDataPath("/tmp/run/shipped");
    EXPECT_EQ(Application::DataPath(), "/tmp/run/shipped");

    Application::Reset();
    EXPECT_EQ(Application::ProductName(), "VexaWordGame");
    EXPECT_EQ(Application::Platform(), PlatformId::Linux);
    EXPECT_EQ(Application::ContentRoot(), std::filesystem::current_path().generic_string() + "/content");
}

TEST(PlatformId, NamesRoundTripAndMobileFlag) {
    struct Case {
        PlatformId Platform;
        const char* Name;
        bool Mobile;
    };
    const Case cases[] = {{PlatformId::Linux, "Linux", false},
                          {PlatformId::Windows, "Windows", false},
                          {PlatformId::MacOS, "MacOS", false},
                          {PlatformId::Android, "Android", true},
                          {PlatformId::IPhone, "IPhone", true}};
    for (const Case& c : cases) {
        EXPECT_STREQ(engine::ToString(c.Platform), c.Name);
        PlatformId parsed = PlatformId::Linux;
        EXPECT_TRUE(engine::TryParse(c.Name, parsed));
        EXPECT_EQ(parsed, c.Platform);
        Application::SetPlatform(c.Platform);
        EXPECT_EQ(Application::IsMobilePlatform(), c.Mobile) << c.Name;
    }
    // This test doesn't use the fixture, so it has to undo its last SetPlatform itself; otherwise
    // IPhone would stay set for later tests.
    Application::Reset();
    PlatformId untouched = PlatformId::MacOS;
    // Names are matched with their exact case, and a failed parse must leave the output variable
    // as it was.
    EXPECT_FALSE(engine::TryParse("android", untouched));
    EXPECT_EQ(untouched, PlatformId::MacOS);
}
