#include "game/home/AvatarForm.h"
#include "game/home/GuideForm.h"
#include "game/home/HomeForm.h"
#include "game/home/LanguageForm.h"
#include "game/home/RatingForm.h"
#include "game/home/ResultForm.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaNotification.h"
#include "game/garden/DiggingManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/game/home/HomeScreenTestSupport.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using level_screen_test::LevelScreenTest;

// Where the player stands: the level the home screen shows and the level the result screen has just been won.
struct PlayerState {
    const char* name;
    int homeLevel;
    int wonLevel;
};

constexpr PlayerState FirstLevel{"First", 1, 1};
constexpr PlayerState MidChapter{"Mid", 7, 6};
constexpr PlayerState AllUnlocked{"All", 40, 20};

// The path of a node below a root, for messages.
std::string PathOf(const engine::Ref<engine::Transform>& node, const engine::Ref<engine::Transform>& root) {
    std::string path;
    for (auto t = node; t && t != root; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Every shown text below the root, laid out as it is drawn, keeps its characters inside its rectangle: none cut off
// below its last line, none past its sides (a word too wide for its line stands past the edge rather than break).
// The faults found, one line each.
std::string TextsOutsideTheirRects(const engine::Ref<engine::Transform>& root) {
    std::ostringstream faults;
    engine::Canvas::ForceUpdateCanvases();
    for (const auto& text : root->GetComponentsInChildren<engine::Text>()) {
        if (!text->isActiveAndEnabled() || text->visibleText().empty() || text->color().a == 0.0f)
            continue;
        const auto rect = text->transform().As<engine::RectTransform>()->rect();
        const float scale = text->pixelsPerUnit();
        engine::TextGenerator layout;
        layout.Populate(text->visibleText(), text->GetGenerationSettings(rect.size()), text->visibleStyles());
        constexpr float Slack = 2.0f;
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
        bool any = false;
        for (int i = 0; i < layout.characterCountVisible(); ++i) {
            const auto glyph = layout.GlyphRect(i);
            if (glyph.width <= 0.0f)
                continue;
            left = any ? std::min(left, glyph.xMin()) : glyph.xMin();
            right = any ? std::max(right, glyph.xMax()) : glyph.xMax();
            bottom = any ? std::min(bottom, glyph.yMin()) : glyph.yMin();
            top = any ? std::max(top, glyph.yMax()) : glyph.yMax();
            any = true;
        }
        const bool cut = layout.characterCountVisible() < layout.characterCount();
        const bool wide = any && (left < rect.xMin() * scale - Slack || right > rect.xMax() * scale + Slack);
        const bool tall = any && (bottom < rect.yMin() * scale - Slack * 4 || top > rect.yMax() * scale + Slack * 4);
        if (cut || wide || tall)
            faults << PathOf(text->transform(), root) << " \"" << text->visibleText() << "\"" << (cut ? " cut off" : "")
                   << (wide ? " too wide" : "") << (tall ? " too tall" : "") << ": glyphs x " << left / scale << ".."
                   << right / scale << " y " << bottom / scale << ".." << top / scale << " in rect x " << rect.xMin()
                   << ".." << rect.xMax() << " y " << rect.yMin() << ".." << rect.yMax() << "\n";
    }
    return faults.str();
}

class MainRoadShot : public LevelScreenTest,
                     public ::testing::WithParamInterface<std::tuple<const char*, PlayerState>> {
protected:
    const char* Language() const { return std::get<0>(GetParam()); }
    const PlayerState& State() const { return std::get<1>(GetParam()); }

    // Draws a frame, keeps it as <screen>-<state>-<language>.png and checks the form's texts.
    void Look(const char* screen, UIFormId id) {
        Draw = true;
        Step();
        SaveShot((std::string(screen) + "-" + State().name + "-" + Language() + ".png").c_str());
        const auto form = UIExtension::GetUIForm(GameEntry::UI(), id);
        ASSERT_TRUE(form) << screen;
        EXPECT_EQ(TextsOutsideTheirRects(form->transform()), "") << screen << " in " << Language();
    }
    template <class T> engine::Ref<T> OpenPopup(UIFormId id, std::any userData = {}) {
        UIExtension::OpenUIForm(GameEntry::UI(), id, std::move(userData));
        EXPECT_TRUE(RunUntil([id] { return UIExtension::HasUIForm(GameEntry::UI(), id); }, 3.0f));
        RunFor(0.6f);
        return UIExtension::GetUIForm(GameEntry::UI(), id).As<T>();
    }
    void ClosePopup(UIFormId id) {
        UIExtension::CloseUIForm(GameEntry::UI(), id);
        RunFor(0.3f);
    }
    static engine::Ref<HomeForm> Home() {
        return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::HomeForm).As<HomeForm>();
    }

    // The features a player of the state has running: from the middle of the first chapter the daily track, the
    // garden and the seven-day event; further on the pass, the racing duel and digging as well.
    void RunTheFeatures() {
        auto& save = *SaveManager::Instance();
        save.SetLevel(State().homeLevel);
        if (State().homeLevel < MidChapter.homeLevel)
            return;
        auto& remote = *RemoteConfigManager::Instance();
        remote.dailyReward = 3;
        DailyTaskManager::Instance()->UpdateConfig();
        auto& seven = *SevenDaysTaskManager::Instance();
        seven.Init();
        if (seven.CheckCanForcePop())
            seven.MarkHaveForcePop();
        if (State().homeLevel < AllUnlocked.homeLevel)
            return;
        home_screen_test::RunTheLateFeatures();
    }
};

// The screens of the main road in a language and a player's state, each drawn off-screen with its texts inside
// their rectangles: the first-play guide over the level (first level only), the home screen, the level screen, the
// result screen and the language, profile and rating popups. VEXA_SHOT_DIR=<folder> keeps the pictures.
TEST_P(MainRoadShot, EveryScreenShowsItsTextsWhole) {
    const auto settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    settings->SetString("Setting.Language", Language());
    const bool first = State().homeLevel == FirstLevel.homeLevel;
    if (first) {
        ASSERT_TRUE(StartToLevel(true));
        ASSERT_TRUE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GuideForm));
        RunFor(1.2f);
        Look("guide1", UIFormId::GuideForm);
        const auto guide = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::GuideForm);
        guide->transform()->Find("Guide_1/NextBtn")->GetComponent<engine::Button>()->onClick().Invoke();
        RunFor(0.6f);
        Look("guide2", UIFormId::GuideForm);
        guide->transform()->Find("Guide_2/NextBtn")->GetComponent<engine::Button>()->onClick().Invoke();
        RunFor(0.6f);
        Look("guide4", UIFormId::GuideForm);
        guide->transform()->Find("Guide_4/NextBtn")->GetComponent<engine::Button>()->onClick().Invoke();
        RunFor(0.6f);
        ASSERT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GuideForm));
        Look("level", UIFormId::GamePlayForm);
        VexaNotification::PushNow(nullptr, HomeForm::HomeNotification, std::string("BackHome"), {});
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Home()); }, 5.0f));
        RunFor(1.5f);
    } else {
        settings->SetBool("Guide", true);
        entry.Start();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Home()); }, 20.0f));
        RunFor(1.5f);
        RunTheFeatures();
        Home()->HandleOpen();
        RunFor(1.2f);
    }
    ASSERT_TRUE(Home());
    Look("home", UIFormId::HomeForm);
    ClickOn(Home()->startBtn);
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    RunFor(1.0f);
    if (!first)
        Look("level", UIFormId::GamePlayForm);

    // The result of the state's won level, at the end of its chain.
    SaveManager::Instance()->SetIsFirstActiveDailyTask(false);
    DiggingManager::Instance()->MarkHaveForcePopOfUnlock();
    SaveManager::Instance()->SetLevel(State().wonLevel + 1);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::ResultForm);
    const auto result = [] { return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::ResultForm).As<ResultForm>(); };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(result()); }, 3.0f));
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    RunFor(1.2f);
    Look("result-chain", UIFormId::ResultForm);
    Draw = false;
    ASSERT_TRUE(RunUntil([&] { return result()->nextBtnRoot->activeSelf(); }, 30.0f));
    RunFor(1.5f);
    // A chapter's end may force the rating popup and a feature's popup over it; they are looked at on their own.
    for (const UIFormId id : {UIFormId::MsgDialog, UIFormId::RatingForm}) {
        if (UIExtension::HasUIForm(GameEntry::UI(), id))
            ClosePopup(id);
    }
    RunFor(0.5f);
    Look("result", UIFormId::ResultForm);
    // A tap on the closed chest, once the garden's first-opening mask is tapped away, tells what it holds.
    if (const auto mask = result()->transform()->Find(ResultForm::GardenMaskPath); mask->gameObject()->activeSelf()) {
        mask->GetComponent<engine::Button>()->onClick().Invoke();
        RunFor(0.2f);
    }
    if (result()->transform()->Find(ResultForm::BtnBoxPath)->gameObject()->activeInHierarchy()) {
        result()->OnClickBtnBox();
        RunFor(0.3f);
        ASSERT_TRUE(result()->transform()->Find(ResultForm::BoxPath)->gameObject()->activeInHierarchy());
        Look("result-chest", UIFormId::ResultForm);
        result()->OnClickBtnBox();
    }

    ASSERT_TRUE(OpenPopup<LanguageForm>(UIFormId::LanguageForm, engine::appfw::Language::German));
    Look("language", UIFormId::LanguageForm);
    ClosePopup(UIFormId::LanguageForm);
    ASSERT_TRUE(OpenPopup<AvatarForm>(UIFormId::AvatarForm));
    Look("avatar", UIFormId::AvatarForm);
    ClosePopup(UIFormId::AvatarForm);
    const auto rating = OpenPopup<RatingForm>(UIFormId::RatingForm);
    ASSERT_TRUE(rating);
    Look("rating", UIFormId::RatingForm);
    // The check finds a text that does not fit: the question without its best fit, too long for its box, and one
    // word too wide for its line.
    const auto question = rating->transform()->Find("Bg/Tips")->GetComponent<engine::Text>();
    question->SetResizeTextForBestFit(false);
    std::string longQuestion;
    for (int i = 0; i < 12; ++i)
        longQuestion += "Enjoying the game? ";
    for (const std::string& text : {longQuestion, std::string(60, 'W')}) {
        question->SetText(text);
        EXPECT_NE(TextsOutsideTheirRects(rating->transform()).find("Bg/Tips"), std::string::npos) << text;
    }
    ClosePopup(UIFormId::RatingForm);
    // The message a feature button without its screen shows.
    OpenPopup<engine::Component>(UIFormId::MsgDialog, GameEntry::Localization()->GetString("FeatureNotAvailable"));
    Look("message", UIFormId::MsgDialog);
}

std::string RoadShotName(const ::testing::TestParamInfo<MainRoadShot::ParamType>& info) {
    return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

// German and Thai have the longest texts, Japanese and Thai break between words without spaces. One suite a
// language, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(German, MainRoadShot,
                         ::testing::Combine(::testing::Values("German"), ::testing::Values(MidChapter, AllUnlocked)),
                         RoadShotName);
INSTANTIATE_TEST_SUITE_P(Thai, MainRoadShot,
                         ::testing::Combine(::testing::Values("Thai"), ::testing::Values(MidChapter, AllUnlocked)),
                         RoadShotName);
INSTANTIATE_TEST_SUITE_P(Japanese, MainRoadShot,
                         ::testing::Combine(::testing::Values("Japanese"), ::testing::Values(MidChapter, AllUnlocked)),
                         RoadShotName);

// Every language in every state; run with --gtest_also_run_disabled_tests to look at all of them.
INSTANTIATE_TEST_SUITE_P(DISABLED_AllLanguages, MainRoadShot,
                         ::testing::Combine(::testing::Values("English", "German", "French", "Spanish", "Italian",
                                                              "PortugueseBrazil", "Indonesian", "Malay", "Japanese",
                                                              "Korean", "ChineseTraditional", "Thai"),
                                            ::testing::Values(FirstLevel, MidChapter, AllUnlocked)),
                         RoadShotName);

} // namespace
