#include "framework/core/DataManager.h"

#include "TestGameEntry.h"
#include "engine/appfw/MemorySettingHelper.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/VexaGamePlayerData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_saves;

struct Record : IData {
    explicit Record(std::string name, bool fails = false) : Name(std::move(name)), Fails(fails) {}
    void Save() override {
        g_saves.push_back(Name);
        if (Fails)
            throw std::runtime_error(Name + " could not be written");
    }
    std::string Name;
    bool Fails;
};

// Counts the saves of the settings store.
struct CountingSettings : engine::appfw::MemorySettingHelper {
    bool Save() override {
        g_saves.push_back("settings");
        return true;
    }
};

class DataManagerTest : public FrameworkWorldTest {
protected:
    void SetUp() override {
        g_saves.clear();
        StartEntry();
        VexaGameEntryBase::Setting()->SetSettingHelper(std::make_shared<CountingSettings>());
    }

    std::vector<std::shared_ptr<IData>>& Records() { return DataManager::Instance().datas(); }
    VexaGamePlayerData player;
};

TEST_F(DataManagerTest, TheRegistryStartsEmptyAndIsOneInstance) {
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(&DataManager::Instance(), &DataManager::Instance());
}

TEST_F(DataManagerTest, PausingSavesEveryRecordInOrderThenTheSettings) {
    auto shop = std::make_shared<Record>("shop");
    Records().push_back(shop);
    Records().push_back(std::make_shared<Record>("pets"));
    Records().push_back(shop);

    player.OnApplicationPause(true);
    EXPECT_EQ(g_saves, (std::vector<std::string>{"shop", "pets", "shop", "settings"}));
}

TEST_F(DataManagerTest, WithoutRecordsPausingStillSavesTheSettings) {
    player.OnApplicationPause(true);
    EXPECT_EQ(g_saves, (std::vector<std::string>{"settings"}));
}

TEST_F(DataManagerTest, QuittingSavesAndResumingOrStartingDoesNothing) {
    Records().push_back(std::make_shared<Record>("shop"));
    player.Start();
    player.OnApplicationPause(false);
    EXPECT_TRUE(g_saves.empty());
    player.OnApplicationQuit();
    EXPECT_EQ(g_saves, (std::vector<std::string>{"shop", "settings"}));
}

TEST_F(DataManagerTest, AFailingRecordStopsTheRemainingSavesOfThatCall) {
    Records().push_back(std::make_shared<Record>("shop"));
    Records().push_back(std::make_shared<Record>("broken", true));
    Records().push_back(std::make_shared<Record>("pets"));
    EXPECT_THROW(player.SavePlayerData(), std::runtime_error);
    EXPECT_EQ(g_saves, (std::vector<std::string>{"shop", "broken"}));
}

TEST_F(DataManagerTest, WithoutASettingsSlotOnlyTheRecordsAreSaved) {
    VexaGameEntryBase::SetSetting(nullptr);
    Records().push_back(std::make_shared<Record>("shop"));
    player.SavePlayerData();
    EXPECT_EQ(g_saves, (std::vector<std::string>{"shop"}));
}

} // namespace
