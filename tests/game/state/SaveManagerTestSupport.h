#pragma once

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/json/JsonSerializer.h"
#include "engine/testing/World.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaGameProvider.h"
#include "game/garden/GardenManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PropManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A headless world with the in-memory settings store, the event pool and the data tables bound to the game's
// slots. Restart() drops every manager and keeps the store, as a new run of the app would.
class SaveManagerWorldTest : public ::testing::Test {
protected:
    explicit SaveManagerWorldTest(engine::testing::WorldOptions options = {.CreateComponents = true}) : world(options) {
        engine::ResetProcessState();
        settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
        tables = engine::appfw::Framework::Get<engine::appfw::DataTableComponent>();
        VexaGameEntryBase::SetSetting(settings);
        VexaGameEntryBase::SetDataTable(tables);
        VexaGameEntryBase::SetEvent(engine::appfw::Framework::Get<engine::appfw::EventComponent>());
        SaveManager::RegisterGameProvider();
        MakeFeatures();
    }
    ~SaveManagerWorldTest() override {
        VexaGameEntryBase::SetSetting(nullptr);
        VexaGameEntryBase::SetDataTable(nullptr);
        VexaGameEntryBase::SetEvent(nullptr);
        VexaGameProvider::Reset();
        engine::ResetProcessState();
    }

    static SaveManager& Save() { return *SaveManager::Instance(); }
    void Restart() {
        engine::ResetProcessState();
        SaveManager::RegisterGameProvider();
        MakeFeatures();
    }
    // The features that answer the state's hooks and take their reward items, made as the game's manager steps
    // make them at start.
    static void MakeFeatures() {
        GardenManager::Instance();
        PetManager::Instance();
        PropManager::Instance();
        SevenDaysTaskManager::Instance();
    }

    // The record as it is stored now.
    template <class T> T Stored(const char* key) { return engine::json::FromJson<T>(settings->GetString(key)); }

    // Loads a data table of the row class from rows in text form.
    template <class Row> void LoadTable(const std::string& rows) {
        tables->DestroyDataTable<Row>();
        std::string error;
        ASSERT_TRUE(tables->CreateDataTable<Row>()->ParseData(rows, {}, &error)) << error;
    }

    std::vector<std::string> Errors() { return world.Logs().Texts(engine::LogLevel::Error); }

    engine::testing::World world;
    std::shared_ptr<engine::appfw::SettingComponent> settings;
    std::shared_ptr<engine::appfw::DataTableComponent> tables;
};

// Collects the notifications of the given ids, as "id:type", once the event pool has dispatched them.
class NotificationLog {
public:
    explicit NotificationLog(std::vector<int> ids) : m_Ids(std::move(ids)) {
        for (int id : m_Ids)
            VexaNotification::AddNotification(id, Handler());
    }
    ~NotificationLog() {
        for (int id : m_Ids)
            VexaNotification::RemoveNotification(id, Handler());
    }

    std::vector<std::string> Received;

private:
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                const auto& args = static_cast<VexaEventArgs&>(e);
                Received.push_back(std::to_string(args.Id()) + ":" + args.EventType().value_or(""));
            },
            static_cast<const void*>(this));
    }

    std::vector<int> m_Ids;
};
