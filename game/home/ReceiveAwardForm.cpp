/*
 * Drives the top bar from notifications. OnInit collects the nodes and makes the icon pool, OnOpen
 * subscribes and fills the counters, and OnNotification passes each message on to the counters,
 * the bar's layout, the booster nodes or the reward flights. The bar owns no balances: a refresh
 * message tells it to read the managers again, so the model has to be changed before the message
 * is sent. Closing and destroying both unsubscribe.
 */
#include "game/home/ReceiveAwardForm.h"

#include "engine/base/NumberParse.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/Constant.h"
#include "framework/core/UObjPool.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/AniHandle.h"
#include "framework/ui/EntityExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/UIModuleCtrl.h"
#include "game/home/UISignGoldEffectEntity.h"
#include "game/pets/PetManager.h"
#include "game/pets/PropManager.h"
#include "game/shop/SignManager.h"
#include "game/state/SaveManager.h"

#include <string>

namespace {

using engine::Ref;
using N = Constant::Notification;

// OnOpen subscribes to these and UnsubscribeAll removes the same ones. A new id also needs a case
// in OnNotification.
constexpr int NotificationIds[] = {N::EventId_ShowGoldEffect, N::EventId_RefreshGold, N::EventId_ReceiveAward};

// A missing node or component is logged and gives an empty handle instead of stopping the form,
// which is why the code below tests its fields before use.
template <class T> Ref<T> Find(const Ref<engine::Transform>& root, const std::string& path) {
    const Ref<engine::Transform> child = root ? root->Find(path) : Ref<engine::Transform>();
    const Ref<T> found = child ? child->GetComponent<T>() : Ref<T>();
    if (!found)
        VexaDebug::Error("ReceiveAwardForm: nothing at '" + path + "'.");
    return found;
}

Ref<engine::Transform> FindNode(const Ref<engine::Transform>& root, const std::string& path) {
    return Find<engine::Transform>(root, path);
}

void SetNodeActive(const Ref<engine::Transform>& node, bool active) {
    if (node)
        node->gameObject()->SetActive(active);
}

template <class Number> std::string DecimalText(Number value) {
    return std::to_string(value);
}

// The number a counter shows, or the model's value (with a warning) when its text is no decimal integer, so that a
// roll-up never jumps from 0.
template <class Number> Number ShownNumber(const Ref<engine::Text>& text, Number model, const char* counter) {
    Number shown = 0;
    bool parsed = false;
    // Chosen at compile time: in a template the other branch is dropped, so the number type only
    // has to suit the one parser that is kept.
    if constexpr (sizeof(Number) == 8)
        parsed =
            engine::TryParseInt64(text->text(), engine::NumberStyles::Integer, engine::Culture::Invariant(), shown);
    else
        parsed =
            engine::TryParseInt32(text->text(), engine::NumberStyles::Integer, engine::Culture::Invariant(), shown);
    if (parsed)
        return shown;
    VexaDebug::LogW0("ReceiveAwardForm: the {0} counter shows '{1}', no number; it rolls up from {2}.", counter,
                     text->text(), model);
    // Start and end of the roll-up are then equal, so the counter goes straight to the right
    // value.
    return model;
}

// Rolls from what the player sees to what the model holds: a counter showing 120 with 170 in the
// save runs from 120 to 170. A call during another roll-up starts from the number shown at that
// moment.
template <class Number> void RollUp(const Ref<engine::Text>& text, Number model, const char* counter) {
    if (!text)
        return;
    AniHandle::NumChange(text, ShownNumber(text, model, counter), model, ReceiveAwardForm::RollUpDuration);
}

// The cast by pointer gives null on another type instead of throwing, and it needs the exact type,
// so both kinds of list are tried. Ids are converted unchecked; PropIndex later drops those that
// are no booster.
std::vector<ShopItemType> TypesOf(const std::any& userData) {
    if (const auto* types = std::any_cast<std::vector<ShopItemType>>(&userData))
        return *types;
    if (const auto* ids = std::any_cast<std::vector<int>>(&userData)) {
        std::vector<ShopItemType> types;
        for (int id : *ids)
            types.push_back(static_cast<ShopItemType>(id));
        return types;
    }
    VexaDebug::LogW0("ReceiveAwardForm: the booster notification carries no list of item ids.");
    return {};
}

} // namespace

void ReceiveAwardForm::RegisterComponentType() {
    // The two click handlers are reached through these registered names; OnInit adds no listeners
    // to the buttons.
    RegisterFormType<ReceiveAwardForm>("ReceiveAwardForm")
        .Method("OnAddCoinClick", &ReceiveAwardForm::OnAddCoinClick)
        .Method("OnGardenGoldClick", &ReceiveAwardForm::OnGardenGoldClick);
    UISignGoldEffectEntity::RegisterComponentType();
}

void ReceiveAwardForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    const Ref<engine::Transform> root = transform();
    goldContent = Find<engine::RectTransform>(root, GoldContentPath);
    goldAddBtn = Find<engine::Button>(root, std::string(GoldPath) + "/AddPoint");
    gardenGoldBtn = Find<engine::Button>(root, GardenGoldPath);
    petCoinAddBtn = Find<engine::Button>(root, std::string(PetCoinPath) + "/AddPoint");
    goldNum = Find<engine::Text>(root, std::string(GoldPath) + "/Num");
    gardenGoldNum = Find<engine::Text>(root, std::string(GardenGoldPath) + "/Num");
    petCoinNum = Find<engine::Text>(root, std::string(PetCoinPath) + "/Num");
    goldIcon = FindNode(root, std::string(GoldPath) + "/Icon");
    gardenGoldIcon = FindNode(root, std::string(GardenGoldPath) + "/Icon");
    petCoinIcon = FindNode(root, std::string(PetCoinPath) + "/Icon");
    goldNode = FindNode(root, GoldPath);
    gardenGoldNode = FindNode(root, GardenGoldPath);
    petCoinNode = FindNode(root, PetCoinPath);
    petCoinRedPoint = FindNode(root, PetCoinRedPointPath);
    rewardItem = Find<engine::Image>(root, RewardItemPath);
    rewardContent = FindNode(root, RewardContentPath);
    // Emptied first, so that a second OnInit does not append to the old entries.
    propNodes.clear();
    propBodies.clear();
    propNums.clear();
    // Each path adds one entry to all three lists, even an empty one, because PropIndex gives one
    // index that is used for all of them.
    for (const char* path : PropPaths) {
        propNodes.push_back(Find<engine::RectTransform>(root, path));
        propBodies.push_back(Find<engine::CanvasGroup>(root, std::string(path) + "/Body"));
        propNums.push_back(Find<engine::Text>(root, std::string(path) + "/Body/Image/Num"));
    }
    // Without the template image no pool is made; CreateItem then has nothing to give, and flights
    // finish without showing icons.
    if (rewardItem)
        UObjPoolHelper::CreatePool(m_Pool, rewardItem);
}

void ReceiveAwardForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    // Hands the gold icon's position to SignManager as it is at this opening.
    if (goldIcon)
        SignManager::Instance()->EndPos = goldIcon->position();
    for (int id : NotificationIds)
        VexaNotification::AddNotification(id, NotificationHandler());
    // The form does not listen while closed, so the counters are read afresh here.
    RefreshNumbers();
    // The bar loads over several frames, so the row of the screen opened with it was sent before it listened.
    if (const auto& forms = UIModuleCtrl::Instance(); !forms->mFormsStack.empty())
        SetTopBarState(forms->info);
}

void ReceiveAwardForm::OnClose(bool isShutdown, std::any userData) {
    UnsubscribeAll();
    UGuiForm::OnClose(isShutdown, userData);
}

void ReceiveAwardForm::OnDestroy() {
    // Destroyed while open, it must not stay on the event bus.
    UnsubscribeAll();
    UGuiForm::OnDestroy();
}

// Called from both OnClose and OnDestroy, so a form that is closed and then destroyed runs it
// twice.
void ReceiveAwardForm::UnsubscribeAll() {
    for (int id : NotificationIds)
        VexaNotification::RemoveNotification(id, NotificationHandler());
}

// Builds a new handler on each call, so removing one relies on handlers being matched by object
// and method, not by identity. It also needs the form to be owned by a shared pointer, even in
// OnDestroy, so it cannot be called from a constructor or destructor.
engine::appfw::EventHandler ReceiveAwardForm::NotificationHandler() {
    auto self = std::dynamic_pointer_cast<ReceiveAwardForm>(shared_from_this());
    return engine::appfw::EventHandler(self, &ReceiveAwardForm::OnNotification);
}

void ReceiveAwardForm::RefreshNumbers() {
    ShowGold();
    ShowGardenGold();
    ShowPetCoin();
}

// Sets the number at once; RefreshGoldAni is the variant that rolls up to it.
void ReceiveAwardForm::ShowGold() {
    if (goldNum)
        goldNum->SetText(DecimalText(SaveManager::Instance()->Gold()));
}

void ReceiveAwardForm::ShowGardenGold() {
    if (gardenGoldNum)
        gardenGoldNum->SetText(DecimalText(SaveManager::Instance()->GardenGold()));
}

void ReceiveAwardForm::ShowPetCoin() {
    if (petCoinNum)
        petCoinNum->SetText(DecimalText(PetManager::Instance()->PetCoin()));
}

void ReceiveAwardForm::OnAddCoinClick() {
    // The shop's own top-bar row brings the buttons back when it closes; a shop that did not open leaves them.
    if (UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::ShopForm))
        SetAddCoinBtnActive(false);
}

void ReceiveAwardForm::OnGardenGoldClick() {
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::GardenFlowerGuideForm);
}

// Two steps: the id picks the group, then the text picks the action. Other events, and texts no
// branch knows, are ignored.
void ReceiveAwardForm::OnNotification(std::any, engine::appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<VexaEventArgs*>(&e);
    if (!args || !args->EventType())
        return;
    const std::string& type = *args->EventType();
    const std::any& data = args->UserData();
    switch (args->Id()) {
    case N::EventId_RefreshGold:
        if (type == N::RefreshGold) {
            ShowGold();
        } else if (type == N::RefreshGardenGold) {
            ShowGardenGold();
        } else if (type == N::RefreshPetCoin) {
            ShowPetCoin();
        } else if (type == N::SetGoldEdge) {
            // The cast takes a float only; an int or a double is not converted and just gives the
            // warning.
            if (const auto* x = std::any_cast<float>(&data))
                SetRightEdge(*x);
            else
                VexaDebug::LogW0("ReceiveAwardForm: SetGoldEdge carries no float.");
        } else if (type == N::RecoverToLastEdge) {
            RecoverEdge();
        } else if (type == N::SetTopBarState) {
            const auto* row = std::any_cast<std::shared_ptr<VexaTopBarStateInfo>>(&data);
            // A payload of another type is treated like a null row, which hides the three currency
            // nodes.
            SetTopBarState(row ? *row : nullptr);
        }
        break;
    case N::EventId_ShowGoldEffect:
        if (type == N::RefreshGoldAni)
            RefreshGoldAni();
        else if (type == N::RefreshGardenGoldAni)
            RefreshGardenGoldAni();
        else if (type == N::RefreshPetCoinAni)
            RefreshPetCoinAni();
        else if (type == N::SignGetCoin)
            SignGetCoin();
        break;
    case N::EventId_ReceiveAward:
        if (type == N::ShowProp || type == N::HideProp || type == N::RefreshPropNum) {
            // The three booster messages carry the same kind of list, so it is read once for all
            // of them.
            const std::vector<ShopItemType> types = TypesOf(data);
            if (type == N::ShowProp)
                ShowPropNode(types);
            else if (type == N::HideProp)
                HidePropNode(types);
            else
                RefreshPropNum(types);
        } else if (type == N::PlayFlyAni || type == N::PlayFlyAniStraight || type == N::PlayFlyAniBoom) {
            const auto* fly = std::any_cast<std::shared_ptr<RewardFlyData>>(&data);
            if (!fly || !*fly) {
                VexaDebug::LogW0("ReceiveAwardForm: {0} carries no RewardFlyData.", type);
                // Leaves the switch: no flight starts, and none of its callbacks run.
                break;
            }
            if (type == N::PlayFlyAni)
                PlayFlyAni(*fly);
            else if (type == N::PlayFlyAniStraight)
                PlayFlyAniStraight(*fly);
            else
                PlayFlyAniBoom(*fly);
        }
        break;
    default:
        break;
    }
}

// Remembers the present x before moving, and only one step back. From -40, a move to -200 and then
// one to -300 make RecoverEdge return to -200.
void ReceiveAwardForm::SetRightEdge(float x) {
    if (!goldContent)
        return;
    engine::Vector2 position = goldContent->anchoredPosition();
    edge = position.x;
    position.x = x;
    goldContent->SetAnchoredPosition(position);
}

// Leaves the remembered edge as it is, so calling this again gives the same place.
void ReceiveAwardForm::RecoverEdge() {
    if (!goldContent)
        return;
    engine::Vector2 position = goldContent->anchoredPosition();
    position.x = edge;
    goldContent->SetAnchoredPosition(position);
}

void ReceiveAwardForm::SetTopBarState(const std::shared_ptr<VexaTopBarStateInfo>& row) {
    mStateInfo = row;
    // No row means no currencies on show. The add buttons keep their own state, which counts again
    // when their nodes come back.
    if (!row) {
        SetNodeActive(goldNode, false);
        SetNodeActive(gardenGoldNode, false);
        SetNodeActive(petCoinNode, false);
        return;
    }
    SetNodeActive(goldNode, row->Gold());
    SetNodeActive(gardenGoldNode, row->GardenCoin());
    // Pet coins need both the row's consent and the unlock check of PetManager; the row alone does
    // not show them.
    SetNodeActive(petCoinNode, row->PetCoin() && PetManager::Instance()->CheckIsUnlock(-1));
    SetAddCoinBtnActive(row->ShowAdd());
}

// The gold and pet coin buttons are always switched together; one that was not found is skipped.
void ReceiveAwardForm::SetAddCoinBtnActive(bool active) {
    for (const Ref<engine::Button>& button : {goldAddBtn, petCoinAddBtn})
        if (button)
            button->gameObject()->SetActive(active);
}

void ReceiveAwardForm::RefreshGoldAni() {
    // Gold is a 64-bit number and the other two counters are int; the type given here also picks
    // the parser in ShownNumber.
    RollUp<std::int64_t>(goldNum, SaveManager::Instance()->Gold(), "gold");
}

void ReceiveAwardForm::RefreshGardenGoldAni() {
    RollUp<int>(gardenGoldNum, SaveManager::Instance()->GardenGold(), "garden gold");
}

void ReceiveAwardForm::RefreshPetCoinAni() {
    RollUp<int>(petCoinNum, PetManager::Instance()->PetCoin(), "pet coin");
}

void ReceiveAwardForm::SignGetCoin() {
    // Without the gold icon the target falls back to the zero point, and the effect is still
    // shown.
    const engine::Vector3 target = goldIcon ? goldIcon->position() : engine::Vector3::zero();
    EntityExtension::ShowUISignGoldEntity(
        VexaGameEntryBase::Entity(),
        UISignGoldEffectEntityData::Create(SignGoldEntityTypeId, engine::Vector3::zero(), target, Depth(), true));
}

// Relies on the booster types having consecutive values from PropBee on, in the order of
// PropPaths: PropBee gives 0, the value two above it gives 2. Anything outside the range gives -1,
// which the callers skip.
int ReceiveAwardForm::PropIndex(ShopItemType type) {
    const int index = static_cast<int>(type) - static_cast<int>(ShopItemType::PropBee);
    return index >= 0 && index < static_cast<int>(PropPaths.size()) ? index : -1;
}

// Types that are no boosters are passed over, so a mixed reward list can be sent as it is.
void ReceiveAwardForm::ShowPropNode(const std::vector<ShopItemType>& types) {
    for (ShopItemType type : types)
        if (const int i = PropIndex(type); i >= 0 && i < static_cast<int>(propNodes.size()))
            ShowProp(propNodes[i], propBodies[i]);
}

void ReceiveAwardForm::HidePropNode(const std::vector<ShopItemType>& types) {
    for (ShopItemType type : types)
        if (const int i = PropIndex(type); i >= 0 && i < static_cast<int>(propNodes.size()))
            HideProp(propNodes[i], propBodies[i]);
}

void ReceiveAwardForm::RefreshPropNum(const std::vector<ShopItemType>& types) {
    const auto& props = PropManager::Instance();
    // Must follow the order of PropPaths, as one index serves both. A path added there needs its
    // amount here, or the index would run past the end of this array.
    const int amounts[] = {props->BeeAmount(), props->FlowerAmount(), props->ButterflyAmount(),
                           props->MagicWandAmount()};
    for (ShopItemType type : types)
        if (const int i = PropIndex(type); i >= 0 && i < static_cast<int>(propNums.size()) && propNums[i])
            propNums[i]->SetText(DecimalText(amounts[i]));
}

void ReceiveAwardForm::ShowProp(const Ref<engine::RectTransform>& node, const Ref<engine::CanvasGroup>& body) {
    namespace tween = engine::tween;
    if (!node)
        return;
    // HideProp leaves the node inactive, so it is switched on before the slide.
    node->gameObject()->SetActive(true);
    auto sequence = tween::Sequence::Create();
    // The slide starts from wherever the node is, so a booster shown again while it is being
    // hidden turns back from that point. The fade runs over the same 0.5.
    sequence->Append(tween::MoveAnchoredX(node, 0.0f, 0.5f));
    if (body)
        sequence->Join(tween::Fade(body, 1.0f, 0.5f));
    // Ties the animation to the node it moves.
    sequence->SetLink(Ref<engine::Object>(node));
}

void ReceiveAwardForm::HideProp(const Ref<engine::RectTransform>& node, const Ref<engine::CanvasGroup>& body) {
    namespace tween = engine::tween;
    if (!node)
        return;
    auto sequence = tween::Sequence::Create();
    // Slides 100 units to the right of the place ShowProp brings it to, fading over the same time.
    sequence->Append(tween::MoveAnchoredX(node, 100.0f, 0.5f));
    if (body)
        sequence->Join(tween::Fade(body, 0.0f, 0.5f));
    // Switched off only after the slide, as an earlier call would make the booster vanish at once.
    // The handle is copied into the callback because this function has returned by then.
    sequence->AppendCallback([node] { SetNodeActive(node, false); });
    sequence->SetLink(Ref<engine::Object>(node));
}

// The base class reports its references first. Each handle found in OnInit is then passed with its
// field name, the booster lists as whole vectors, so a new handle field needs a line here too.
void ReceiveAwardForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("goldContent", goldContent);
    visit("goldAddBtn", goldAddBtn);
    visit("gardenGoldBtn", gardenGoldBtn);
    visit("petCoinAddBtn", petCoinAddBtn);
    visit("goldNum", goldNum);
    visit("gardenGoldNum", gardenGoldNum);
    visit("petCoinNum", petCoinNum);
    visit("goldIcon", goldIcon);
    visit("gardenGoldIcon", gardenGoldIcon);
    visit("petCoinIcon", petCoinIcon);
    visit("goldNode", goldNode);
    visit("gardenGoldNode", gardenGoldNode);
    visit("petCoinNode", petCoinNode);
    visit("petCoinRedPoint", petCoinRedPoint);
    visit("rewardItem", rewardItem);
    visit("rewardContent", rewardContent);
    visit("propNodes", propNodes);
    visit("propBodies", propBodies);
    visit("propNums", propNums);
}
