/*
 * Drives the top bar form through notifications and checks its counters, reward flights, boosters,
 * edge moves and state rows. The fixture loads the shipped form table, opens the form in the group
 * "Top" and keeps a reference to it. A test then changes a manager's model, sends an event with
 * its data, and steps the world until the animation has run. Flights are followed from two sides:
 * the callbacks add to midways and finals, and the form's icon pool tells how many icons are out.
 */
#include "game/home/ReceiveAwardForm.h"

#include "engine/base/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Constant.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/UIModuleCtrl.h"
#include "framework/ui/VexaEntityInfo.h"
#include "game/home/UISignGoldEffectEntity.h"
#include "game/pets/PetManager.h"
#include "game/pets/PropManager.h"
#include "game/shop/SignManager.h"
#include "game/state/SaveManager.h"
#include "tests/framework/ui/FormTestSupport.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using N = Constant::Notification;

// One step at 60 frames a second. The timing tolerances below are given as multiples of it, since
// a start or an end can be seen no more finely than one step.
constexpr float Frame = 1.0f / 60.0f;

// The shipped form table and the top bar's own template, opened in the group "Top" as the game opens it.
class ReceiveAwardFormTest : public GameUIWorldTest {
protected:
    // The order matters. The component type and the UI groups must exist before the form is
    // opened, and the table must have its row for the form, which is why the constructor waits for
    // the row to arrive. Expectations are used because fatal assertions cannot be used in a
    // constructor, so tests that depend on the form check it again.
    ReceiveAwardFormTest() {
        ReceiveAwardForm::RegisterComponentType();
        engine::appfw::UIComponentSettings settings;
        settings.UIGroupHelperTypeName = "VexaUGuiGroupHelper";
        settings.UIGroups = {{"First", 1}, {"Second", 2}, {"Third", 3}, {"Top", 4}};
        ui->SetSettings(settings);
        DataTableExtension::RegisterDataRowType<VexaUIFormInfo>("VexaDemo.VexaUIFormInfo, VexaGame");
        DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "UIFormInfo",
                                          VexaAssetUtility::GetDataTableAsset("UIFormInfo", VexaLoadType::Text), {});
        EXPECT_TRUE(
            world.RunUntil([] { return UIExtension::GetUIFormInfo(UIFormId::ReceiveAwardForm) != nullptr; }, 2.0f));
        // The gold is set before the form opens, so the counter starts at 120. The roll-up tests
        // and the closed-bar test rely on that number.
        SaveManager::Instance()->SetGold(120);
        EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::ReceiveAwardForm));
        EXPECT_TRUE(world.RunUntil([this] { return UIExtension::HasUIForm(ui, UIFormId::ReceiveAwardForm); }, 2.0f));
        form = UIExtension::GetUIForm(ui, UIFormId::ReceiveAwardForm).As<ReceiveAwardForm>();
        world.Step();
    }
    // The time scale is global. The pause test sets it to 0, and without this line the tests after
    // it would run with game time standing still.
    ~ReceiveAwardFormTest() override {
        engine::Time::SetTimeScale(1.0f);
        ResetStartedGame();
    }

    // PushNow delivers during the call, so a test may check the form right after Send. The data
    // travels in a std::any, which gives its value back only for the exact type: an edge must be
    // sent as a float such as -150.0f, not as a double or an int.
    static void Send(int id, const char* type, std::any data = {}) {
        VexaNotification::PushNow(nullptr, id, std::string(type), std::move(data));
    }

    // Icons taken from the pool and not yet given back.
    int IconsInFlight() const { return form->Pool()->PoolSize() - form->Pool()->PoolHideItemSize(); }

    Vector3 GoldIconPosition() const { return form->goldIcon->position(); }

    // A flight of gold icons from the lower middle of the screen that counts its callbacks.
    std::shared_ptr<RewardFlyData> Fly(int count, float interval, float duration, float range = 0.0f,
                                       FlyingTarget target = FlyingTarget::GoldIcon) {
        // The point (300, 300) is a placeholder target that the form replaces with the position of
        // the icon named by target. Both callbacks capture the fixture and raise its counters, so
        // one flight of five separate icons should leave midways at 5 and finals at 1.
        auto data = std::make_shared<RewardFlyData>(
            ShopItemType::Gold, Vector2(0.0f, -400.0f), Vector2(300.0f, 300.0f), std::nullopt, std::nullopt, count,
            duration, interval, range, target, ItemIconType::None, [this] { ++finals; }, [this] { ++midways; });
        return data;
    }

    // Looks at the node's own flag, not at its parents, and treats an empty reference as inactive.
    static bool Active(const Ref<engine::Transform>& node) { return node && node->gameObject()->activeSelf(); }

    Ref<ReceiveAwardForm> form;
    int midways = 0;
    int finals = 0;
};

TEST_F(ReceiveAwardFormTest, OpensWithTheCountersAndTakesTouchesOnlyOnItsButtons) {
    ASSERT_TRUE(form);
    PetManager::Instance()->AddPetCoin(7);
    SaveManager::Instance()->SetGardenGold(35);
    // The models were changed after the form had opened, so the two counters need their refresh
    // events before they are compared.
    Send(N::EventId_RefreshGold, N::RefreshGardenGold);
    Send(N::EventId_RefreshGold, N::RefreshPetCoin);

    EXPECT_EQ(form->goldNum->text(), "120");
    EXPECT_EQ(form->gardenGoldNum->text(), "35");
    EXPECT_EQ(form->petCoinNum->text(), "7");
    EXPECT_EQ(SignManager::Instance()->EndPos, GoldIconPosition());
    EXPECT_FALSE(world.Logs().Contains(engine::LogLevel::Error, "ReceiveAwardForm"));
    for (const char* path : {"CollectIcon", "WisdomIcon", "StartPlayIcon", "PropContent/PropBee/FakeIcon",
                             "PropContent/PropMagicWand/FakeIcon", "GoldContent/PetCoin/Bg/ImgRedPoint"}) {
        EXPECT_TRUE(form->transform()->Find(path)) << path;
    }
    EXPECT_FALSE(form->rewardItem->gameObject()->activeSelf());

    // The argument true takes in inactive children too, so nodes that are hidden at opening are
    // covered as well. A graphic that takes raycasts without being a button would catch touches
    // meant for the screens below the bar.
    for (const Ref<engine::Graphic>& graphic : form->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_TRUE(!graphic->raycastTarget() || graphic->GetComponent<engine::Button>())
            << graphic->gameObject()->name();
}

TEST_F(ReceiveAwardFormTest, TheAddButtonsAndTheGardenGoldButtonOpenTheirForms) {
    // Rows for the shop and the flower guide, whose forms do not exist: their loads are started, then fail.
    ASSERT_TRUE(VexaGameEntryBase::DataTable()->GetDataTable<VexaUIFormInfo>()->ParseData(
        std::string_view("\t111\t\t\tShopForm\tFirst\tFalse\tFalse\n"
                         "\t122\t\t\tGardenFlowerGuideForm\tFirst\tFalse\tFalse\n")));
    form->goldAddBtn->onClick().Invoke();
    // The check comes straight after the click, while the load is still pending. After a few steps
    // the load would have failed and there would be nothing to see.
    EXPECT_TRUE(UIExtension::IsLoadingUIForm(ui, UIFormId::ShopForm));
    // Opening the shop from one add button hides both of them.
    EXPECT_FALSE(Active(form->goldAddBtn->transform()));
    EXPECT_FALSE(Active(form->petCoinAddBtn->transform()));

    form->gardenGoldBtn->onClick().Invoke();
    EXPECT_TRUE(UIExtension::IsLoadingUIForm(ui, UIFormId::GardenFlowerGuideForm));
}

// Without a shop the add buttons stay, and the player is told the shop is not there yet.
TEST_F(ReceiveAwardFormTest, AnAddButtonWithoutAShopStaysAndSaysSo) {
    std::vector<std::string> told;
    // The hooks are shared by the whole game and the new one refers to a local vector, so the
    // saved hooks are put back before the vector goes out of scope, and before any expectation is
    // checked.
    const VexaGameEntryBase::UIHooks saved = VexaGameEntryBase::GetUIHooks();
    VexaGameEntryBase::UIHooks hooks = saved;
    hooks.OpenMessageDialog = [&told](const std::string& message) { told.push_back(message); };
    VexaGameEntryBase::SetUIHooks(hooks);
    form->goldAddBtn->onClick().Invoke();
    VexaGameEntryBase::SetUIHooks(saved);
    EXPECT_TRUE(Active(form->goldAddBtn->transform()));
    EXPECT_TRUE(Active(form->petCoinAddBtn->transform()));
    EXPECT_EQ(told, std::vector<std::string>{"This isn't available yet. Check back soon!"});
}

TEST_F(ReceiveAwardFormTest, AStraightFlyStartsItsIconsApartAndEndsOnceAfterTheLastHasFaded) {
    // Five icons 0.1 s apart leave at about 0, 0.1, 0.2, 0.3 and 0.4 s. The last one needs 1.8 s
    // to fly and fade, so the final callback is expected near 2.2 s, well inside the 3 s loop.
    auto data = Fly(5, 0.1f, 1.0f);
    Send(N::EventId_ReceiveAward, N::PlayFlyAniStraight, data);
    // The gold icon replaced the caller's point before the first icon left.
    EXPECT_EQ(Vector3(data->TargetPos.x, data->TargetPos.y, 0.0f),
              Vector3(GoldIconPosition().x, GoldIconPosition().y, 0.0f));

    // No icon is given back before 1.8 s, so until then the icons in flight are the icons started.
    std::vector<float> starts;
    float finalAt = -1.0f;
    for (float t = 0.0f; t < 3.0f; t += Frame) {
        // Each new icon in flight is noted with the time of the step. A while loop, not an if,
        // keeps the count right should two icons start within one step. The limit of 1.5 s stops
        // the count before returned icons could lower it.
        while (t < 1.5f && static_cast<int>(starts.size()) < IconsInFlight())
            starts.push_back(t);
        world.Step(Frame);
        // Notes the first step on which the final callback has come. The negative start value
        // marks that no time has been taken yet.
        if (finals == 1 && finalAt < 0.0f)
            finalAt = t + Frame;
    }
    ASSERT_EQ(starts.size(), 5u);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 0.1f, 1.5f * Frame) << i;
    EXPECT_EQ(midways, 5);
    EXPECT_EQ(finals, 1);
    // Measured from the last start, not from the sending, so an error in the spacing does not hide
    // in this figure. Both ends are rounded to a step, hence the wider tolerance.
    EXPECT_NEAR(finalAt - starts.back(), 1.8f, 2.5f * Frame);
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(ReceiveAwardFormTest, ABurstCallsItsMidwayCallbackOnceWhenTheFirstIconLands) {
    auto data = Fly(6, 0.1f, 1.0f, 80.0f);
    // Six icons leave the burst 0.01 s apart, so the last starts at 0.05 s and is done at 0.25 s.
    // With the flight of 1 s, the first landing is due near 1.25 s.
    bool landed = false;
    // The bursts take 0.25 s (0.01 s apart, 0.2 s each), the flight 1 s.
    data->MidwayCalback = [this, &landed, data = data.get()] {
        ++midways;
        // Looks, at the very moment of the callback, for an icon within one unit of the target.
        // Other images of the bar are left out by asking for rewardContent as the direct parent.
        for (const Ref<engine::Image>& icon : form->GetComponentsInChildren<engine::Image>())
            if (icon->transform()->parent() == form->rewardContent &&
                (Vector2(icon->transform()->position().x, icon->transform()->position().y) - data->TargetPos)
                        .magnitude() < 1.0f)
                landed = true;
    };
    Send(N::EventId_ReceiveAward, N::PlayFlyAniBoom, data);
    // A tenth of a second past the expected landing at 1.25 s: the midway callback has come, the
    // final one has not.
    world.RunFor(1.35f);
    EXPECT_EQ(midways, 1);
    EXPECT_TRUE(landed);
    EXPECT_EQ(finals, 0);

    world.RunFor(1.0f);
    EXPECT_EQ(midways, 1);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(IconsInFlight(), 0);
}

// Midways is the number of midway callbacks expected: one for each icon in a curved or straight
// flight, one for a whole burst, and one for a flight of zero or fewer icons.
struct FlyCase {
    const char* Name;
    const char* EventType;
    int Count;
    int Midways;
};

class ReceiveAwardFlyTest : public ReceiveAwardFormTest, public ::testing::WithParamInterface<FlyCase> {};

// Every flight ends with its final callback once and gives its icons back; a flight of no icons takes none and
// still calls both callbacks once, so that a caller refreshing its counter in them is not left waiting.
TEST_P(ReceiveAwardFlyTest, EndsOnceAndGivesItsIconsBack) {
    const FlyCase& c = GetParam();
    auto data = Fly(c.Count, 0.05f, 0.4f, 40.0f, FlyingTarget::PetCoinIcon);
    Send(N::EventId_ReceiveAward, c.EventType, data);
    // With no icons both callbacks come during Send itself, before the world has taken a single
    // step.
    if (c.Count <= 0) {
        EXPECT_EQ(midways, 1);
        EXPECT_EQ(finals, 1);
    }
    // Far longer than a flight needs: four icons start within 0.15 s and fly for 0.4 s. The extra
    // time would also show a callback that came twice.
    world.RunFor(2.0f);
    EXPECT_EQ(midways, c.Midways);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(IconsInFlight(), 0);
    // The pool starts empty and grows to the number of icons sent. A count of -2 must leave it at
    // 0, hence the max.
    EXPECT_EQ(form->Pool()->PoolSize(), std::max(c.Count, 0));
}

INSTANTIATE_TEST_SUITE_P(Flights, ReceiveAwardFlyTest,
                         ::testing::Values(FlyCase{"Curved", N::PlayFlyAni, 4, 4},
                                           FlyCase{"Straight", N::PlayFlyAniStraight, 4, 4},
                                           FlyCase{"Burst", N::PlayFlyAniBoom, 4, 1},
                                           FlyCase{"CurvedOfNone", N::PlayFlyAni, 0, 1},
                                           FlyCase{"StraightOfNone", N::PlayFlyAniStraight, 0, 1},
                                           FlyCase{"BurstOfNone", N::PlayFlyAniBoom, 0, 1},
                                           FlyCase{"CurvedOfMinusTwo", N::PlayFlyAni, -2, 1},
                                           FlyCase{"BurstOfMinusTwo", N::PlayFlyAniBoom, -2, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ReceiveAwardFormTest, TheIconPoolIsReusedAndGrowsOnlyToTheIconsInFlightAtOnce) {
    Send(N::EventId_ReceiveAward, N::PlayFlyAni, Fly(3, 0.0f, 0.3f));
    world.RunFor(1.0f);
    ASSERT_EQ(finals, 1);
    EXPECT_EQ(form->Pool()->PoolSize(), 3);

    // The three icons of the first flight are back in the pool by now, so a second flight of
    // three, though of another kind, adds none.
    Send(N::EventId_ReceiveAward, N::PlayFlyAniStraight, Fly(3, 0.0f, 0.3f));
    world.RunFor(1.5f);
    EXPECT_EQ(finals, 2);
    EXPECT_EQ(form->Pool()->PoolSize(), 3);

    // Two at once keep their own counters.
    Send(N::EventId_ReceiveAward, N::PlayFlyAni, Fly(3, 0.0f, 0.3f));
    // Sent while the three icons above are still out, so the pool must hold 3 + 2 = 5. Two more
    // final callbacks bring finals from 2 to 4, which would fail if the flights shared one
    // counter.
    Send(N::EventId_ReceiveAward, N::PlayFlyAniBoom, Fly(2, 0.0f, 0.3f));
    world.RunFor(1.5f);
    EXPECT_EQ(finals, 4);
    EXPECT_EQ(form->Pool()->PoolSize(), 5);
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(ReceiveAwardFormTest, RecoveringTheEdgeGoesBackToBeforeTheLastMoveOnly) {
    const float start = form->goldContent->anchoredPosition().x;
    const float y = form->goldContent->anchoredPosition().y;
    // Two moves are needed to tell the cases apart. After -150 and then -300, recovering gives
    // -150, the place before the last move, and not the position the bar had at the start.
    Send(N::EventId_RefreshGold, N::SetGoldEdge, -150.0f);
    Send(N::EventId_RefreshGold, N::SetGoldEdge, -300.0f);
    EXPECT_EQ(form->goldContent->anchoredPosition(), Vector2(-300.0f, y));

    Send(N::EventId_RefreshGold, N::RecoverToLastEdge);
    EXPECT_EQ(form->goldContent->anchoredPosition(), Vector2(-150.0f, y));
    EXPECT_NE(form->goldContent->anchoredPosition().x, start);
}

TEST_F(ReceiveAwardFormTest, TheTopBarStateShowsPetCoinsOnlyOncePetsAreUnlocked) {
    auto row = std::make_shared<VexaTopBarStateInfo>();
    row->SetGold(true);
    row->SetPetCoin(true);
    row->SetGardenCoin(false);
    row->SetShowAdd(false);
    // The row asks for pet coins, yet the counter stays hidden, because no pet configuration has
    // been set at this point.
    Send(N::EventId_RefreshGold, N::SetTopBarState, row);
    EXPECT_TRUE(Active(form->goldNode));
    EXPECT_FALSE(Active(form->gardenGoldNode));
    EXPECT_FALSE(Active(form->petCoinNode));
    EXPECT_FALSE(Active(form->goldAddBtn->transform()));

    // Now a configuration exists with active level 3 and the player is at level 4, so the very
    // same row shows the pet coins.
    PetManager::Instance()->petConfigData.emplace().activeLevel = 3;
    SaveManager::Instance()->_PlayerData().Level = 4;
    Send(N::EventId_RefreshGold, N::SetTopBarState, row);
    EXPECT_TRUE(Active(form->petCoinNode));

    // None hides the counters and leaves the add buttons alone.
    row->SetShowAdd(true);
    Send(N::EventId_RefreshGold, N::SetTopBarState, row);
    // An empty pointer of the right type, not an empty std::any, is how "no state" is sent.
    Send(N::EventId_RefreshGold, N::SetTopBarState, std::shared_ptr<VexaTopBarStateInfo>());
    EXPECT_FALSE(Active(form->goldNode));
    EXPECT_FALSE(Active(form->petCoinNode));
    EXPECT_TRUE(Active(form->goldAddBtn->transform()));
    EXPECT_EQ(form->StateInfo(), nullptr);
}

TEST_F(ReceiveAwardFormTest, TheGoldRollUpRunsOnRealTimeWhileTheGameIsPaused) {
    ASSERT_EQ(form->goldNum->text(), "120");
    SaveManager::Instance()->SetGold(170);
    // Game time stands still from here on, so a roll-up driven by scaled time would stay at 120.
    engine::Time::SetTimeScale(0.0f);
    Send(N::EventId_ShowGoldEffect, N::RefreshGoldAni);

    // At 0.5 s the number must lie strictly between 120 and 170. At 1.05 s it must have arrived,
    // which puts the length of the roll-up at about one second.
    world.RunFor(0.5f);
    const int halfway = std::stoi(form->goldNum->text());
    EXPECT_GT(halfway, 120);
    EXPECT_LT(halfway, 170);
    world.RunFor(0.55f);
    EXPECT_EQ(form->goldNum->text(), "170");
}

TEST_F(ReceiveAwardFormTest, ARollUpOfACounterShowingNoNumberStartsFromTheModelWithAWarning) {
    SaveManager::Instance()->SetGold(170);
    // "--" cannot be read as a number, so the roll-up has no start value to count from and takes
    // the model's 170 instead.
    form->goldNum->SetText("--");
    Send(N::EventId_ShowGoldEffect, N::RefreshGoldAni);
    // 70 steps are about 1.17 s, longer than the roll-up. The text is checked on every one of
    // them, so a count up from 0 would be caught on its first frame.
    for (int i = 0; i < 70; ++i) {
        world.Step(Frame);
        ASSERT_EQ(form->goldNum->text(), "170") << i;
    }
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "'--'"));
}

TEST_F(ReceiveAwardFormTest, BoostersSlideInAndOutAndShowTheirStock) {
    PropManager::Instance()->AddBeeAmount(3);
    PropManager::Instance()->AddMagicWandAmount(12);
    // Gold is in the list although it is not a booster, to check that such an entry does no harm
    // to the others.
    const std::vector<ShopItemType> shown = {ShopItemType::PropBee, ShopItemType::PropMagicWand, ShopItemType::Gold};
    Send(N::EventId_ReceiveAward, N::ShowProp, shown);
    Send(N::EventId_ReceiveAward, N::RefreshPropNum, shown);
    world.RunFor(0.6f);
    // Index 0 is the bee and index 3 the magic wand. Index 1 belongs to a booster that was not
    // asked for, so it stays hidden.
    EXPECT_TRUE(Active(form->propNodes[0]));
    EXPECT_FALSE(Active(form->propNodes[1]));
    EXPECT_TRUE(Active(form->propNodes[3]));
    EXPECT_EQ(form->propNodes[0]->anchoredPosition().x, 0.0f);
    EXPECT_EQ(form->propBodies[3]->alpha(), 1.0f);
    EXPECT_EQ(form->propNums[0]->text(), "3");
    EXPECT_EQ(form->propNums[3]->text(), "12");

    // Hiding names just the bee. Its node slides out to x = 100 and is then switched off, while
    // the wand stays where it was.
    Send(N::EventId_ReceiveAward, N::HideProp, std::vector<ShopItemType>{ShopItemType::PropBee});
    world.RunFor(0.6f);
    EXPECT_FALSE(Active(form->propNodes[0]));
    EXPECT_EQ(form->propNodes[0]->anchoredPosition().x, 100.0f);
    EXPECT_TRUE(Active(form->propNodes[3]));
}

TEST_F(ReceiveAwardFormTest, OpeningAppliesTheRowSentBeforeTheBarListened) {
    // The level screen's row from the shipped table: gold and its add button only.
    std::ifstream file(engine::testing::World::SourceDir() /
                       "content/VexaResources/DataTables/Txt/TopBarStateInfo.txt");
    const std::string rows((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The table must be filled before PushForm, which looks up the row for the level screen.
    ASSERT_TRUE(VexaGameEntryBase::DataTable()->CreateDataTable<VexaTopBarStateInfo>()->ParseData(rows));
    // The bar is closed first, so nobody is listening when the row goes out. UIModuleCtrl keeps it
    // in info, and the reopened bar has to take it from there.
    UIExtension::CloseUIForm(ui, UIFormId::ReceiveAwardForm);
    UIModuleCtrl::Instance()->PushForm(static_cast<int>(UIFormId::GamePlayForm));
    world.Step();
    ASSERT_TRUE(UIModuleCtrl::Instance()->info);

    ASSERT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::ReceiveAwardForm));
    ASSERT_TRUE(world.RunUntil([this] { return UIExtension::HasUIForm(ui, UIFormId::ReceiveAwardForm); }, 2.0f));
    EXPECT_TRUE(Active(form->goldNode));
    EXPECT_FALSE(Active(form->gardenGoldNode));
    EXPECT_FALSE(Active(form->petCoinNode));
    EXPECT_TRUE(Active(form->goldAddBtn->transform()));
}

TEST_F(ReceiveAwardFormTest, TheSignInCoinDriftsToTheGoldIconAboveTheBar) {
    // The fixture loads just the form table. The coin is an entity, so its own table has to be
    // registered and loaded before the event is sent.
    DataTableExtension::RegisterDataRowType<VexaEntityInfo>("VexaDemo.VexaEntityInfo, VexaGame");
    DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "EntityInfo",
                                      VexaAssetUtility::GetDataTableAsset("EntityInfo", VexaLoadType::Text), {});
    const auto entities = VexaGameEntryBase::Entity();
    ASSERT_TRUE(
        world.RunUntil([] { return VexaGameEntryBase::DataTable()->GetDataTable<VexaEntityInfo>() != nullptr; }, 1.0f));
    world.Step();

    Send(N::EventId_ShowGoldEffect, N::SignGetCoin);
    // The entity is loaded over several steps. It is the first one in this world, so a count of 1
    // means that the coin is there.
    ASSERT_TRUE(world.RunUntil([&] { return entities->GetAllLoadedEntities().size() == 1; }, 2.0f));
    const Ref<UISignGoldEffectEntity> coin =
        EntityExtensionBase::GetGameEntity(entities, entities->GetAllLoadedEntities().front()->Id())
            .As<UISignGoldEffectEntity>();
    ASSERT_TRUE(coin);
    ASSERT_TRUE(coin->mData);
    EXPECT_EQ(coin->mData->TypeId(), ReceiveAwardForm::SignGoldEntityTypeId);
    // The coin carries the depth of the bar, and its circle is sorted 200 above that, which draws
    // it over the bar.
    EXPECT_EQ(coin->mData->Depth, form->Depth());
    ASSERT_TRUE(coin->mCircle);
    EXPECT_TRUE(coin->mCircle->gameObject()->activeSelf());
    EXPECT_EQ(coin->mCircle->sortingOrder(), form->Depth() + 200);

    // Just after the move has ended the coin must be within half a unit of the gold icon and still
    // active.
    world.RunFor(UISignGoldEffectEntity::MoveDuration + 0.1f);
    EXPECT_LT((coin->transform()->position() - GoldIconPosition()).magnitude(), 0.5f);
    EXPECT_TRUE(coin->gameObject()->activeInHierarchy());
}

TEST_F(ReceiveAwardFormTest, AClosedTopBarNoLongerListens) {
    SaveManager::Instance()->SetGold(500);
    UIExtension::CloseUIForm(ui, UIFormId::ReceiveAwardForm);
    Send(N::EventId_RefreshGold, N::RefreshGold);
    Send(N::EventId_ReceiveAward, N::PlayFlyAni, Fly(2, 0.0f, 0.2f));
    // The closed form can still be read through the reference. Its text stays at 120 although the
    // model holds 500, which shows that the refresh did not reach it.
    EXPECT_EQ(form->goldNum->text(), "120");
    EXPECT_EQ(finals, 0);
}

} // namespace
