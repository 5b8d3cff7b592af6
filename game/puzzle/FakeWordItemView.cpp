/*
 * Drives the ghost of a word tile: it shows the tile's face, follows a drag, flies to a target,
 * scales and goes back to the pool. Init binds a tile and marks the view as in use, and
 * ReleaseSelf ends that use. Both absorb methods share Fly, which on arrival runs the caller's
 * callback and then a landing step; a broken flight runs the callback alone. The tile is held
 * weakly and locked before late use.
 */
#include "game/puzzle/FakeWordItemView.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Time.h"
#include "engine/tween/Shortcuts.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/WordItemView.h"

#include <algorithm>

namespace tween = engine::tween;
using engine::Ref;

FakeWordItemView::FakeWordItemView(const Ref<engine::GameObject>& fakeObject)
    : WordFaceView(fakeObject), m_Object(fakeObject) {
    word = BindWordText(fakeObject, WordPath);
    superHintTag = FindInChildren<engine::GameObject>(fakeObject, SuperHintPath);
    seedTag = FindInChildren<engine::GameObject>(fakeObject, SeedPath);
}

FakeWordItemView::~FakeWordItemView() {
    for (engine::tween::TweenPtr* tween : {&absorbAni, &m_ScaleAni})
        if (*tween && (*tween)->IsActive())
            (*tween)->Kill();
}

std::shared_ptr<FakeWordItemView> FakeWordItemView::Of(const Ref<engine::GameObject>& object) {
    return ViewOf<FakeWordItemComponent>(object);
}

// A null tile still marks the view as in use, but leaves position, face and tags as they were.
void FakeWordItemView::Init(const WordItemPtr& tile, bool setPos) {
    wordItem = tile;
    m_InUse = true;
    if (!tile)
        return;
    if (setPos)
        SetPos(tile->Position());
    const WordDataPtr& data = tile->wordData;
    ShowWordFace(data.get(), true);
    SetViewObjectActive(superHintTag, data && data->IsCollectItem);
    SetViewObjectActive(seedTag, data && data->IsSeedWord);
}

void FakeWordItemView::SetPos(engine::Vector2 position) {
    if (m_Object)
        m_Object->transform()->SetPosition({position.x, position.y, 0.0f});
}

void FakeWordItemView::SyncDragingWordPos(float x, float y) {
    if (!m_Object)
        return;
    const Ref<engine::Transform> own = m_Object->transform();
    const engine::Vector3 position = own->localPosition();
    // Covers a share of the remaining distance each frame: at 1/60 second k is about 0.22, so a
    // gap of 100 shrinks to about 78. The clamp keeps a frame longer than 1/13 second from
    // overshooting.
    const float k = std::clamp(engine::Time::DeltaTime() * 13.0f, 0.0f, 1.0f);
    own->SetLocalPosition({position.x + (x - position.x) * k, position.y + (y - position.y) * k, position.z});
}

void FakeWordItemView::Fly(engine::Vector2 position, float duration, std::function<void()> completeCallback,
                           std::function<void()> landed) {
    // Ends a running flight first, while _completeCallback still holds that flight's callback;
    // storing the new one earlier would run it at once.
    BreakInAbsorb();
    _completeCallback = std::move(completeCallback);
    if (!m_Object)
        return;
    const std::weak_ptr<FakeWordItemView> weak = weak_from_this();
    absorbAni = tween::Move(m_Object->transform(), {position.x, position.y, 0.0f}, duration)
                    ->SetEase(tween::Ease::OutCubic)
                    ->SetLink(Ref<engine::Object>(m_Object))
                    ->OnComplete([weak, landed = std::move(landed)] {
                        const auto self = weak.lock();
                        if (!self)
                            return;
                        // The callback is taken out and the tween dropped before the call, so a
                        // release from inside the callback finds no flight to break and cannot run
                        // it twice.
                        const std::function<void()> callback = std::move(self->_completeCallback);
                        self->_completeCallback = nullptr;
                        self->absorbAni.reset();
                        if (callback)
                            callback();
                        landed();
                    });
}

void FakeWordItemView::AbsorbToTarget(engine::Vector2 position, float duration, bool activeWordAfterRelease,
                                      std::function<void()> completeCallback) {
    const std::weak_ptr<FakeWordItemView> weak = weak_from_this();
    Fly(position, duration, std::move(completeCallback), [weak, activeWordAfterRelease] {
        if (const auto self = weak.lock())
            self->ReleaseSelf(activeWordAfterRelease);
    });
}

void FakeWordItemView::AbsorbToTargetWithItem(const WordItemPtr& targetItem, engine::Vector2 position, float duration,
                                              std::function<void()> completeCallback) {
    const std::weak_ptr<FakeWordItemView> weak = weak_from_this();
    const std::weak_ptr<WordItem> target = targetItem;
    Fly(position, duration, std::move(completeCallback), [weak, target] {
        if (const auto self = weak.lock())
            self->ReleaseSelf(false);
        // The tile appears after the ghost is released, and its interlock ends with the landing. A
        // broken flight does not get here, so the tile then keeps its state.
        if (const auto tile = target.lock()) {
            tile->SetActive(true);
            tile->IsInterlocked = false;
        }
    });
}

void FakeWordItemView::BreakInAbsorb() {
    if (!absorbAni || !absorbAni->IsActive())
        return;
    const std::function<void()> callback = std::move(_completeCallback);
    _completeCallback = nullptr;
    if (callback)
        callback();
    absorbAni->Kill(false);
    absorbAni.reset();
}

// Uses its own tween, so scaling and flying can run together; a new scale replaces one still
// running.
void FakeWordItemView::ScaleTo(float scale, float duration, std::function<void()> completeCallback) {
    if (m_ScaleAni && m_ScaleAni->IsActive())
        m_ScaleAni->Kill();
    if (!m_Object)
        return;
    m_ScaleAni = tween::Scale(m_Object->transform(), scale, duration)->SetLink(Ref<engine::Object>(m_Object));
    if (completeCallback)
        m_ScaleAni->OnComplete(std::move(completeCallback));
}

void FakeWordItemView::ReleaseSelf(bool activeWordAfterRelease) {
    if (!m_InUse)
        return;
    // Cleared before BreakInAbsorb, whose callback may call ReleaseSelf again; that nested call
    // then returns at once and the ghost enters the pool a single time.
    m_InUse = false;
    // A flight still running would land on a ghost already back in the pool.
    BreakInAbsorb();
    const WordItemPtr tile = wordItem.lock();
    // Holds the view alive until the end, even if the tile and others drop their references on the
    // way.
    const FakeWordItemPtr self = shared_from_this();
    if (tile && activeWordAfterRelease)
        tile->SetActive(true);
    if (const auto view = std::dynamic_pointer_cast<WordItemView>(tile))
        view->ReleaseFakeItem(self);
    wordItem.reset();
    GamePlayManager::ReleaseFakeWordItem(self);
}

void FakeWordItemComponent::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<FakeWordItemComponent>("FakeWordItem");
}
