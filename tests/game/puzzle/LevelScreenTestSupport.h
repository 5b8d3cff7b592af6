#pragma once

#include "engine/appfw/SceneConfig.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/video/FontSystem.h"
#include "engine/video/FontSystemMetrics.h"
#include "engine/video/OffscreenTarget.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/puzzle/GamePlayForm.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/puzzle/WordItemView.h"
#include "game/shell/GameEntry.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace level_screen_test {

// Off-screen frames at a phone's portrait shape; the forms scale from their 1080 x 1920 reference.
constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr float Frame = 1.0f / 60.0f;

// The game booted with the shipped content in English, as the program boots it, with an off-screen target of a
// phone's size. With Draw set every frame is drawn, as the program's headless run draws it.
class LevelScreenTest : public FrameworkWorldTest {
protected:
    LevelScreenTest() : LevelScreenTest(ScreenWidth, ScreenHeight) {}
    // A target of another size; the program's portrait shape is kept with SetContentShape.
    LevelScreenTest(int width, int height) : target(width, height) {
        if (const char* value = std::getenv("LC_ALL"))
            m_SavedLocale = value;
        setenv("LC_ALL", "en_US.UTF-8", 1);
        target.drawer().SetFonts(fonts);
        engine::SetFontMetrics(std::make_shared<engine::video::FontSystemMetrics>(fonts));
        engine::Scene::Reset();
        GameEntry::CreateFirstScene(engine::appfw::SceneConfigLoader::LoadFirstScene());
    }
    ~LevelScreenTest() override {
        engine::ResetFontMetrics();
        ResetStartedGame();
        if (m_SavedLocale)
            setenv("LC_ALL", m_SavedLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

    void Step() {
        world.Step(FrameSeconds);
        if (Draw)
            target.DrawFrame();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        for (float t = 0.0f; t < seconds; t += FrameSeconds) {
            if (predicate())
                return true;
            Step();
        }
        return predicate();
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += FrameSeconds)
            Step();
    }

    // Boots until the level screen takes input. A first launch opens the first-play guide over the level; unless
    // the test keeps it, the player closes it.
    bool StartToLevel(bool keepGuide = false) {
        entry.Start();
        if (!RunUntil(Playable, 20.0f))
            return false;
        if (!keepGuide && UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GuideForm)) {
            UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GuideForm);
            Step();
        }
        return Playable();
    }

    static engine::Ref<GamePlayForm> Form() {
        return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::GamePlayForm).As<GamePlayForm>();
    }
    // The level screen is open and takes input.
    static bool Playable() {
        const engine::Ref<GamePlayForm> form = Form();
        return form && form->WordItems().size() == GamePlayForm::wordCount && TouchManager::CanBeInteracted() &&
               TouchManager::CanTapBtn() && !LevelManager::HaveCompleted();
    }
    static engine::Ref<engine::Transform> Node(const char* path) {
        const engine::Ref<GamePlayForm> form = Form();
        return form ? form->transform()->Find(path) : engine::Ref<engine::Transform>();
    }
    static bool IsShown(const char* path) {
        const engine::Ref<engine::Transform> node = Node(path);
        return node && node->gameObject()->activeInHierarchy();
    }

    static engine::Vector2 ScreenPointOf(const WordItemPtr& tile) {
        engine::Canvas::ForceUpdateCanvases();
        const auto view = std::static_pointer_cast<WordItemView>(tile);
        return engine::WorldToScreenPoint(nullptr, view->rectTransform()->position());
    }

    // A player's drag of one tile onto another: press, a slide in small steps, release; then the flights land.
    void Drag(const WordItemPtr& from, const WordItemPtr& to) {
        const engine::Vector2 start = ScreenPointOf(from);
        const engine::Vector2 end = ScreenPointOf(to);
        auto& events = *engine::EventSystem::current();
        events.PointerDown(start);
        Step();
        constexpr int Steps = 12;
        for (int i = 1; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            events.PointerMove({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            Step();
        }
        events.PointerUp(end);
        // Both words land after 0.4 s; a row they complete starts its merge then.
        RunFor(0.5f);
    }

    // Drags the four words of one parent into the row of its first word; the parent, or none when no parent has
    // four words free on the board.
    std::optional<std::string> PlayOneGroup() {
        std::map<std::string, std::vector<int>> groups;
        for (const auto& tile : Form()->WordItems()) {
            if (tile->wordData && tile->wordData->ParentKey && !tile->HaveMerged && !tile->IsInterlocked)
                groups[*tile->wordData->ParentKey].push_back(tile->ID);
        }
        for (const auto& [parent, slots] : groups) {
            if (slots.size() < 4)
                continue;
            const int row = slots.front() / 4;
            for (int column = 0; column < 4; ++column) {
                const auto& tiles = Form()->WordItems();
                const WordItemPtr& place = tiles[row * 4 + column];
                if (place->wordData && place->wordData->ParentKey == parent)
                    continue;
                const auto source = std::find_if(tiles.begin(), tiles.end(), [&](const WordItemPtr& tile) {
                    return tile->ID / 4 != row && tile->wordData && tile->wordData->ParentKey == parent &&
                           !tile->HaveMerged;
                });
                if (source == tiles.end())
                    return std::nullopt;
                Drag(*source, place);
            }
            return parent;
        }
        return std::nullopt;
    }

    // Writes the last frame under $VEXA_SHOT_DIR when it is set, for a person to look at.
    void SaveShot(const char* name) const {
        if (const char* folder = std::getenv("VEXA_SHOT_DIR"))
            target.SavePng(std::filesystem::path(folder) / name);
    }

    bool Draw = false;
    // The fake clock's step per frame.
    float FrameSeconds = Frame;
    std::shared_ptr<engine::video::FontSystem> fonts = std::make_shared<engine::video::FontSystem>();
    engine::video::OffscreenTarget target;
    GameEntry entry;

private:
    std::optional<std::string> m_SavedLocale;
};

} // namespace level_screen_test
