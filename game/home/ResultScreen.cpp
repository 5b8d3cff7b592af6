/*
 * Supplies the level-complete screens with chapter arithmetic, tweens, bounded waits and view
 * binding. The free functions keep no state: the saved level is read at each call, and motion
 * reports back through callbacks. A form calls BindView first, because ShowOpeningState,
 * SetBgRewardState and SkipShown work on the references it fills. The coroutines poll a condition
 * frame by frame through WaitWhile, so their waits end even when an event or a tween never reports
 * back.
 */
#include "game/home/ResultScreen.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/shop/AdManager.h"
#include "game/shop/ShopManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/RacingDuelManager.h"

#include <cmath>

namespace result_screen {

namespace {

namespace tw = engine::tween;
using engine::Ref;

constexpr const char* BannerPlaceId = "bn01";

} // namespace

int FinishedLevel() {
    return SaveManager::Instance()->Level() - 1;
}

int ChapterSize() {
    return SaveManager::Instance()->Level() < 12 ? 5 : 10;
}

// The size follows the saved level, not the argument, so this fits only the level just finished.
// Level 7 (saved level 8, size 5) gives 7 - (6 / 5) * 5 = 2, so 2 of 5. Level 10 gives 5 of 5;
// level 11 (saved level 12, size 10) gives 1 of 10, so the switch falls on a chapter border.
std::pair<int, int> Progress(int level) {
    const int size = ChapterSize();
    return {level - ((level - 1) / size) * size, size};
}

int ChestGold() {
    return SaveManager::Instance()->Level() < 12 ? 50 : 100;
}

std::string Fraction(int position, int size) {
    return engine::Format(engine::Culture::Invariant(), "{0}/{1}", position, size);
}

Ref<engine::GameObject> NodeAt(const Ref<engine::Transform>& root, const std::string& path) {
    const Ref<engine::Transform> found = root ? root->Find(path) : Ref<engine::Transform>();
    return found ? found->gameObject() : Ref<engine::GameObject>();
}

void Show(const Ref<engine::GameObject>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void InitStarSkeleton(const Ref<engine::SkeletonAnimation>& star) {
    // Without the clip the skeleton stays untouched, its time scale included.
    if (!star || !star->skeletonData() || !star->skeletonData()->FindAnimation(StarAnimation))
        return;
    if (const auto entry = star->SetAnimation(0, StarAnimation, false))
        entry->SetTrackTime(entry->animationEnd());
    star->SetTimeScale(0);
}

tw::SequencePtr StarFlight(const Ref<engine::RectTransform>& star, const Ref<engine::RectTransform>& end,
                           std::function<void()> done) {
    // Without a star, done runs before this function returns and the result is null, so a caller
    // must have its state ready before the call and check the sequence before using it.
    if (!star) {
        done();
        return nullptr;
    }
    // A finished flight leaves the star at the end node with scale 0, so position and scale are
    // restored first. The origin below must be read after this, or the curve would start from the
    // old end.
    star->SetAnchoredPosition(engine::Vector2(0, 0));
    star->SetLocalScale(engine::Vector3(1, 1, 1));
    const Ref<engine::Transform> node = star;
    const engine::Vector3 origin = node->position();
    // Without an end node the curve closes on itself and the star vanishes where it began.
    const engine::Vector3 to = end ? end->position() : origin;
    std::vector<engine::Vector3> path{origin,
                                      origin + engine::Vector3(89, -249, 0),
                                      origin + engine::Vector3(308, -187, 0),
                                      origin + engine::Vector3(303, 20, 0),
                                      origin + engine::Vector3(140, 99, 0),
                                      to};
    // Timeline in seconds: 0 to 1 shrinks to 0.75 in place, 1 to 2 follows the curve while 1 to
    // 1.8 shrinks to 0.45, and 1.8 to 2.2 shrinks to nothing. The last scale outlasts the curve,
    // so done runs at 2.2, not on arrival at 2.
    auto sequence = tw::Sequence::Create();
    sequence->Insert(0.0f, tw::Scale(node, 0.75f, 1.0f)->SetEase(tw::Ease::InOutQuad));
    sequence->Insert(1.0f, tw::MovePath(node, std::move(path), 1.0f)->SetEase(tw::Ease::InOutSine));
    sequence->Insert(1.0f, tw::Scale(node, 0.45f, 0.8f));
    sequence->Insert(1.8f, tw::Scale(node, 0.0f, 0.4f));
    sequence->OnComplete(std::move(done));
    return sequence;
}

void PlayTreeShow(const Ref<engine::SkeletonAnimation>& tree, std::function<void()> onClose) {
    // Here, and when SetAnimation gives no entry, onClose is never called; a caller that waits for
    // it needs a bound such as WatchEvent's.
    if (!tree || !tree->valid())
        return;
    if (const auto entry = tree->SetAnimation(0, ShowAnimation, false)) {
        entry->Complete += [onClose = std::move(onClose)](const std::shared_ptr<engine::TrackEntry>&) { onClose(); };
    }
}

void CountUp(const Ref<engine::Text>& text, int start, int end) {
    if (!text)
        return;
    // The tween runs on after this function returns, so both lambdas share ownership of the
    // running value.
    const auto shown = std::make_shared<float>(static_cast<float>(start));
    tw::To<float>([shown] { return *shown; },
                  [shown, text](float value) {
                      *shown = value;
                      // Checked at each step, not just at the start, because the count lasts a
                      // second beyond this call. Rounding to the nearest integer makes 11.6 show
                      // as 12 and lets the last step land exactly on end.
                      if (text)
                          text->SetText(std::to_string(static_cast<int>(std::lround(value))));
                  },
                  static_cast<float>(end), 1.0f)
        ->SetEase(tw::Ease::OutQuad);
}

tw::SequencePtr RevealSlider(const Ref<engine::Animator>& animator, const Ref<engine::RectTransform>& sliderNode,
                             std::function<void()> onShow) {
    if (animator)
        animator->Play(ResultStateName);
    // The state's clip grows the bar node and raises "SliderShow" at its end.
    auto sequence = tw::Sequence::Create();
    // Both branches last SliderRevealSeconds, so onShow comes at the same moment with or without
    // the bar node. It is driven by this sequence and therefore also runs when the animator is
    // missing.
    if (sliderNode)
        sequence->Append(tw::Scale(Ref<engine::Transform>(sliderNode), 1.0f, SliderRevealSeconds));
    else
        sequence->AppendInterval(SliderRevealSeconds);
    sequence->AppendCallback(std::move(onShow));
    return sequence;
}

void SetBar(const Ref<engine::Slider>& slider, const Ref<engine::Text>& text, int position, int size) {
    // The casts keep the fraction: 2 of 5 gives 0.4, where integer division would give 0. The size
    // must not be zero; ChapterSize returns 5 or 10.
    if (slider)
        slider->SetValue(static_cast<float>(position) / static_cast<float>(size));
    SetText(text, Fraction(position, size));
}

engine::Task<bool> WaitWhile(Alive alive, std::function<bool()> waiting, float seconds) {
    float waited = 0.0f;
    // The result is true both when the condition cleared and when the opening ended, so a caller
    // that goes on to touch the screen must ask alive itself. The condition is tested before the
    // time, so one that clears in the very frame the limit is reached still counts as in time.
    while (alive() && waiting()) {
        if (waited >= seconds)
            co_return false;
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
    }
    co_return true;
}

engine::Task<void> WatchEvent(Alive alive, std::string form, const char* eventName, std::function<bool()> came,
                              std::function<void()> raise) {
    const std::function<bool()> notYet = [came] { return !came(); };
    const bool inTime = co_await WaitWhile(alive, notYet, EventWaitSeconds);
    // An event that came needs nothing more, and an opening that is over must not have it raised;
    // only a timeout on a live screen passes.
    if (inTime || !alive())
        co_return;
    engine::Log::Error(form + ": the animation event '" + eventName + "' did not come; it is raised.");
    raise();
}

engine::Task<void> FillSlider(Alive alive, Ref<engine::Slider> slider, float value) {
    if (!slider)
        co_return;
    // The flag is shared because the tween can outlive this coroutine, which stops as soon as
    // alive turns false; a reference to a local would then dangle.
    const auto ended = std::make_shared<bool>(false);
    tw::SliderValue(slider, value, SliderSeconds)->SetEase(tw::Ease::OutQuad)->OnComplete([ended] { *ended = true; });
    const std::function<bool()> running = [ended] { return !*ended; };
    // The limit is 0.5 * 4 + 1 = 3 seconds, well above the half-second fill, so it matters only
    // when the tween never completes, for example because it was killed.
    co_await WaitWhile(alive, running, SliderSeconds * 4 + 1.0f);
}

void ShowBanner() {
    if (SaveManager::Instance()->NoAd())
        return;
    const auto platform = std::dynamic_pointer_cast<PlatformComponent>(VexaGameEntryBase::Platform());
    // The playing flag is raised only when the platform has the right type and reports this banner
    // as configured.
    if (platform && platform->CheckConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId)) {
        platform->ShowADs(AdsType::AT_Banner_Bottom, BannerPlaceId, {}, 0, 0);
        AdManager::Instance()->IsPlayingBanner = true;
    }
}

void CloseBanner() {
    if (!SaveManager::Instance()->NoAd()) {
        if (const auto& platform = VexaGameEntryBase::Platform())
            platform->CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId);
    }
    // Cleared outside the check, so the flag also drops when ads are removed or there is no
    // platform.
    AdManager::Instance()->IsPlayingBanner = false;
}

void OpenDuelForm(std::any sender) {
    const auto ui = VexaGameEntryBase::UI();
    // The ended duel is tested first, so settlement wins even while the score form is open. An
    // open score form gets a notification instead of being opened a second time; sender is used
    // only there.
    if (!RacingDuelManager::Instance()->CheckIsInDuel())
        UIExtension::OpenUIForm(ui, UIFormId::RacingDuelSettlementForm);
    else if (UIExtension::HasUIForm(ui, UIFormId::RacingScoreForm))
        VexaNotification::Push(std::move(sender), Constant::Notification::EventId_Result,
                               Constant::Notification::ShowRacingScore, {});
    else
        UIExtension::OpenUIForm(ui, UIFormId::RacingScoreForm);
}

} // namespace result_screen

using namespace result_screen;

void ResultScreenForm::BindView(const std::string& formName, engine::UIEvent<>::Listener onSkip) {
    const engine::Ref<engine::Transform> root = transform();
    mAni = GetComponent<engine::Animator>();
    mEndNode = FindAt<engine::RectTransform>(root, EndPosPath);
    mSkeTree = FindAt<engine::SkeletonAnimation>(root, SkeTreePath);
    mPointsNumText = FindAt<engine::Text>(root, PointsNumTextPath);
    mSliderNode = FindAt<engine::RectTransform>(root, SliderNodePath);
    mSlider = FindAt<engine::Slider>(root, SliderPath);
    mSliderText = FindAt<engine::Text>(root, SliderTextPath);
    mBox = NodeAt(root, BoxPath);
    mRewardCountText = FindAt<engine::Text>(root, RewardCountTextPath);
    backgroundRewardItem = NodeAt(root, BackgroundCellPath);
    mBtnBoxOpen = NodeAt(root, BtnBoxOpenPath);
    mBoxSke = FindAt<engine::SkeletonAnimation>(root, BoxSkePath);
    starSettleVfxRect = FindAt<engine::RectTransform>(root, StarSettlementPath);
    starSettleVfx = FindAt<engine::SkeletonAnimation>(root, StarSettlementPath);
    bg = FindAt<engine::Image>(root, BgPath);
    // A missing part is logged but does not stop the binding; the helpers and ShowOpeningState
    // test their references before use.
    if (!mAni || !mSkeTree || !mSlider || !mSliderNode || !starSettleVfxRect)
        VexaDebug::Error(formName + ": the animator, the skeleton, the bar or the star is missing.");
    using Listener = engine::UIEvent<>::Listener;
    tapToSkipBtn = AddButtonListener(TapToSkipBtnPath, std::move(onSkip));
    mBtnBox = AddButtonListener(BtnBoxPath, Listener(this, &ResultScreenForm::OnClickBtnBox));
}

void ResultScreenForm::ShowOpeningState() {
    SetText(mPointsNumText, std::to_string(SaveManager::Instance()->Integral()));
    if (mSkeTree && mSkeTree->valid())
        mSkeTree->SetAnimation(0, IdleAnimation, false);
    ShowOf(mBtnBox, true);
    Show(mBtnBoxOpen, false);
    Show(mBox, false);
    ShowOf(mBoxSke, false);
    SetText(mRewardCountText, std::to_string(ChestGold()));
    // The bar opens one step short, leaving the won level's step to be filled. Finished level 7 is
    // position 2 of 5, so it shows 1/5; the first level of a chapter opens at 0, the last of five
    // at 4/5.
    const auto [position, size] = Progress(FinishedLevel());
    SetBar(mSlider, mSliderText, position - 1, size);
}

void ResultScreenForm::SetBgRewardState() {
    Show(backgroundRewardItem, ShopManager::Instance()->CheckGrantBackgroundNextReward(FinishedLevel()));
}

void ResultScreenForm::OnClickBtnBox() {
    if (mBox)
        mBox->SetActive(!mBox->activeSelf());
}

bool ResultScreenForm::SkipShown() const {
    // Reads the button's own active flag; a hidden parent does not change the answer.
    return tapToSkipBtn && tapToSkipBtn->gameObject()->activeSelf();
}

void ResultScreenForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("mAni", mAni);
    visit("mSkeTree", mSkeTree);
    visit("mSlider", mSlider);
    visit("mSliderNode", mSliderNode);
    visit("starSettleVfxRect", starSettleVfxRect);
    visit("tapToSkipBtn", tapToSkipBtn);
}
