#include "framework/ui/VexaCardView.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kAutoChangeSeconds = 5.0f;
constexpr float kSnapSeconds = 0.2f;
} // namespace

void VexaCardView::Awake() {
    if (templateObject)
        templateObject->SetActive(false);
}

void VexaCardView::OnDestroy() {
    if (cursorTween)
        cursorTween->Kill();
}

void VexaCardView::ResetAutoChangeTime() {
    lastAutoChangeTime = engine::Time::RealtimeSinceStartup();
}

engine::Ref<engine::GameObject> VexaCardView::Spawn(const std::string& name) {
    engine::Ref<engine::GameObject> object;
    if (!cache.empty()) {
        object = cache.back();
        cache.pop_back();
        object->transform()->SetParent(transform(), false);
    } else if (templateObject) {
        object = engine::Object::Instantiate(templateObject, transform(), false);
    } else {
        object = engine::GameObject::Create(name, transform());
        object->AddComponent<engine::RectTransform>();
    }
    object->SetName(name);
    object->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
    object->SetActive(true);
    cards.push_back({object, static_cast<int>(cards.size()) + 1});
    return object;
}

void VexaCardView::Remove(const std::string& name) {
    auto found = std::find_if(cards.begin(), cards.end(), [&](const Card& card) { return card.root->name() == name; });
    if (found == cards.end())
        return;
    engine::Ref<engine::GameObject> object = found->root;
    Cache(object);
    const int removedPosition = found->position;
    cards.erase(found);
    // Later cards close the gap so positions stay 1 .. count.
    for (Card& card : cards)
        if (card.position > removedPosition)
            --card.position;
    ResetAutoChangeTime();
    if (top && top->gameObject() == object) {
        top = nullptr;
        Refresh();
    }
}

void VexaCardView::BringUp(const std::string& name) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].root->name() == name) {
            current = static_cast<float>(i);
            Refresh();
            return;
        }
    }
}

engine::Ref<engine::GameObject> VexaCardView::GetTop() const {
    return top ? top->gameObject() : nullptr;
}

float VexaCardView::Distance(int index) const {
    float c = static_cast<float>(index) - current;
    if (IfLoop) {
        const int n = static_cast<int>(cards.size());
        const float half = static_cast<float>(n / 2 - 1);
        if (c < 0.0f && -c > half)
            c = static_cast<float>(n) + c;
        else if (c > half)
            c -= static_cast<float>(n);
    }
    return c;
}

void VexaCardView::Refresh(bool isInvoke) {
    if (mDisableDrag)
        return;
    const int n = static_cast<int>(cards.size());
    if (IfLoop) {
        if (current >= static_cast<float>(n))
            current = 0.0f;
        else if (current < -1.0f)
            current = static_cast<float>(n - 1);
    } else {
        current = std::clamp(current, 0.0f, static_cast<float>(std::max(n - 1, 0)));
    }
    for (int i = 0; i < n; ++i) {
        const engine::Ref<engine::GameObject>& object = cards[static_cast<std::size_t>(i)].root;
        const float c = Distance(i);
        const float t = std::fabs(c);
        if (m_IsScale) {
            const float s = std::clamp(1.0f - t * m_ReduceScale, 0.0f, 1.0f);
            object->transform()->SetLocalScale({s, s, s});
        }
        auto rect = object->GetComponent<engine::RectTransform>();
        if (rect)
            rect->SetAnchoredPosition({offset.x * c, offset.y * c});
        const bool front = t < 0.5f;
        if (front) {
            object->transform()->SetAsLastSibling();
            top = rect;
            if (isInvoke && onTopChanged)
                onTopChanged(object, i);
        } else {
            object->transform()->SetSiblingIndex(std::max(n - 1 - static_cast<int>(std::ceil(t)), 0));
        }
        for (const auto& button : object->GetComponentsInChildren<engine::Button>())
            if (button->interactable())
                button->SetEnabled(front);
    }
    SetAlpha();
}

void VexaCardView::SetAlpha() {
    if (!m_ChangeAlpha || cards.empty())
        return;
    int front = 0;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (top && cards[i].root == top->gameObject())
            front = static_cast<int>(i);
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        const engine::Ref<engine::GameObject>& object = cards[static_cast<std::size_t>(i)].root;
        auto group = object->GetComponent<engine::CanvasGroup>();
        if (!group)
            group = object->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(i == front ? 1.0f : (std::abs(i - front) == 1 ? 0.7f : 0.5f));
    }
}

void VexaCardView::TweenTo(float target, bool invokeWhileMoving) {
    if (cursorTween)
        cursorTween->Kill();
    engine::Ref<VexaCardView> self = engine::Ref<VexaCardView>(this);
    cursorTween = engine::tween::To<float>([self] { return self ? self->current : 0.0f; },
                                           [self, invokeWhileMoving](float value) {
                                               if (!self)
                                                   return;
                                               self->current = value;
                                               self->Refresh(invokeWhileMoving);
                                           },
                                           target, kSnapSeconds);
    if (!invokeWhileMoving)
        cursorTween->OnComplete([self] {
            if (self)
                self->Refresh();
        });
}

void VexaCardView::OnPointerClick(engine::PointerEventData& eventData) {
    if (draging || !eventData.pointerPress)
        return;
    engine::Ref<engine::Transform> pressed = eventData.pointerPress->transform();
    if (top && pressed == engine::Ref<engine::Transform>(top))
        return;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const engine::Ref<engine::Transform> root = cards[i].root->transform();
        if (pressed == root || pressed->IsChildOf(root)) {
            TweenTo(static_cast<float>(i), false);
            ResetAutoChangeTime();
            return;
        }
    }
}

void VexaCardView::Cache(const engine::Ref<engine::GameObject>& object) {
    object->transform()->SetParent(transform()->parent(), false);
    cache.push_back(object);
    object->SetActive(false);
}

void VexaCardView::Clear() {
    for (const Card& card : cards)
        engine::Object::Destroy(card.root);
    cards.clear();
    top = nullptr;
    mDisableDrag = false;
    draging = false;
}

void VexaCardView::ClearToCache() {
    for (const Card& card : cards)
        Cache(card.root);
    cards.clear();
    top = nullptr;
}

engine::Ref<engine::Transform> VexaCardView::SetCardName(int index, const std::string& name) {
    if (index < 0 || index >= static_cast<int>(cards.size()))
        return nullptr;
    cards[static_cast<std::size_t>(index)].root->SetName(name);
    return cards[static_cast<std::size_t>(index)].root->transform();
}

engine::Ref<engine::Transform> VexaCardView::GetCardByName(const std::string& name) const {
    for (const Card& card : cards)
        if (card.root->name() == name)
            return card.root->transform();
    return nullptr;
}

void VexaCardView::SetOthersActive(bool active) {
    const int last = transform()->childCount() - 1;
    for (int i = 0; i < last; ++i)
        transform()->GetChild(i)->gameObject()->SetActive(active);
}

void VexaCardView::Move(const engine::Vector2& target, float scale, float duration) {
    if (!top)
        return;
    SetOthersActive(false);
    mDisableDrag = true;
    engine::tween::Move(top, {target.x, target.y, 0.0f}, duration)->SetEase(engine::tween::Ease::Linear);
    engine::tween::Scale(top, scale, duration)->SetEase(engine::tween::Ease::Linear);
}

void VexaCardView::MoveBack(float duration) {
    if (!top)
        return;
    engine::tween::Move(top, {0.0f, 0.0f, 0.0f}, duration)->SetEase(engine::tween::Ease::Linear);
    engine::Ref<VexaCardView> self(this);
    engine::tween::Scale(top, 1.0f, duration)->SetEase(engine::tween::Ease::Linear)->OnComplete([self] {
        if (!self)
            return;
        self->SetOthersActive(true);
        self->mDisableDrag = false;
        self->Refresh();
    });
}

void VexaCardView::OnBeginDrag(engine::PointerEventData& eventData) {
    mStartVector2 = eventData.position;
}

void VexaCardView::OnDrag(engine::PointerEventData& eventData) {
    if (mDisableDrag)
        return;
    draging = true;
    ResetAutoChangeTime();
    current -= mMoveSpeed * eventData.delta.x;
    Refresh();
}

void VexaCardView::OnEndDrag(engine::PointerEventData&) {
    if (mDisableDrag)
        return;
    const float target = std::nearbyint(current);
    if (target != current)
        TweenTo(target);
    draging = false;
    ResetAutoChangeTime();
}

void VexaCardView::Update() {
    if (draging || !m_AutoChangeTop || !top)
        return;
    if (engine::Time::RealtimeSinceStartup() - lastAutoChangeTime <= kAutoChangeSeconds)
        return;
    AutoAdvance();
}

void VexaCardView::AutoAdvance() {
    const int count = static_cast<int>(cards.size());
    auto front =
        std::find_if(cards.begin(), cards.end(), [&](const Card& card) { return card.root == top->gameObject(); });
    ResetAutoChangeTime();
    if (front == cards.end() || count < 2)
        return;
    const int a = front->position;
    int b;
    if (autoChangeDirRight) {
        b = a + 1;
        if (b > count) {
            autoChangeDirRight = false;
            b = a - 1;
        }
    } else {
        b = a - 1;
        if (b <= 0) {
            autoChangeDirRight = true;
            b = a + 1;
        }
    }
    TweenTo(static_cast<float>(b - 1));
}

void VexaCardView::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("template", templateObject);
    visit("top", top);
    visit("cache", cache);
    for (Card& card : cards)
        visit("card", card.root);
}
