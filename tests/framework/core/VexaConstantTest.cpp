#include "framework/core/VexaConstant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

namespace C = VexaConstant;

TEST(VexaConstant, ConfigurationKeysAreTheirOwnNamesExceptTheAndroidProjectPair) {
    const std::pair<const char*, const char*> cases[] = {
        {C::Config::AndroidProjName, "AndroidGProjName"},
        {C::Config::AndroidProj, "AndroidGProj"},
        {C::Config::CustomVexaResources, "CustomVexaResources"},
        {C::Config::ShowAllLog, "ShowAllLog"},
        {C::Config::AtalsMaxTextureSize, "AtalsMaxTextureSize"},
        {C::Config::iOSResourceProjPath, "iOSResourceProjPath"},
        {C::Config::TopBannerNode, "TopBannerNode"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_STREQ(value, expected);
}

TEST(VexaConstant, TheCipherVectorIsSixteenAsciiCharacters) {
    const std::string iv = C::Config::AesIv;
    EXPECT_EQ(iv.size(), 16u);
    for (unsigned char c : iv)
        EXPECT_LT(c, 0x80);
}

TEST(VexaConstant, AdNamesAreIndexedByAdKind) {
    EXPECT_STREQ(C::Config::AdName[0], "");
    EXPECT_STREQ(C::Config::AdName[1], "顶部banner");
    EXPECT_STREQ(C::Config::AdName[4], "激励视频");
    EXPECT_STREQ(C::Config::AdName[5], "");
    EXPECT_STREQ(C::Config::AdName[6], "全面屏");
}

TEST(VexaConstant, StandardPlayerAndNotificationTables) {
    EXPECT_STREQ(C::Standard::PATH_Modules, "Modules");
    EXPECT_STREQ(C::Standard::UGuiForm, "HVexaUGuiForm");
    EXPECT_STREQ(C::Player::NeedOffLine, "play.needOffLine");
    EXPECT_STREQ(C::Player::OffLineData, "OffLineData");
    EXPECT_EQ(C::Notification::EID_UI_BASE, 90000);
    EXPECT_EQ(C::Notification::EID_UI_LANGUAGE, 90001);
    EXPECT_STREQ(C::Notification::LANGUAGE, "Language");
    EXPECT_STREQ(C::Notification::ORIENTATION, "Orientation");
}

TEST(VexaConstant, AssetPriorities) {
    const std::pair<int, int> cases[] = {
        {C::AssetPriority::ConfigAsset, 100},     {C::AssetPriority::DataTableAsset, 100},
        {C::AssetPriority::DictionaryAsset, 100}, {C::AssetPriority::FontAsset, 50},
        {C::AssetPriority::UIFormAsset, 50},      {C::AssetPriority::SoundAsset, 30},
        {C::AssetPriority::MusicAsset, 20},       {C::AssetPriority::SceneAsset, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value, expected);
}

} // namespace
