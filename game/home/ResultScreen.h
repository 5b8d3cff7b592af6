#pragma once

#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/ui/UGuiForm.h"

#include <any>
#include <functional>
#include <string>
#include <utility>

namespace engine {
class Animator;
class Button;
class Component;
class GameObject;
class Image;
class RectTransform;
class SkeletonAnimation;
class Slider;
class Text;
} // namespace engine

// What the two level-complete screens share: the chapter rule, the star flight and the points count-up, the bar's
// reveal and fill, the bounded waits for flights and animation events, the bottom banner and the duel's routing.
// A routine takes `alive`, which turns false once the opening that started it is over; it then stops at once.
namespace result_screen {

using Alive = std::function<bool()>;

// The star skeleton's clip, the tree's clips and events and the form animation's state and event.
constexpr const char* StarAnimation = "Show_A1";
constexpr const char* IdleAnimation = "Idle_1";
constexpr const char* ShowAnimation = "Show";
constexpr const char* CloseEvent = "Close";
constexpr const char* ResultStateName = "ResultForm_1";
constexpr const char* SliderShowEvent = "SliderShow";

// Seconds of the bar's fill and of its reveal in the form animation before the fill event.
constexpr float SliderSeconds = 0.5f;
constexpr float SliderRevealSeconds = 0.35f;
// How long a step waits for an animation's event before it goes on with a logged error.
constexpr float EventWaitSeconds = 5.0f;

// The level just won: the player's level has already advanced.
int FinishedLevel();
// Chapter size: 5 levels while the next level is below 12, else 10.
int ChapterSize();
// Chapter position (1 to size) and size of a finished level.
std::pair<int, int> Progress(int level);
// The chapter chest's gold: 50 while the next level is below 12, else 100.
int ChestGold();
// "{0}/{1}" with invariant digits.
std::string Fraction(int position, int size);

template <class T> engine::Ref<T> FindAt(const engine::Ref<engine::Transform>& root, const std::string& path) {
    return VexaUIComponent::FindComponent<T>(root, path);
}
engine::Ref<engine::GameObject> NodeAt(const engine::Ref<engine::Transform>& root, const std::string& path);
void Show(const engine::Ref<engine::GameObject>& node, bool shown);
template <class T> void ShowOf(const engine::Ref<T>& component, bool shown) {
    if (component)
        component->gameObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);

// Freezes the star at the end of its clip (it shows through the flight as its last frame).
void InitStarSkeleton(const engine::Ref<engine::SkeletonAnimation>& star);
// The star's flight from its node to the end node: it shrinks, then follows its curve, then vanishes; done runs at
// the end.
engine::tween::SequencePtr StarFlight(const engine::Ref<engine::RectTransform>& star,
                                      const engine::Ref<engine::RectTransform>& end, std::function<void()> done);
// Plays the tree's "Show" once; its end is the tree's "Close" event.
void PlayTreeShow(const engine::Ref<engine::SkeletonAnimation>& tree, std::function<void()> onClose);
// The points text counts from start to end over a second.
void CountUp(const engine::Ref<engine::Text>& text, int start, int end);
// Plays the form animation: it grows the bar node and raises "SliderShow" at its end (onShow).
engine::tween::SequencePtr RevealSlider(const engine::Ref<engine::Animator>& animator,
                                        const engine::Ref<engine::RectTransform>& sliderNode,
                                        std::function<void()> onShow);
// The bar at position p of size c: value and "{p}/{c}".
void SetBar(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& text, int position, int size);

// Waits while `waiting` holds, at most `seconds` of game time; false when the time ran out first.
engine::Task<bool> WaitWhile(Alive alive, std::function<bool()> waiting, float seconds);
// Waits for an animation event at most EventWaitSeconds; when it did not come, logs an error naming the form and
// the event and raises it.
engine::Task<void> WatchEvent(Alive alive, std::string form, const char* eventName, std::function<bool()> came,
                              std::function<void()> raise);
// Fills the bar to value over SliderSeconds and waits for the tween's end (bounded).
engine::Task<void> FillSlider(Alive alive, engine::Ref<engine::Slider> slider, float value);

// The bottom banner while the screen is open, unless ads are removed.
void ShowBanner();
void CloseBanner();
// The running duel's form: its settlement when the player's time is over, else its score form (or, when that is
// open, the note that refreshes it).
void OpenDuelForm(std::any sender);

} // namespace result_screen

// The view both level-complete screens have: the tree and the points, the chapter bar with its chest, the flying
// star, the skip and the background, looked up once by their paths.
class ResultScreenForm : public UGuiForm {
public:
    static constexpr const char* EndPosPath = "MiddleNode/EndPos";
    static constexpr const char* SkeTreePath = "MiddleNode/SkeTree";
    static constexpr const char* PointsNumTextPath = "MiddleNode/PointsNode/PointsNumText";
    static constexpr const char* SliderNodePath = "SliderNode";
    static constexpr const char* SliderPath = "SliderNode/Slider";
    static constexpr const char* SliderTextPath = "SliderNode/Slider/SliderText";
    static constexpr const char* BoxPath = "SliderNode/Box";
    static constexpr const char* RewardCountTextPath = "SliderNode/Box/RewardCell/RewardCountText";
    static constexpr const char* BackgroundCellPath = "SliderNode/Box/BackgroundCell";
    static constexpr const char* BtnBoxPath = "SliderNode/BtnBox";
    static constexpr const char* BtnBoxOpenPath = "SliderNode/BtnBoxOpen";
    static constexpr const char* BoxSkePath = "SliderNode/BtnBoxSke";
    static constexpr const char* StarSettlementPath = "effect/StarSettlement";
    static constexpr const char* TapToSkipBtnPath = "TapToSkipBtn";
    static constexpr const char* BgPath = "BgImage";

    // The chest button shows the reward preview when it is hidden and hides it when it is shown.
    void OnClickBtnBox();
    bool SkipShown() const;
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Animator> mAni;
    engine::Ref<engine::RectTransform> mEndNode;
    engine::Ref<engine::SkeletonAnimation> mSkeTree;
    engine::Ref<engine::Text> mPointsNumText;
    engine::Ref<engine::RectTransform> mSliderNode;
    engine::Ref<engine::Slider> mSlider;
    engine::Ref<engine::Text> mSliderText;
    engine::Ref<engine::GameObject> mBox;
    engine::Ref<engine::Text> mRewardCountText;
    engine::Ref<engine::GameObject> backgroundRewardItem;
    engine::Ref<engine::Button> mBtnBox;
    engine::Ref<engine::GameObject> mBtnBoxOpen;
    engine::Ref<engine::SkeletonAnimation> mBoxSke;
    engine::Ref<engine::RectTransform> starSettleVfxRect;
    engine::Ref<engine::SkeletonAnimation> starSettleVfx;
    engine::Ref<engine::Button> tapToSkipBtn;
    engine::Ref<engine::Image> bg;

protected:
    // Looks the view up and wires the chest button; the skip button calls onSkip. A missing part is logged with
    // the form's name.
    void BindView(const std::string& formName, engine::UIEvent<>::Listener onSkip);
    // The opening state: the points before the gain, the tree idle, the closed chest with the chest's gold, the bar
    // at the position before the level.
    void ShowOpeningState();
    // The background reward in the chest preview when the finished level grants one.
    void SetBgRewardState();
};
