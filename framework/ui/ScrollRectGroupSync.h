#pragma once

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

#include <memory>
#include <utility>
#include <vector>

class ScrollRectGroupSync;

// Tells its group which scroll view the user handles and whether a drag is under way; the group adds one to
// each of its views.
class ScrollRectSyncListener : public engine::Behaviour,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    ScrollRectSyncListener() = default;
    ScrollRectSyncListener(const ScrollRectSyncListener& other) = default;

    void Init(const engine::Ref<ScrollRectGroupSync>& group, const engine::Ref<engine::ScrollRect>& owner);
    void Clear();
    bool IsDraggingByUser() const { return m_isUserDragging; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<ScrollRectGroupSync> group;
    engine::Ref<engine::ScrollRect> owner;

private:
    // Makes the owner the group's source and raises its value change at once, so the group copies its position.
    void Lead();

    bool m_isUserDragging = false;
};

class ScrollRectExtensions {
public:
    // With a sync listener on the view: whether the user drags it; without: whether it moves faster than 0.01
    // on either axis.
    static bool IsDragging(const engine::Ref<engine::ScrollRect>& view);
};

// Keeps a group of scroll views at one normalised scroll position: the view the user touches leads, the others
// follow while it moves and take over its velocity when the finger lifts. Registration happens on the frame
// after the component is enabled.
class ScrollRectGroupSync : public engine::Behaviour {
public:
    ScrollRectGroupSync() = default;
    ScrollRectGroupSync(const ScrollRectGroupSync& other)
        : engine::Behaviour(other), ScrollRects(other.ScrollRects), SyncVertical(other.SyncVertical),
          SyncHorizontal(other.SyncHorizontal) {}

    static void RegisterComponentType();

    void RegisterAll();
    void UnregisterAll();
    engine::Task<void> RegisterAllNextFrameAsync(engine::CancellationToken token);
    void OnScrollValueChanged(const engine::Ref<engine::ScrollRect>& source, engine::Vector2 value);
    void SetActiveSource(const engine::Ref<engine::ScrollRect>& view) { activeSource = view; }
    void ClearActiveSourceAndSyncVelocity(const engine::Ref<engine::ScrollRect>& view);

    const engine::Ref<engine::ScrollRect>& ActiveSource() const { return activeSource; }
    std::size_t ListenerCount() const { return listenerMap.size(); }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    std::vector<engine::Ref<engine::ScrollRect>> ScrollRects;
    bool SyncVertical = true;
    bool SyncHorizontal = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CopyPositions(const engine::Ref<engine::ScrollRect>& from, const engine::Ref<engine::ScrollRect>& to) const;
    void CancelRegistration();

    bool m_isSyncing = false;
    engine::Ref<engine::ScrollRect> activeSource;
    std::vector<std::pair<engine::Ref<engine::ScrollRect>, engine::UIEvent<engine::Vector2>::Listener>> listenerMap;
    std::unique_ptr<engine::CancellationTokenSource> registerCts;
};
