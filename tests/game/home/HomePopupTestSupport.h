/*
 * Gives popup tests a running UI world, a recorder of notifications and helpers that read what a
 * form shows, tracks and stores. The fixture's constructor registers the component types, wires
 * settings, localization and a recording analytics bridge, then runs the world until table and
 * dictionary answer. A test opens a form with Open, which also runs out the fade, and then reads
 * it by node path. The destructor clears the global analytics and platform bindings again.
 */
#pragma once

#include "engine/anim/AnimComponentTypes.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/home/AvatarForm.h"
#include "game/home/GuideForm.h"
#include "game/home/LanguageForm.h"
#include "game/tables/VexaGameTables.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/framework/ui/FormTestSupport.h"
#include "tests/game/shell/GameShellTestSupport.h"
#include "tests/game/shell/ShippedFormsSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Seconds that cover a popup fade (0.25 s) with frames to spare.
constexpr float PopupFadeSeconds = 0.4f;

// The notifications of one id in order, as "id type".
class NotificationLog {
public:
    // The handlers keep this object's address, so a log has to stay where it was built until its
    // destructor has run.
    explicit NotificationLog(std::vector<int> ids) : m_Ids(std::move(ids)) {
        for (const int id : m_Ids)
            VexaNotification::AddNotification(id, Handler());
    }
    // Handler() builds a new object on each call, so the one passed for removal is not the one
    // that was added. The two share the same lambda code and the this pointer given as second
    // argument.
    ~NotificationLog() {
        for (const int id : m_Ids)
            VexaNotification::RemoveNotification(id, Handler());
    }

    // Both vectors grow by one entry per notification, so the same index in each means the same
    // notification.
    std::vector<std::string> Received;
    std::vector<std::any> UserData;

private:
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                // The cast is unchecked: only ids whose events carry VexaEventArgs may be given to
                // the log.
                const auto& args = static_cast<VexaEventArgs&>(e);
                // An event without a type still leaves an entry, its id and a trailing space, such
                // as "7000 ".
                Received.push_back(std::to_string(args.Id()) + " " + args.EventType().value_or(""));
                UserData.push_back(args.UserData());
            },
            static_cast<const void*>(this));
    }
    std::vector<int> m_Ids;
};

// The popups of the home road from their shipped templates, form table and dictionary, over a settings store kept
// in a file; analytics reach a recording bridge.
class HomePopupTest : public GameUIWorldTest {
protected:
    HomePopupTest() {
        engine::RegisterAnimComponentTypes();
        GuideForm::RegisterComponentType();
        LanguageForm::RegisterComponentType();
        AvatarForm::RegisterComponentType();
        MsgDialog::RegisterComponentType();
        // The guide opens above the top bar, as the game's groups have it.
        ui->AddUIGroup("Top", 4);
        // Created only when no event system is current, so one that is already there is not
        // doubled.
        if (!engine::EventSystem::current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        settings = VexaGameEntryBase::Setting();
        // The helper goes in before Load(). StoredBool reads back through the same helper class.
        settings->SetSettingHelper(std::make_shared<DefaultSettingHelper>());
        settings->Load();
        localization = VexaGameEntryBase::Localization();
        LoadShippedFormsAndDictionary("");
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        // The fixture and the platform share this bridge, so what the platform's side records is
        // what Successes() reads.
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        // One known form row and one known dictionary key stand for the whole of both loads, which
        // get up to 2 seconds. A timeout is reported and construction goes on, as gtest's fatal
        // assertions cannot be used in a constructor.
        EXPECT_TRUE(world.RunUntil(
            [this] {
                return UIExtension::GetUIFormInfo(UIFormId::GuideForm) && localization->HasRawString("Guide.Next");
            },
            2.0f));
        // Drops the lines logged during setup, so a test that counts errors sees just its own.
        world.Logs().Clear();
    }
    ~HomePopupTest() override {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    template <class T> engine::Ref<T> Open(UIFormId id, std::any userData = {}) {
        // These checks are not fatal: after a failure the code still runs on to the return, so a
        // caller has to test the Ref before using it.
        EXPECT_TRUE(UIExtension::OpenUIForm(ui, id, std::move(userData)));
        EXPECT_TRUE(world.RunUntil([this, id] { return IsOpen(id); }, 2.0f)) << LogText();
        world.RunFor(PopupFadeSeconds);
        return UIExtension::GetUIForm(ui, id).As<T>();
    }
    // Every log line, for the message of a failure.
    std::string LogText() {
        std::string text;
        for (const auto& message : world.Logs().Messages())
            text += message.Text + "\n";
        return text;
    }
    bool IsOpen(UIFormId id) const { return UIExtension::HasUIForm(ui, id); }
    static engine::Ref<engine::Button> ButtonAt(const engine::Ref<engine::Component>& form, const std::string& path) {
        const engine::Ref<engine::Transform> found = form->transform()->Find(path);
        // A path that leads nowhere gives an empty Ref instead of a crash here.
        return found ? found->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
    }
    static std::string TextAt(const engine::Ref<engine::Component>& form, const std::string& path) {
        const engine::Ref<engine::Transform> found = form->transform()->Find(path);
        const auto label = found ? found->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
        // "?" marks a missing node or label, which keeps a wrong path apart from a label whose
        // text is empty.
        return label ? label->text() : "?";
    }
    // The activity_mode1 and activity_mode2 of each activity_success of the activity, in order.
    std::vector<std::string> Successes(const std::string& activity) const {
        std::vector<std::string> found;
        for (const auto& text : bridge->Tracked("activity_success")) {
            const auto json = engine::json::Parse(text);
            if (json["activity_name"] == activity)
                found.push_back(Plain(json["activity_mode1"]) + " " + Plain(json["activity_mode2"]));
        }
        return found;
    }
    // Strings come out without the quotes dump() would add, other values as their JSON text: the
    // string "a" gives a and the number 2 gives 2, so Successes() joins them as "a 2".
    static std::string Plain(const engine::json::Json& value) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    // The setting as the file holds it: what a new run of the app reads.
    static bool StoredBool(const std::string& key) {
        DefaultSettingHelper file;
        file.Load();
        // A key that is not stored reads as false too, so a false result does not prove that false
        // was written.
        return file.GetBool(key, false);
    }

    std::shared_ptr<engine::appfw::SettingComponent> settings;
    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
};
