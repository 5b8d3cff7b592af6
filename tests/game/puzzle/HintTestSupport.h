/*
 * Lets hint and booster tests run the game rules without a screen and then read back what the
 * rules asked the screen to do. The board logs or counts the calls it receives, and the super hint
 * and the magic wand also go through GamePlayManager, so their outcome depends on the dealt tiles.
 * The fixture registers that board in place of the one from PuzzleTest, binds the services the
 * rules look up, and listens for the award notification. Flights received there stay pending until
 * a test lands them, which separates the moment of sending from the moment of arrival.
 */
#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "game/state/RewardFlyData.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/puzzle/PuzzleTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The headless board with the screen's hint and booster calls recorded. The super-hint action does what the level
// screen does to the rules' state, without its effects.
class RecordingBoard : public HeadlessGamePlayForm {
public:
    void ShowTips(const std::string& key, int colorTag) override {
        Calls.push_back("ShowTips " + key + " " + std::to_string(colorTag));
    }
    // The key is taken by value, so the coroutine frame owns it. An entry reads "HideTips k ani"
    // with animation and "HideTips k" without.
    engine::Task<void> HideTips(std::string key, bool playAni) override {
        Calls.push_back("HideTips " + key + (playAni ? " ani" : ""));
        co_return;
    }
    engine::Task<void> UpdateWordTips() override {
        ++WordTipUpdates;
        co_return;
    }
    void ShowAutoHintTipsVisual() override { ++AutoHintExplanations; }
    void UpdateSuperHintProgress(bool playAni, bool initProgress) override {
        (void)playAni;
        (void)initProgress;
        ++ProgressRedraws;
    }
    void BounceSuperHintBtn() override { ++Bounces; }

    // The attempt is counted before the outcome is known, so SuperHints includes calls that found
    // no tiles. Such a call returns false before the save is touched and costs no progress.
    engine::Task<bool> HandleSuperWordProp() override {
        ++SuperHints;
        const auto tiles = GamePlayManager::HandleWordProp(4);
        if (tiles.empty())
            co_return false;
        auto& save = *SaveManager::Instance();
        // The threshold is read and subtracted before SuperHintActiveTime moves on, so the cost is
        // worked out from the state in which the hint was used.
        save.SetSuperHintCollectProgress(save.SuperHintCollectProgress() -
                                         GamePlayManager::GetSuperHintCollectThreshold());
        // The active time stops at the number of thresholds: with three of them, 2 becomes 3 and 3
        // stays 3.
        if (save.SuperHintActiveTime() < static_cast<int>(GamePlayManager::SuperHintThreshold().size()))
            save.SetSuperHintActiveTime(save.SuperHintActiveTime() + 1);
        for (const auto& tile : tiles)
            tile->wordData->CanCollectGold = true;
        co_return true;
    }
    engine::Task<bool> HandleBeeWordProp() override {
        // operator[] starts a missing item at 0, so the first use gives 1. Success is reported
        // without touching the board, unlike the magic wand.
        ++Uses[ShopItemType::PropBee];
        co_return true;
    }
    engine::Task<bool> HandleFlowerWordProp() override {
        ++Uses[ShopItemType::PropFlower];
        co_return true;
    }
    engine::Task<bool> HandleButterflyProp() override {
        ++Uses[ShopItemType::PropButterfly];
        co_return true;
    }
    engine::Task<bool> HandleMagicWandProp() override {
        // The use is counted even when HandleWordProp(2) finds nothing and the result is false.
        ++Uses[ShopItemType::PropMagicWand];
        co_return !GamePlayManager::HandleWordProp(2).empty();
    }

    std::vector<std::string> Calls;
    int WordTipUpdates = 0;
    int AutoHintExplanations = 0;
    int ProgressRedraws = 0;
    int Bounces = 0;
    int SuperHints = 0;
    std::map<ShopItemType, int> Uses;
};

// PuzzleTest on the recording board, with the settings store, the event pool and a recording analytics bridge
// bound. The top bar's side of the 10002 notifications is recorded: flights as "<key> <item>", booster notes as
// "<key> <item>"; LandFlights() runs the landing callbacks of the flights received so far.
class HintTest : public PuzzleTest {
protected:
    // The base set-up runs first, and the recording board is registered after it. recorder and
    // board then point to the same object, recorder giving access to the recorded members.
    void SetUp() override {
        PuzzleTest::SetUp();
        recorder = std::make_shared<RecordingBoard>();
        HeadlessGamePlayForm::Register(recorder);
        board = recorder;
        VexaGameEntryBase::SetSetting(engine::appfw::Framework::Get<engine::appfw::SettingComponent>());
        VexaGameEntryBase::SetEvent(engine::appfw::Framework::Get<engine::appfw::EventComponent>());
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        VexaNotification::AddNotification(Constant::Notification::EventId_ReceiveAward, Handler());
    }
    // The listener goes first because its lambda captures this fixture. The base tear-down still
    // finds the services bound, and they are unbound after it.
    void TearDown() override {
        VexaNotification::RemoveNotification(Constant::Notification::EventId_ReceiveAward, Handler());
        PuzzleTest::TearDown();
        recorder.reset();
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
        VexaGameEntryBase::SetEvent(nullptr);
        VexaGameEntryBase::SetSetting(nullptr);
    }

    // Group key+"a".."d" under parent, every word in the colour.
    void ColouredGroup(const std::string& key, const std::string& parent, int colorTag) {
        for (const char* suffix : {"a", "b", "c", "d"})
            AddWord(key + suffix, parent, WordType::Base, colorTag);
    }

    // The landed index survives between calls, so a callback is not run again by a later call:
    // after two flights it is 2, and a third flight is the sole one run next time. The size is
    // read again on each pass, so a flight sent by a landing callback lands in the same call. A
    // flight without a callback is passed over but still counted.
    void LandFlights() {
        for (; landed < flights.size(); ++landed)
            if (flights[landed]->Callback)
                flights[landed]->Callback();
    }

    // The analytics events of a name, as their JSON texts.
    std::vector<std::string> Tracked(const std::string& name) const { return bridge->Tracked(name); }

    std::shared_ptr<RecordingBoard> recorder;
    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
    std::vector<std::string> notes;
    std::vector<std::shared_ptr<RewardFlyData>> flights;
    std::size_t landed = 0;

private:
    // Each call builds a new handler, but this as the second argument is the same when adding and
    // removing.
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                const auto& args = static_cast<VexaEventArgs&>(e);
                const std::string key = args.EventType().value_or("");
                // The pointer form of any_cast gives null for another type, so a payload that is
                // neither a flight nor an item list leaves no trace. A flight pointer must not be
                // null, as its Type is read at once.
                if (const auto* fly = std::any_cast<std::shared_ptr<RewardFlyData>>(&args.UserData())) {
                    notes.push_back(key + " " + std::to_string(static_cast<int>((*fly)->Type)));
                    flights.push_back(*fly);
                } else if (const auto* items = std::any_cast<std::vector<ShopItemType>>(&args.UserData())) {
                    for (ShopItemType item : *items)
                        notes.push_back(key + " " + std::to_string(static_cast<int>(item)));
                }
            },
            static_cast<const void*>(this));
    }
};
