#include "framework/core/Data.h"

#include "SettingsTestSupport.h"
#include "engine/appfw/DevicePrefs.h"
#include "framework/core/DataManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::appfw::DevicePrefs;

class SoundPrefs : public Data<SoundPrefs> {
    friend class Data<SoundPrefs>;
    SoundPrefs() = default;

public:
    std::string name() const override { return "SoundPrefs"; }

    bool Music = true;
    float Volume = 1.0f;

    VEXA_JSON_RECORD(SoundPrefs, VEXA_FIELD(Music), VEXA_FIELD(Volume))
};

class DataTest : public FrameworkWorldTest {
protected:
    engine::LogCapture& Logs() { return world.Logs(); }
};

TEST_F(DataTest, FirstUseReadsTheStoredRecordAndRegistersIt) {
    DevicePrefs::SetString("SoundPrefs", R"({"Music":false,"Volume":0.5})");
    const auto& prefs = SoundPrefs::Instance();
    EXPECT_FALSE(prefs->Music);
    EXPECT_FLOAT_EQ(prefs->Volume, 0.5f);
    EXPECT_EQ(SoundPrefs::Instance(), prefs);
    ASSERT_EQ(DataManager::Instance().datas().size(), 1u);
    EXPECT_EQ(DataManager::Instance().datas()[0], prefs);
}

TEST_F(DataTest, AbsentRecordIsNewAndSaveWritesIt) {
    auto prefs = SoundPrefs::Instance();
    EXPECT_TRUE(prefs->Music);
    prefs->Volume = 0.25f;
    for (const auto& data : DataManager::Instance().datas())
        data->Save();
    EXPECT_EQ(DevicePrefs::GetString("SoundPrefs"), R"({"Music":true,"Volume":0.25})");
}

TEST_F(DataTest, ResetUnregistersAndTheNextUseLoadsAgain) {
    SoundPrefs::Instance()->Volume = 0.75f;
    SoundPrefs::Instance()->Save();
    SoundPrefs::Reset();
    EXPECT_TRUE(DataManager::Instance().datas().empty());
    EXPECT_FLOAT_EQ(SoundPrefs::Instance()->Volume, 0.75f);
    EXPECT_EQ(DataManager::Instance().datas().size(), 1u);
}

TEST_F(DataTest, UnreadableRecordIsKeptAsideAndANewOneUsed) {
    DevicePrefs::SetString("SoundPrefs", R"({"Music":"loud"})");
    EXPECT_TRUE(SoundPrefs::Instance()->Music);
    EXPECT_EQ(DevicePrefs::GetString("SoundPrefs.corrupt"), R"({"Music":"loud"})");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Saved record 'SoundPrefs' can not be read"));
    EXPECT_EQ(DataManager::Instance().datas().size(), 1u);
}

} // namespace
