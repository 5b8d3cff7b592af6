#pragma once

#include "TestGameEntry.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/LogCapture.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaGameEntryBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

inline std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline void WriteFileText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A golden fixture of this folder, without the line break an editor leaves at the end.
inline std::string Fixture(const std::string& name) {
    std::string text = ReadFileText(std::filesystem::path(VEXA_SOURCE_DIR) / "tests/framework/core/fixtures" / name);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// A world whose settings component keeps its map in the file back end, loaded, and bound to the `Setting` slot.
class SettingsWorldTest : public FrameworkWorldTest {
protected:
    SettingsWorldTest() {
        settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
        helper = std::make_shared<DefaultSettingHelper>();
        settings->SetSettingHelper(helper);
        settings->Load();
    }

    void BindSetting() { VexaGameEntryBase::SetSetting(settings); }

    engine::LogCapture& Logs() { return world.Logs(); }

    std::shared_ptr<engine::appfw::SettingComponent> settings;
    std::shared_ptr<DefaultSettingHelper> helper;
};
