#include "framework/core/VexaSettingHelpers.h"

#include "engine/base/LogCapture.h"
#include "framework/core/DefaultSettingJsonHelper.h"
#include "framework/core/DevicePrefsSettingJsonHelper.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

struct HelperCase {
    const char* Name;
    const std::type_info& Type;
};

TEST(CreateSettingHelper, MakesTheBackEndTheConfigurationNames) {
    const HelperCase cases[] = {
        {"DefaultSettingHelper", typeid(DefaultSettingHelper)},
        {"DefaultSettingJsonHelper", typeid(DefaultSettingJsonHelper)},
        {"DevicePrefsSettingHelper", typeid(DevicePrefsSettingHelper)},
        {"DevicePrefsSettingJsonHelper", typeid(DevicePrefsSettingJsonHelper)},
    };
    for (const auto& c : cases) {
        auto helper = CreateSettingHelper(c.Name);
        ASSERT_NE(helper, nullptr) << c.Name;
        EXPECT_EQ(typeid(*helper), c.Type) << c.Name;
    }
}

TEST(CreateSettingHelper, UnknownNameIsLoggedAndKeepsTheFileBackEnd) {
    engine::LogCapture logs;
    auto helper = CreateSettingHelper("NoSuchHelper");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(typeid(*helper), typeid(DefaultSettingHelper));
    EXPECT_TRUE(logs.Contains("NoSuchHelper"));
}

} // namespace
