#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/IUObjPool.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/VexaTopBarStateInfo.h"
#include "game/state/RewardFlyData.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The top bar (form 102): the always-open overlay with the currency bar (gold, garden gold, pet coins), the
// counters of the four level boosters and the reward flights, icons that pop out of a point and fly into a
// counter. The rest of the game drives it through notifications: 10000 counter values, bar position and state;
// 10001 roll-ups and the sign-in coin; 10002 flights and boosters. Only its buttons take touches.
class ReceiveAwardForm : public UGuiForm {
public:
    static constexpr const char* GoldContentPath = "GoldContent";
    static constexpr const char* GoldPath = "GoldContent/Gold";
    static constexpr const char* GardenGoldPath = "GoldContent/GardenGold";
    static constexpr const char* PetCoinPath = "GoldContent/PetCoin";
    static constexpr const char* PetCoinRedPointPath = "GoldContent/PetCoin/Bg/ImgRedPoint";
    static constexpr const char* RewardItemPath = "Temp/RewardItem";
    static constexpr const char* RewardContentPath = "RewardContent";
    static constexpr std::array<const char*, 4> PropPaths = {"PropContent/PropBee", "PropContent/PropFlower",
                                                             "PropContent/PropButterfly", "PropContent/PropMagicWand"};
    // The entity type id of the sign-in coin.
    static constexpr int SignGoldEntityTypeId = 8001;
    // Seconds of a counter's roll-up.
    static constexpr float RollUpDuration = 1.0f;

    ReceiveAwardForm() = default;
    ReceiveAwardForm(const ReceiveAwardForm& other) = default;

    // Makes the form available to templates as "ReceiveAwardForm", with the methods of its three buttons, and the
    // sign-in coin's entity class.
    static void RegisterComponentType();

    // Finds the elements and creates the icon pool from "Temp/RewardItem".
    void OnInit(std::any userData) override;
    // Hands the gold icon's position to the sign-in screen, subscribes 10001, 10000 and 10002, shows the three
    // counters and applies the top-bar row last sent, if any.
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;

    // Buttons: gold and pet-coin "+" open the shop and hide both "+"; garden gold opens its flower guide.
    void OnAddCoinClick();
    void OnGardenGoldClick();

    void OnNotification(std::any sender, engine::appfw::GameEventArgs& e);

    void SetRightEdge(float x);
    void RecoverEdge();
    // A row shows what it names (pet coins only once pets are unlocked); none hides the three counters and keeps
    // the "+" buttons as they are.
    void SetTopBarState(const std::shared_ptr<VexaTopBarStateInfo>& row);
    void SetAddCoinBtnActive(bool active);

    // The three flights, each a frame-loop task. A count of 0 or less shows nothing and runs the midway callback
    // and the final callback once each, so that a caller waiting on them still refreshes its counter.
    void PlayFlyAni(const std::shared_ptr<RewardFlyData>& data);
    void PlayFlyAniStraight(const std::shared_ptr<RewardFlyData>& data);
    void PlayFlyAniBoom(const std::shared_ptr<RewardFlyData>& data);

    // Booster nodes by item id (2008 to 2011; other ids are ignored).
    void ShowPropNode(const std::vector<ShopItemType>& types);
    void HidePropNode(const std::vector<ShopItemType>& types);
    void RefreshPropNum(const std::vector<ShopItemType>& types);
    static void ShowProp(const engine::Ref<engine::RectTransform>& node, const engine::Ref<engine::CanvasGroup>& body);
    static void HideProp(const engine::Ref<engine::RectTransform>& node, const engine::Ref<engine::CanvasGroup>& body);

    // An icon from the pool under the fly layer, showing the item's picture.
    engine::Ref<engine::Image> CreateItem(ShopItemType type, ItemIconType specialType);
    void ReleaseRewardItem(const engine::Ref<engine::Image>& image);
    // World position of the counter the data names; (TargetPos, 0) for None or a missing element.
    engine::Vector3 GetTargetPos(const RewardFlyData& data) const;
    static engine::Vector3 GetCubicBezierPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                               const engine::Vector3& p2, const engine::Vector3& p3, float t);

    // Roll-ups from the number shown to the model's value, on real time. A text that is no number starts from the
    // model's value, with a warning.
    void RefreshGoldAni();
    void RefreshGardenGoldAni();
    void RefreshPetCoinAni();
    void SignGetCoin();

    const std::shared_ptr<IUObjPool<engine::Image>>& Pool() const { return m_Pool; }
    const std::shared_ptr<VexaTopBarStateInfo>& StateInfo() const { return mStateInfo; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::RectTransform> goldContent;
    engine::Ref<engine::Button> goldAddBtn;
    engine::Ref<engine::Button> gardenGoldBtn;
    engine::Ref<engine::Button> petCoinAddBtn;
    engine::Ref<engine::Text> goldNum;
    engine::Ref<engine::Text> gardenGoldNum;
    engine::Ref<engine::Text> petCoinNum;
    engine::Ref<engine::Transform> goldIcon;
    engine::Ref<engine::Transform> gardenGoldIcon;
    engine::Ref<engine::Transform> petCoinIcon;
    engine::Ref<engine::Transform> goldNode;
    engine::Ref<engine::Transform> gardenGoldNode;
    engine::Ref<engine::Transform> petCoinNode;
    engine::Ref<engine::Transform> petCoinRedPoint;
    engine::Ref<engine::Image> rewardItem;
    engine::Ref<engine::Transform> rewardContent;
    std::vector<engine::Ref<engine::RectTransform>> propNodes;
    std::vector<engine::Ref<engine::CanvasGroup>> propBodies;
    std::vector<engine::Ref<engine::Text>> propNums;
    float edge = 0.0f;

protected:
    void OnDestroy() override;

private:
    struct FlyState;

    engine::appfw::EventHandler NotificationHandler();
    void UnsubscribeAll();
    // The counters from their models, as "RefreshGold", "RefreshGardenGold" and "RefreshPetCoin" set them.
    void RefreshNumbers();
    void ShowGold();
    void ShowGardenGold();
    void ShowPetCoin();
    // Index of a booster id in PropPaths, or -1.
    static int PropIndex(ShopItemType type);

    // The fly tasks (ReceiveAwardFlies.cpp).
    engine::Task<void> CurvedFly(std::shared_ptr<FlyState> state, engine::CancellationToken token);
    engine::Task<void> StraightFly(std::shared_ptr<FlyState> state, engine::CancellationToken token);
    engine::Task<void> BoomFly(std::shared_ptr<FlyState> state, engine::CancellationToken token);
    // The shared start of a flight: null (with the callbacks run) for a count of 0 or less.
    std::shared_ptr<FlyState> BeginFly(const std::shared_ptr<RewardFlyData>& data);
    // Colour, position, scale and size of an icon before its sequence.
    static void FirstStep(const engine::Ref<engine::Image>& icon, const engine::Vector3& at, const RewardFlyData& data);
    static engine::Vector3 StartPoint(const RewardFlyData& data);
    // One icon of each flight, its sequence started; the burst's second phase.
    void StartCurvedIcon(const std::shared_ptr<FlyState>& state);
    void StartStraightIcon(const std::shared_ptr<FlyState>& state);
    void StartBurstIcon(const std::shared_ptr<FlyState>& state);
    void LaunchBurstIcons(const std::shared_ptr<FlyState>& state);
    static std::function<bool()> BurstDone(const std::shared_ptr<FlyState>& state);
    // An icon at its start point, or null (counted as arrived) when the pool gives none.
    engine::Ref<engine::Image> LaunchIcon(const std::shared_ptr<FlyState>& state, ItemIconType specialType);
    // The end of a curved or straight icon: the midway callback, a fade of 0.3 s, then EndIcon.
    void AppendArrival(engine::tween::Sequence& sequence, const std::shared_ptr<FlyState>& state,
                       const engine::Ref<engine::Image>& icon);
    // Gives the icon back and counts it at the end of the sequence, which lives as long as the icon.
    void EndIcon(engine::tween::Sequence& sequence, const std::shared_ptr<FlyState>& state,
                 const engine::Ref<engine::Image>& icon);
    void FinishIcon(const std::shared_ptr<FlyState>& state, const engine::Ref<engine::Image>& icon);

    std::shared_ptr<IUObjPool<engine::Image>> m_Pool;
    std::shared_ptr<VexaTopBarStateInfo> mStateInfo;
};
