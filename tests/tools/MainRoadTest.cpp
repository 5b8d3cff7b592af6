// A fresh save played as a player plays it: the first-play guide, then twelve levels won with drags on the level
// screen, each followed by its result screen and a home screen whose play button starts the next level.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/GuideForm.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"
#include "tools/LevelSolverScreens.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using level_screen_test::LevelScreenTest;

constexpr int kLevels = 12;
// The chapters of five levels end on these.
constexpr int kChestLevels[] = {5, 10};

bool Shown(UIFormId form, const char* path) {
    const auto open = UIExtension::GetUIForm(GameEntry::UI(), form);
    const auto node = open ? open->transform()->Find(path) : engine::Ref<engine::Transform>();
    return node && node->gameObject()->activeInHierarchy();
}

std::string TextOf(UIFormId form, const char* path) {
    const auto open = UIExtension::GetUIForm(GameEntry::UI(), form);
    const auto node = open ? open->transform()->Find(path) : engine::Ref<engine::Transform>();
    const auto text = node ? node->gameObject()->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
    return text ? text->text() : std::string();
}

// What one won level showed on its way to the next.
struct Road {
    std::vector<UIFormId> Screens;
    bool ChestShown = false;
    std::string FullBar;
};

class MainRoadTest : public LevelScreenTest {
protected:
    MainRoadTest() { FrameSeconds = 1.0f / 30.0f; }

    // The guide's pages, each closed with its own button.
    bool PlayGuide() {
        const char* pages[] = {"Guide_1/NextBtn", "Guide_2/NextBtn", "Guide_4/NextBtn"};
        for (const char* page : pages) {
            const bool ready = RunUntil(
                [page] {
                    const auto guide = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::GuideForm);
                    const auto node = guide ? guide->transform()->Find(page) : engine::Ref<engine::Transform>();
                    const auto button = node ? node->gameObject()->GetComponent<engine::Button>()
                                             : engine::Ref<engine::Button>();
                    return node && node->gameObject()->activeInHierarchy() && button && button->IsInteractable() &&
                           guide->IsOpeningSettled();
                },
                5.0f);
            if (!ready)
                return false;
            const auto guide = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::GuideForm);
            ClickOn(guide->transform()->Find(page)->gameObject()->GetComponent<engine::Button>());
            RunFor(0.5f);
        }
        return !UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GuideForm);
    }

    // The board takes the next drag: no merge or refill under way.
    static bool Settled() {
        return Playable() && GamePlayManager::MixMergeNum() == 0 && !TouchManager::HaveMiddleAni();
    }

    // Drags group after group into a row until the level completes.
    bool WinLevel() {
        // A refill may still bring the words of the next group: a board without one is looked at again.
        int idle = 0;
        for (int groups = 0; groups < 60 && idle < 10 && !LevelManager::HaveCompleted(); ++groups) {
            if (!RunUntil([] { return Settled() || LevelManager::HaveCompleted(); }, 10.0f))
                return false;
            if (LevelManager::HaveCompleted())
                break;
            if (PlayOneGroup()) {
                idle = 0;
            } else {
                ++idle;
                RunFor(0.5f);
            }
        }
        return RunUntil([] { return LevelManager::HaveCompleted(); }, 10.0f);
    }

    // From the completed level to the next level screen, noting the screens passed and the chest.
    bool GoOn(Road& road) {
        LevelSolver::ScreenWalk walk;
        const bool next = RunUntil(
            [&] {
                for (const UIFormId id : {UIFormId::ResultForm, UIFormId::PetResultForm, UIFormId::HomeForm,
                                          UIFormId::PetHomeForm}) {
                    if (UIExtension::HasUIForm(GameEntry::UI(), id) &&
                        std::find(road.Screens.begin(), road.Screens.end(), id) == road.Screens.end())
                        road.Screens.push_back(id);
                }
                for (const UIFormId id : {UIFormId::ResultForm, UIFormId::PetResultForm}) {
                    road.ChestShown = road.ChestShown || Shown(id, "SliderNode/BtnBoxSke") ||
                                      Shown(id, "SliderNode/BtnBoxOpen");
                    const std::string bar = TextOf(id, "SliderNode/Slider/SliderText");
                    if (!bar.empty())
                        road.FullBar = bar;
                }
                return walk.Step() == LevelSolver::ScreenWalk::Move::LevelScreenOpen &&
                       !LevelManager::HaveCompleted() && Playable();
            },
            90.0f);
        return next;
    }
};

TEST_F(MainRoadTest, TwelveLevelsFromAFreshSaveThroughTheResultAndHomeScreens) {
    ASSERT_TRUE(StartToLevel(/*keepGuide=*/true));
    ASSERT_TRUE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GuideForm)) << "a first launch shows the guide";
    ASSERT_TRUE(PlayGuide());

    bool petsSeen = false;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(LevelManager::CurLevel(), level);
        const int points = SaveManager::Instance()->Integral();
        ASSERT_TRUE(WinLevel()) << "the level did not complete: "<< LevelManager::CurMergeNum() << " of "
                                << LevelManager::MergeCount() << " merges, playable " << Playable() << ", open "
                                << LevelSolver::OpenFormNames();
        const bool pets = PetManager::Instance()->CheckIsUnlock(-1);
        Road road;
        ASSERT_TRUE(GoOn(road)) << "stuck on the way to the next level; open: " << LevelSolver::OpenFormNames();

        const UIFormId result = pets ? UIFormId::PetResultForm : UIFormId::ResultForm;
        ASSERT_FALSE(road.Screens.empty());
        EXPECT_EQ(road.Screens.front(), result);
        const bool homeSeen = std::any_of(road.Screens.begin(), road.Screens.end(), [](UIFormId id) {
            return id == UIFormId::HomeForm || id == UIFormId::PetHomeForm;
        });
        EXPECT_TRUE(homeSeen) << "the next level started without a home screen";
        EXPECT_GT(SaveManager::Instance()->Integral(), points) << "the won level added no points";
        const bool chest = std::find(std::begin(kChestLevels), std::end(kChestLevels), level) != std::end(kChestLevels);
        EXPECT_EQ(road.ChestShown, chest);
        if (chest)
            EXPECT_EQ(road.FullBar, "5/5");
        petsSeen = petsSeen || pets;
        if (level == 7) {
            Draw = true;
            Step();
            SaveShot("main-road-level-8.png");
            Draw = false;
        }
    }
    EXPECT_TRUE(petsSeen) << "pets unlock within the first chapters";
    EXPECT_EQ(SaveManager::Instance()->Level(), kLevels + 1);
}

} // namespace
