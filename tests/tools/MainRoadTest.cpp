// A fresh save played as a player plays it: the first-play guide, then twelve levels won with drags on the level
// screen, each followed by its result screen and a home screen whose play button starts the next level.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/GuideForm.h"
#include "game/pets/PetManager.h"
#include "game/shop/AdManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"
#include "tools/LevelSolverScreens.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using level_screen_test::LevelScreenTest;

constexpr int kRoadLevels = 12;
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
    // The bottom banner while the result screen was open alone, the level screen gone.
    bool BannerOverResult = false;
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
            // A popup over the level (a feature's message) is closed as the player closes it.
            LevelSolver::ScreenWalk walk;
            const auto ready = [&walk] {
                return LevelManager::HaveCompleted() ||
                       (walk.Step() == LevelSolver::ScreenWalk::Move::LevelScreenOpen && Settled());
            };
            if (!RunUntil(ready, 10.0f))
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
    // With shots set, each screen passed is drawn and written: a result screen once it has been open for two
    // seconds, a home screen at its first frame with its play button ready.
    bool GoOn(Road& road, const std::string& shots = {}) {
        LevelSolver::ScreenWalk walk;
        std::map<UIFormId, int> framesOpen;
        const bool next = RunUntil(
            [&] {
                for (const UIFormId id : {UIFormId::ResultForm, UIFormId::PetResultForm, UIFormId::HomeForm,
                                          UIFormId::PetHomeForm}) {
                    if (UIExtension::HasUIForm(GameEntry::UI(), id) &&
                        std::find(road.Screens.begin(), road.Screens.end(), id) == road.Screens.end())
                        road.Screens.push_back(id);
                    const bool home = id == UIFormId::HomeForm || id == UIFormId::PetHomeForm;
                    const bool ready = home ? Shown(id, LevelSolver::ScreenWalk::StartButtonPath)
                                            : UIExtension::HasUIForm(GameEntry::UI(), id);
                    const int due = home ? 1 : static_cast<int>(2.0f / FrameSeconds);
                    if (!shots.empty() && ready && ++framesOpen[id] == due) {
                        target.DrawFrame();
                        SaveShot((shots + "-" + ToString(id) + ".png").c_str());
                    }
                }
                for (const UIFormId id : {UIFormId::ResultForm, UIFormId::PetResultForm}) {
                    if (UIExtension::HasUIForm(GameEntry::UI(), id) &&
                        !UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm))
                        road.BannerOverResult = road.BannerOverResult || AdManager::Instance()->IsPlayingBanner;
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
    for (int level = 1; level <= kRoadLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(LevelManager::CurLevel(), level);
        const int points = SaveManager::Instance()->Integral();
        ASSERT_TRUE(WinLevel()) << "the level did not complete: "<< LevelManager::CurMergeNum() << " of "
                                << LevelManager::MergeCount() << " merges, playable " << Playable() << ", open "
                                << LevelSolver::OpenFormNames();
        const bool pets = PetManager::Instance()->CheckIsUnlock(-1);
        Road road;
        // Mid-chapter, the screens are drawn as a player sees them.
        ASSERT_TRUE(GoOn(road, level == 7 ? "main-road-level-7" : "")) << "stuck on the way to the next level; open: " << LevelSolver::OpenFormNames();

        const UIFormId result = pets ? UIFormId::PetResultForm : UIFormId::ResultForm;
        ASSERT_FALSE(road.Screens.empty());
        EXPECT_EQ(road.Screens.front(), result);
        const bool homeSeen = std::any_of(road.Screens.begin(), road.Screens.end(), [](UIFormId id) {
            return id == UIFormId::HomeForm || id == UIFormId::PetHomeForm;
        });
        EXPECT_TRUE(homeSeen) << "the next level started without a home screen";
        EXPECT_TRUE(road.BannerOverResult) << "the level screen's close took the result screen's banner away";
        EXPECT_GT(SaveManager::Instance()->Integral(), points) << "the won level added no points";
        const bool chest = std::find(std::begin(kChestLevels), std::end(kChestLevels), level) != std::end(kChestLevels);
        EXPECT_EQ(road.ChestShown, chest);
        if (chest) {
            EXPECT_EQ(road.FullBar, "5/5");
        }
        petsSeen = petsSeen || pets;
    }
    EXPECT_TRUE(petsSeen) << "pets unlock within the first chapters";
    EXPECT_EQ(SaveManager::Instance()->Level(), kRoadLevels + 1);
    // The thirteenth level's screen finishes its start, so that no routine of it is left waiting at the end.
    RunFor(1.0f);
}

} // namespace
