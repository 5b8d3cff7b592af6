// The level screen's booster handlers and their flights, the super hint's tiles and the end-of-level stars.
#include "game/puzzle/GamePlayForm.h"

#include "engine/base/Random.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/Constant.h"
#include "framework/core/UObjPool.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/EntityExtension.h"
#include "game/garden/FlowerEffectEntity.h"
#include "game/pets/PropManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelSnapshot.h"
#include "game/puzzle/WordGroupItemView.h"
#include "game/puzzle/WordItemView.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopItemType.h"

#include <numeric>

namespace {

using engine::Ref;
namespace tween = engine::tween;

constexpr int FlowerEffectId = 8003;
// The cap for one draw in DrawTiles. HandleMagicWandProp passes its own literal 2, so changing
// this value alters the bee and the butterfly but not the wand.
constexpr int BoosterTiles = 2;
constexpr float AppearSeconds = 0.25f;
constexpr float LegSeconds = 1.0f;
constexpr float FlowerSweepSeconds = 1.15f;
// Has to equal AppearSeconds + LegSeconds (0.25 + 1.0 = 1.25), because UpdateWordItemColor does
// not wait for the flower's tween but sleeps this long. Change either of those and this must
// follow, or the first tile is coloured before or after the flower gets there.
constexpr float FlowerReachesFirst = 1.25f;
constexpr float StarMaskFade = 0.7f;
constexpr float StarStep = 0.07f;
constexpr float StarHold = 2.7f;

// An unchecked downcast: it holds only while every tile passed in really is a WordItemView.
std::shared_ptr<WordItemView> View(const WordItemPtr& tile) {
    return std::static_pointer_cast<WordItemView>(tile);
}

// World position of a tile, used as a tween target. A tile whose view has no rect falls back to
// its own Position().
engine::Vector3 WorldOf(const WordItemPtr& tile) {
    const auto rect = View(tile)->rectTransform();
    return rect ? rect->position() : engine::Vector3(tile->Position());
}

void ShowFlowerEffect(const engine::Vector3& position) {
    FlowerEffectEntity::RegisterComponentType();
    EntityExtension::ShowFlowerEffectEntity(VexaGameEntryBase::Entity(),
                                            FlowerEffectEntityData::Create(FlowerEffectId, position));
}

// Needs a tile with wordData, as it is dereferenced without a test. The colour goes into the data
// first, so that the view is refreshed after the new value is in place.
void Colour(const WordItemPtr& tile) {
    tile->wordData->BgColor = GamePlayManager::GetColorByTag(tile->wordData->ColorTag);
    View(tile)->ForceUpdateColor();
}

// A tile with no word data counts as not a kettle, so DrawTiles keeps its slot in the pool.
bool IsKettle(const WordItemPtr& tile) {
    return tile->wordData && tile->wordData->IsKettleWord;
}

bool IsSeed(const WordItemPtr& tile) {
    return tile->wordData && tile->wordData->IsSeedWord;
}

// Replaces whatever the pool held with 0 to count - 1: a count of 6 gives 0, 1, 2, 3, 4, 5.
void Fill(std::vector<int>& pool, int count) {
    pool.resize(count);
    std::iota(pool.begin(), pool.end(), 0);
}

} // namespace

// The references are cleared first, so an icon absent from the hierarchy ends up empty instead of
// keeping an earlier binding. Icons are matched by child order, not by name: reordering the
// children of PropContent swaps the boosters. With fewer than four children the remaining ones
// stay empty.
void GamePlayForm::BindBoosters() {
    propBee = propFlower = propButterfly = propMagicWand = {};
    propBeePos = propFlowerPos = propButterflyPos = propMagicWandPos = {};
    if (const Ref<engine::Transform> content = Find<engine::Transform>("Props/PropContent")) {
        Ref<engine::GameObject>* icons[] = {&propBee, &propFlower, &propButterfly, &propMagicWand};
        // The launch point is the icon's first child, or the icon itself when it has none.
        Ref<engine::Transform>* points[] = {&propBeePos, &propFlowerPos, &propButterflyPos, &propMagicWandPos};
        for (int i = 0; i < 4 && i < content->childCount(); ++i) {
            const Ref<engine::Transform> icon = content->GetChild(i);
            *icons[i] = icon->gameObject();
            *points[i] = icon->childCount() > 0 ? icon->GetChild(0) : icon;
        }
    }
    beeItem = Find<engine::RectTransform>("Props/PropHide/Bee");
    flowerItem = Find<engine::RectTransform>("Props/PropHide/Flower");
    butterflyItem = Find<engine::RectTransform>("Props/PropHide/Butterfly");
    beeEndPoint = Find<engine::Transform>("Props/BeeEndPoint");
    propShowContent = Find<engine::RectTransform>("Props/PropShowContent");
    starSettlementVfxRect = Find<engine::RectTransform>("Effect/StarSettlement");
    starSettlementVfx = Find<engine::SkeletonAnimation>("Effect/StarSettlement");
}

// The tween is taken by value, so the coroutine keeps its own reference while it waits. No form
// state is touched here; callers have to test their opening flag themselves once this returns.
engine::Task<void> GamePlayForm::WaitForTween(engine::tween::TweenPtr tween) {
    const auto ended = [tween] { return !tween || !tween->IsActive(); };
    co_await engine::WaitUntil(ended);
}

void GamePlayForm::PushPropNum(int itemId) {
    VexaNotification::PushNow(this, Constant::Notification::EventId_ReceiveAward,
                              std::string(Constant::Notification::RefreshPropNum), std::vector<int>{itemId});
}

// The bee and the butterfly have separate pools of 24 slots, so both may pick the same tile in one
// level. The flower's pool holds rows 0 to 5, which HandleFlowerWordProp turns into slots.
void GamePlayForm::ResetPropState() {
    PropManager::Instance()->ResetPropUseCount();
    Fill(wordPoolForPropBee, wordCount);
    Fill(rowPoolForPropFlower, wordGroupCount);
    Fill(wordPoolForPropButterfly, wordCount);
}

std::vector<WordItemPtr> GamePlayForm::DrawTiles(std::vector<int>& pool, bool (*skip)(const WordItemPtr&)) {
    // Walks backwards so that an erase shifts only entries already visited. The range test comes
    // before skip, which therefore never sees a slot outside the board. Rejected slots are gone
    // until ResetPropState refills the pool, even if the tile would qualify later.
    for (std::size_t i = pool.size(); i-- > 0;) {
        const int slot = pool[i];
        if (slot < 0 || slot >= static_cast<int>(m_WordItems.size()) || skip(m_WordItems[slot]))
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A pool that runs short gives what it has left.
    std::vector<WordItemPtr> chosen;
    while (static_cast<int>(chosen.size()) < BoosterTiles && !pool.empty()) {
        // The index goes straight into the pool, so the upper bound has to be exclusive.
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        chosen.push_back(m_WordItems[pool[index]]);
        // Removing the entry prevents a repeat within this draw and in later ones: from {3, 7, 9},
        // index 1 picks slot 7 and leaves {3, 9}.
        pool.erase(pool.begin() + index);
    }
    return chosen;
}

// ---- Handlers ----

engine::Task<bool> GamePlayForm::HandleBeeWordProp() {
    co_return co_await UseFlyer(false);
}

engine::Task<bool> GamePlayForm::HandleButterflyProp() {
    co_return co_await UseFlyer(true);
}

// Shared by bee and butterfly. False means that no tile qualified and nothing was shown or
// announced. Once tiles are drawn the result is true, even if the form closes during the flight,
// because their slots have already left the pool.
engine::Task<bool> GamePlayForm::UseFlyer(bool butterfly) {
    // Has to be a weak pointer: a shared copy would keep the flag alive after the close replaces
    // it, and expired() would never turn true.
    const std::weak_ptr<bool> alive = m_Opening;
    const std::vector<WordItemPtr> chosen =
        butterfly ? DrawTiles(wordPoolForPropButterfly, &IsSeed) : DrawTiles(wordPoolForPropBee, &IsKettle);
    if (chosen.empty())
        co_return false;
    const Ref<engine::GameObject> icon = butterfly ? propButterfly : propBee;
    if (icon)
        icon->SetActive(true);
    PushPropNum(static_cast<int>(butterfly ? ShopItemType::PropButterfly : ShopItemType::PropBee));
    co_await FlyOverTiles(chosen, butterfly);
    if (alive.expired())
        co_return true;
    if (icon)
        icon->SetActive(false);
    // Saved only after the flight, since the tiles get their gold or seeds along the way.
    SaveLevelInPlay();
    co_return true;
}

engine::Task<bool> GamePlayForm::HandleFlowerWordProp() {
    const std::weak_ptr<bool> alive = m_Opening;
    // Both tests come before the draw, so a board with fewer than 24 tiles costs no row.
    if (rowPoolForPropFlower.empty() || m_WordItems.size() < static_cast<std::size_t>(wordCount))
        co_return false;
    const int index = engine::Random::Range(0, static_cast<int>(rowPoolForPropFlower.size()));
    const int row = rowPoolForPropFlower[index];
    // The row is removed before the first wait, so another use started during the animation cannot
    // pick it again.
    rowPoolForPropFlower.erase(rowPoolForPropFlower.begin() + index);
    std::vector<WordItemPtr> chosen;
    // Slots are numbered row by row: row 0 covers 0 to rowSize - 1, row 1 the next rowSize slots.
    // The chosen tiles are thus in board order, and the flower sweeps from the first to the last.
    for (int slot = row * GamePlayManager::rowSize; slot < (row + 1) * GamePlayManager::rowSize; ++slot)
        chosen.push_back(m_WordItems[slot]);
    PushPropNum(static_cast<int>(ShopItemType::PropFlower));
    co_await UpdateWordItemColor(chosen);
    if (!alive.expired())
        SaveLevelInPlay();
    co_return true;
}

engine::Task<bool> GamePlayForm::HandleMagicWandProp() {
    const std::weak_ptr<bool> alive = m_Opening;
    // The returned tiles serve only to tell whether the wand found anything; the visible change is
    // left to UpdateWordTips.
    if (GamePlayManager::HandleWordProp(2).empty())
        co_return false;
    co_await UpdateWordTips();
    if (alive.expired())
        co_return true;
    SaveLevelInPlay();
    // Announced after the animation, whereas the other boosters do it before theirs. If the form
    // closes meanwhile, neither the save nor this notification happens.
    PushPropNum(static_cast<int>(ShopItemType::PropMagicWand));
    co_return true;
}

engine::Task<bool> GamePlayForm::HandleSuperWordProp() {
    const std::weak_ptr<bool> alive = m_Opening;
    // The words are picked before any progress is deducted, so a hint that finds nothing costs
    // nothing.
    const std::vector<WordItemPtr> words = GamePlayManager::HandleWordProp(GamePlayManager::rowSize);
    if (words.empty())
        co_return false;
    VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::superHint, "-1", -1, 0);
    const auto& save = SaveManager::Instance();
    // Subtracts the threshold instead of clearing the progress, so a surplus carries over: 12
    // collected against a threshold of 10 leaves 2. The threshold is read before the active time
    // is raised below.
    save->SetSuperHintCollectProgress(save->SuperHintCollectProgress() -
                                      GamePlayManager::GetSuperHintCollectThreshold());
    // The counter stops at the number of thresholds: with three of them it climbs to 3 and stays,
    // which is one past the last valid index.
    if (save->SuperHintActiveTime() < static_cast<int>(GamePlayManager::SuperHintThreshold().size()))
        save->SetSuperHintActiveTime(save->SuperHintActiveTime() + 1);
    UpdateSuperHintProgress(true, true);
    co_await UpdateSuperHintTargetWordTips(words);
    if (!alive.expired())
        SaveLevelInPlay();
    co_return true;
}

// ---- Flights ----

engine::Task<void> GamePlayForm::BeeAddGoldToWordItem(std::vector<WordItemPtr> words) {
    // Runs just the flight over the given tiles; drawing from the pool, showing the icon and
    // saving are done by UseFlyer.
    co_await FlyOverTiles(std::move(words), false);
}

engine::Task<void> GamePlayForm::ButterflyAddSeedToWordItem(std::vector<WordItemPtr> words) {
    co_await FlyOverTiles(std::move(words), true);
}

// Visits the tiles strictly one after another. With a flyer and two tiles that takes 0.25 s to
// appear, twice 1 s of travel plus a bounce, and 1 s to leave: 3.25 s plus both bounces. Without a
// flyer the travel is skipped, but each tile still gets its gold or seed.
engine::Task<void> GamePlayForm::FlyOverTiles(std::vector<WordItemPtr> words, bool butterfly) {
    const std::weak_ptr<bool> alive = m_Opening;
    LockFlightButtons();
    std::vector<engine::Vector3> targets;
    // Positions are read once before take-off and share their index with words; a tile that moves
    // later is not followed.
    for (const auto& tile : words)
        targets.push_back(WorldOf(tile));
    const Ref<engine::RectTransform> flyer = butterfly ? CreateButterflyItem() : CreateBeeItem();
    const Ref<engine::Transform> start = butterfly ? propButterflyPos : propBeePos;
    if (flyer) {
        if (start)
            flyer->SetPosition(start->position());
        auto appear = tween::Sequence::Create();
        // A reused flyer may still carry the mirrored scale from its last exit, so it is set to
        // zero before growing.
        appear->AppendCallback([flyer] {
            if (flyer)
                flyer->SetLocalScale({0.0f, 0.0f, 1.0f});
        });
        appear->Append(tween::Scale(Ref<engine::Transform>(flyer), 1.0f, AppearSeconds));
        co_await WaitForTween(appear);
        if (alive.expired())
            co_return;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (flyer) {
            co_await WaitForTween(tween::Move(Ref<engine::Transform>(flyer), targets[i], LegSeconds));
            if (alive.expired())
                co_return;
        }
        PlayUISound(SoundType::TipWord);
        const auto tile = View(words[i]);
        if (butterfly)
            tile->DoSeedActive();
        else
            tile->DoGoldActiveNoFlower(true);
        co_await WaitForTween(tile->DoBounce());
        if (alive.expired())
            co_return;
    }
    if (flyer) {
        auto leave = tween::Sequence::Create();
        leave->AppendCallback([flyer] {
            if (flyer)
                flyer->SetLocalScale({-1.0f, 1.0f, 1.0f});
        });
        // The exit is horizontal: only x changes, while y and z stay those of the last tile.
        // Butterflies leave towards beeEndPoint too. Without that point the flyer stays where it
        // is for the second and is then released.
        const engine::Vector3 from = flyer->position();
        const float endX = beeEndPoint ? beeEndPoint->position().x : from.x;
        leave->Append(tween::Move(Ref<engine::Transform>(flyer), {endX, from.y, from.z}, LegSeconds));
        co_await WaitForTween(leave);
        if (alive.expired())
            co_return;
        // Each flyer has to go back to the pool it was taken from.
        if (butterfly)
            ReleaseButterflyItem(flyer);
        else
            ReleaseBeeItem(flyer);
    }
    // Pairs with the lock at the top. Overlapping flights share one count, so this frees the
    // buttons only if no other flight is running.
    UnlockFlightButtons();
}

// The flower and the tiles run on separate clocks. The flight lasts 0.25 + 1.0 + 1.15 + 0.25 =
// 2.65 s and is never awaited; colouring starts after FlowerReachesFirst and then proceeds at the
// pace of the bounces.
engine::Task<void> GamePlayForm::UpdateWordItemColor(std::vector<WordItemPtr> words) {
    const std::weak_ptr<bool> alive = m_Opening;
    LockFlightButtons();
    const Ref<engine::RectTransform> flower = CreateFlowerItem();
    if (flower && !words.empty()) {
        if (propFlowerPos)
            flower->SetPosition(propFlowerPos->position());
        const Ref<engine::Transform> moved = flower;
        auto flight = tween::Sequence::Create();
        flight->AppendCallback([flower] {
            if (flower)
                flower->SetLocalScale({0.0f, 0.0f, 1.0f});
        });
        flight->Append(tween::Scale(moved, 1.0f, AppearSeconds));
        flight->Append(tween::Move(moved, WorldOf(words.front()), LegSeconds));
        flight->Append(tween::Move(moved, WorldOf(words.back()), FlowerSweepSeconds));
        flight->Append(tween::Scale(moved, 0.0f, AppearSeconds)->SetEase(tween::Ease::InBack));
    }
    // Also waited out when there is no flower, so the tiles colour at the same moment either way.
    co_await engine::Delay(FlowerReachesFirst);
    if (alive.expired())
        co_return;
    for (const auto& tile : words) {
        Colour(tile);
        ShowFlowerEffect(WorldOf(tile));
        PlayUISound(SoundType::TipWord);
        co_await WaitForTween(View(tile)->DoBounce());
        if (alive.expired())
            co_return;
    }
    if (flower)
        ReleaseFlowerItem(flower);
    UnlockFlightButtons();
}

// Does the same colouring as the flower booster, but with no flight and no initial delay, and each
// tile also turns gold.
engine::Task<void> GamePlayForm::UpdateSuperHintTargetWordTips(std::vector<WordItemPtr> words) {
    const std::weak_ptr<bool> alive = m_Opening;
    LockFlightButtons();
    for (const auto& tile : words) {
        Colour(tile);
        PlayUISound(SoundType::TipWord);
        ShowFlowerEffect(WorldOf(tile));
        View(tile)->DoGoldActive(true);
        co_await WaitForTween(View(tile)->DoBounce());
        if (alive.expired())
            co_return;
    }
    UnlockFlightButtons();
}

// ---- Pools of the flyers ----

namespace {

// Without a pool the result is an empty reference, which the flights take as having no flyer.
Ref<engine::RectTransform> Take(const std::shared_ptr<IUObjPool<engine::RectTransform>>& pool,
                                const Ref<engine::RectTransform>& parent) {
    return pool ? pool->GetObject(Ref<engine::Transform>(parent)) : Ref<engine::RectTransform>();
}

// Ignores a missing pool or an empty item, so the release methods can be called without tests.
void Give(const std::shared_ptr<IUObjPool<engine::RectTransform>>& pool, const Ref<engine::RectTransform>& item) {
    if (pool && item)
        pool->ReleaseObject(item);
}

} // namespace

Ref<engine::RectTransform> GamePlayForm::CreateBeeItem() {
    return Take(beePool, propShowContent);
}

Ref<engine::RectTransform> GamePlayForm::CreateFlowerItem() {
    return Take(flowerPool, propShowContent);
}

Ref<engine::RectTransform> GamePlayForm::CreateButterflyItem() {
    return Take(butterflyPool, propShowContent);
}

void GamePlayForm::ReleaseBeeItem(const Ref<engine::RectTransform>& item) {
    Give(beePool, item);
}

void GamePlayForm::ReleaseFlowerItem(const Ref<engine::RectTransform>& item) {
    Give(flowerPool, item);
}

void GamePlayForm::ReleaseButterflyItem(const Ref<engine::RectTransform>& item) {
    Give(butterflyPool, item);
}

// ---- End-of-level stars ----

void GamePlayForm::ResetSettlementEffect() {
    // Undoes what PlaySettlementEffect leaves behind: the mask at half opacity and the skeleton on
    // its last animation. That method does not clean up after itself, so this has to run before
    // the board is shown again.
    if (vfxMask)
        vfxMask->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    for (const auto& star : fakeStars) {
        if (star)
            star->SetLocalScale(engine::Vector3{0.0f, 0.0f, 1.0f});
    }
    if (starSettlementVfxRect)
        starSettlementVfxRect->SetAnchoredPosition({0.0f, 0.0f});
    if (starSettlementVfx)
        starSettlementVfx->SetAnimation(0, "Idle", false);
}

// Swaps each banner's star for the fake star of the same index, dims the screen, then pops the
// stars in turn. With six fake stars it lasts 0.7 + 6 × 0.07 + 2.7 = 3.82 s.
engine::Task<void> GamePlayForm::PlaySettlementEffect() {
    const std::weak_ptr<bool> alive = m_Opening;
    for (std::size_t k = 0; k < m_WordGroupItems.size(); ++k) {
        std::static_pointer_cast<WordGroupItemView>(m_WordGroupItems[k])->HideStar();
        // A banner without a matching fake star still hides its own star.
        if (k < fakeStars.size() && fakeStars[k])
            fakeStars[k]->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    }
    if (vfxMask)
        tween::Fade(Ref<engine::Graphic>(vfxMask), 0.5f, StarMaskFade);
    // The fade is not awaited; this delay matches its length and also applies when there is no
    // mask.
    co_await engine::Delay(StarMaskFade);
    if (alive.expired())
        co_return;
    if (starSettlementVfx)
        starSettlementVfx->SetAnimation(0, "Show_A1", false);
    // Each pop lasts 0.1 + 0.2 = 0.3 s but the next star starts after 0.07 s, so several are in
    // motion at once. An empty entry still uses up its step, which keeps the rhythm.
    for (const auto& star : fakeStars) {
        if (star) {
            auto sequence = tween::Sequence::Create();
            sequence->Append(tween::Scale(Ref<engine::Transform>(star), 1.2f, 0.1f)->SetEase(tween::Ease::OutQuart));
            sequence->Append(tween::Scale(Ref<engine::Transform>(star), 0.0f, 0.2f)->SetEase(tween::Ease::InQuart));
        }
        co_await engine::Delay(StarStep);
        if (alive.expired())
            co_return;
    }
    // The last pop has about 0.23 s left here, well within the hold. Nothing on the form is
    // touched afterwards, so there is no further check; a caller must make its own before using
    // the form.
    co_await engine::Delay(StarHold);
}
