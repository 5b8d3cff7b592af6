#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/garden/DiggingManager.h"
#include "game/home/HomeOffers.h"
#include "game/shop/AdManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <algorithm>
#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What the tests of the two lobbies share: rows for the forms they open that do not exist yet, each with a template
// of its own that is missing (an open of one fails to load and logs its asset name, "StandIn<id>"), and the due
// states of the shared forcings.
namespace home_screen_test {

// The features of a player far on: the pass and the racing duel running (the player in the duel) and three shovels
// to dig with.
inline void RunTheLateFeatures() {
    auto& remote = *RemoteConfigManager::Instance();
    remote.pass = {5, 72, 24, 5};
    PassManager::Instance()->Init();
    remote.racingDuel = RacingDuelConfigData{5, 10, {"1001_100"}, 5};
    RacingDuelManager::Instance()->Init();
    RacingDuelManager::Instance()->Data().RacingDuelStep = RacingDuelStep::InTheDuel;
    DiggingManager::Instance()->AddShovel(3);
}

inline constexpr const char* StandInAsset = "StandIn";

inline std::string StandInRows(std::initializer_list<int> ids) {
    std::string rows;
    for (int id : ids)
        rows += "\t" + std::to_string(id) + "\t\t\t" + StandInAsset + std::to_string(id) + "\tSecond\tFalse\tFalse\n";
    return rows;
}

// Five small digging levels.
inline constexpr std::string_view DiggingRows = "\t1\t3\t1\t0\t0\t0\t0\t0\t0\t1001_10\n"
                                                "\t2\t3\t2\t0\t0\t0\t0\t0\t0\t1001_20|2001_1\n"
                                                "\t3\t4\t1\t0\t1\t0\t0\t0\t0\t1001_30\n"
                                                "\t4\t4\t0\t1\t0\t0\t0\t0\t0\t1001_40\n"
                                                "\t5\t4\t1\t0\t0\t0\t0\t0\t0\t1001_50\n";

// Stand-in form ids opened since the log was last cleared, in order; their loads fail within a few frames.
inline std::vector<int> Opened(engine::testing::World& world) {
    world.RunFor(0.1f);
    std::vector<int> ids;
    const std::string marker =
        std::string("Open UI form failure, asset name 'Assets/GameMain/VexaResources/UI/") + StandInAsset;
    for (const auto& message : world.Logs().Messages()) {
        if (message.Text.rfind(marker, 0) == 0)
            ids.push_back(std::stoi(message.Text.substr(marker.size())));
    }
    return ids;
}

// The opened ids that are among the forms.
inline std::vector<int> OpenedAmong(engine::testing::World& world, const std::vector<int>& forms) {
    std::vector<int> among;
    for (int id : Opened(world))
        if (std::find(forms.begin(), forms.end(), id) != forms.end())
            among.push_back(id);
    return among;
}

inline std::string DumpLogs(engine::testing::World& world) {
    std::string all;
    for (const auto& m : world.Logs().Messages())
        all += m.Text.substr(0, 900) + "\n";
    return all;
}

// A lobby screen opened and closed in the test's world.
template <class Form> class LobbyTest : public GameUIWorldTest {
protected:
    explicit LobbyTest(UIFormId id) : m_Id(id) {}

    engine::Ref<Form> OpenLobby(std::any userData) {
        EXPECT_TRUE(UIExtension::OpenUIForm(ui, m_Id, std::move(userData)));
        EXPECT_TRUE(world.RunUntil([this] { return UIExtension::HasUIForm(ui, m_Id); }, 2.0f)) << DumpLogs();
        world.Step();
        return UIExtension::GetUIForm(ui, m_Id).template As<Form>();
    }
    std::string DumpLogs() { return home_screen_test::DumpLogs(world); }
    void CloseHome() {
        UIExtension::CloseUIForm(ui, m_Id);
        world.RunFor(0.1f);
    }
    std::vector<int> Opened() { return home_screen_test::Opened(world); }

private:
    UIFormId m_Id;
};

template <class Form> bool Shown(const engine::Ref<Form>& form, const char* path) {
    const engine::Ref<engine::Transform> node = form->transform()->Find(path);
    return node && node->gameObject()->activeSelf();
}

template <class Form> std::string TextAt(const engine::Ref<Form>& form, const char* path) {
    return form->transform()->Find(path)->template GetComponent<engine::Text>()->text();
}

inline void Send(int id, const char* key, std::any userData = {}) {
    VexaNotification::PushNow(nullptr, id, std::string(key), std::move(userData));
}

// The remove-ads pack is due: the ending interstitial is on and two played today.
inline void RemoveAdsDue() {
    auto& ads = *AdManager::Instance();
    ads.endingAdConfig.intervals = {{1, 1000, 1}};
    ads.AddTodaysInterstitialAdCount();
    ads.AddTodaysInterstitialAdCount();
}
// Shovels for every cell of the grid: the level rule of digging holds.
inline void DiggingLevelDue() {
    DiggingManager::Instance()->AddShovel(100);
}
inline void TreasureDue() {
    HomeOffers::Instance()->Treasure = {.Unlocked = true, .DurationSeconds = 3600};
}
inline void GiftDue() {
    HomeOffers::Instance()->Gift = {.Unlocked = true, .InDisplayPeriod = true, .DurationSeconds = 600};
}

// The timed offers on show and already forced this period: their buttons with countdowns, no popup.
inline void OffersOnShow() {
    auto& offers = *HomeOffers::Instance();
    offers.Treasure = {.Unlocked = true, .OpenedThisPeriod = true, .RewardIsFree = true, .DurationSeconds = 9000};
    offers.Gift = {.Unlocked = true, .InDisplayPeriod = true, .FirstForceDue = false, .DurationSeconds = 1500};
    offers.Gift.OpenedThisPeriod = true;
    offers.PiggyBankActive = true;
}

} // namespace home_screen_test
