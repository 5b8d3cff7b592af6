/*
 * Keeps several scroll views at one normalised position. Registration gives each view a
 * value-change listener and a pointer listener; touching a view makes it the active source, and
 * its value changes are copied to the others. Releasing it hands over its velocity and clears the
 * source. Writing a position can raise further value changes, so m_isSyncing blocks re-entry while
 * the group copies. OnEnable schedules the registration, and OnDisable cancels it and removes the
 * listeners.
 */
#include "framework/ui/ScrollRectGroupSync.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <exception>

// ---- ScrollRectSyncListener ----

void ScrollRectSyncListener::Init(const engine::Ref<ScrollRectGroupSync>& groupValue,
                                  const engine::Ref<engine::ScrollRect>& ownerValue) {
    group = groupValue;
    owner = ownerValue;
}

void ScrollRectSyncListener::Clear() {
    group = nullptr;
    owner = nullptr;
    m_isUserDragging = false;
}

void ScrollRectSyncListener::Lead() {
    // The source is set before the event is raised, because the group ignores changes from a view
    // other than its active source.
    if (group)
        group->SetActiveSource(owner);
    if (owner)
        owner->onValueChanged().Invoke(owner->normalizedPosition());
}

void ScrollRectSyncListener::OnBeginDrag(engine::PointerEventData&) {
    m_isUserDragging = true;
    Lead();
}

void ScrollRectSyncListener::OnDrag(engine::PointerEventData&) {
    Lead();
}

void ScrollRectSyncListener::OnPointerDown(engine::PointerEventData&) {
    Lead();
}

void ScrollRectSyncListener::OnEndDrag(engine::PointerEventData&) {
    m_isUserDragging = false;
    if (group)
        group->ClearActiveSourceAndSyncVelocity(owner);
}

void ScrollRectSyncListener::OnPointerUp(engine::PointerEventData&) {
    // Both branches end in the same hand-over, so a press without a drag also aligns the other
    // views.
    if (m_isUserDragging)
        m_isUserDragging = false;
    else if (group)
        group->SetActiveSource(owner);
    if (group)
        group->ClearActiveSourceAndSyncVelocity(owner);
}

void ScrollRectSyncListener::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("group", group);
    visit("owner", owner);
}

// ---- ScrollRectExtensions ----

bool ScrollRectExtensions::IsDragging(const engine::Ref<engine::ScrollRect>& view) {
    if (!view)
        return false;
    // With a listener its drag flag alone decides: a view that merely coasts counts as not dragged
    // and can be moved by the group.
    if (const auto listener = view->GetComponent<ScrollRectSyncListener>())
        return listener->IsDraggingByUser();
    const engine::Vector2 velocity = view->velocity();
    // The comparison is strict: a velocity of (0, 0.02) counts as dragging, (0.01, 0) does not.
    return std::abs(velocity.y) > 0.01f || std::abs(velocity.x) > 0.01f;
}

// ---- ScrollRectGroupSync ----

void ScrollRectGroupSync::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<ScrollRectGroupSync>("ScrollRectGroupSync")
        .Property(
            "SyncVertical", [](const ScrollRectGroupSync& self) { return self.SyncVertical; },
            [](ScrollRectGroupSync& self, bool value) { self.SyncVertical = value; })
        .Property(
            "SyncHorizontal", [](const ScrollRectGroupSync& self) { return self.SyncHorizontal; },
            [](ScrollRectGroupSync& self, bool value) { self.SyncHorizontal = value; });
    engine::appfw::ComponentRegistry::Register<ScrollRectSyncListener>("ScrollRectSyncListener");
}

void ScrollRectGroupSync::RegisterAll() {
    // Clearing first keeps a repeated call from adding a second listener to the same view.
    UnregisterAll();
    const engine::Ref<ScrollRectGroupSync> self(this);
    for (const engine::Ref<engine::ScrollRect>& view : ScrollRects) {
        if (!view)
            continue;
        engine::UIEvent<engine::Vector2>::Listener listener([self, view](engine::Vector2 value) {
            if (self)
                self->OnScrollValueChanged(view, value);
        });
        view->onValueChanged().AddListener(listener);
        // Kept so that UnregisterAll can remove exactly this listener.
        listenerMap.emplace_back(view, std::move(listener));
        view->gameObject()->GetOrAddComponent<ScrollRectSyncListener>()->Init(self, view);
    }
}

void ScrollRectGroupSync::UnregisterAll() {
    // Goes by listenerMap, not ScrollRects, so a view taken out of the list since registration
    // still loses its value listener.
    for (const auto& [view, listener] : listenerMap) {
        if (view)
            view->onValueChanged().RemoveListener(listener);
    }
    listenerMap.clear();
    for (const engine::Ref<engine::ScrollRect>& view : ScrollRects) {
        if (!view)
            continue;
        if (const auto listener = view->GetComponent<ScrollRectSyncListener>())
            listener->Clear();
    }
}

engine::Task<void> ScrollRectGroupSync::RegisterAllNextFrameAsync(engine::CancellationToken token) {
    try {
        // An exception from the wait, such as a cancellation, ends the task quietly without
        // registering.
        co_await engine::NextFrame(token);
    } catch (const std::exception&) {
        co_return;
    }
    // The token is cancelled when the component is disabled or destroyed, so `this` is alive here.
    if (!token.IsCancellationRequested())
        RegisterAll();
}

void ScrollRectGroupSync::CopyPositions(const engine::Ref<engine::ScrollRect>& from,
                                        const engine::Ref<engine::ScrollRect>& to) const {
    if (SyncVertical)
        to->SetVerticalNormalizedPosition(from->verticalNormalizedPosition());
    if (SyncHorizontal)
        to->SetHorizontalNormalizedPosition(from->horizontalNormalizedPosition());
}

void ScrollRectGroupSync::OnScrollValueChanged(const engine::Ref<engine::ScrollRect>& source, engine::Vector2) {
    // Ignores changes caused by the group's own copying, changes from a view that is not the
    // active source, and a null source. With no active source, a change from any registered view
    // is copied, for example one made by code.
    if (m_isSyncing || (activeSource && activeSource != source) || !source)
        return;
    m_isSyncing = true;
    try {
        for (const engine::Ref<engine::ScrollRect>& view : ScrollRects) {
            if (view && view != source && !ScrollRectExtensions::IsDragging(view))
                CopyPositions(source, view);
        }
    } catch (...) {
        // Without this reset, an exception would leave the group ignoring every later change.
        m_isSyncing = false;
        throw;
    }
    m_isSyncing = false;
}

void ScrollRectGroupSync::ClearActiveSourceAndSyncVelocity(const engine::Ref<engine::ScrollRect>& view) {
    // With no view there is no position or velocity to pass on, so just the source is released.
    if (!view) {
        activeSource = nullptr;
        return;
    }
    m_isSyncing = true;
    try {
        for (const engine::Ref<engine::ScrollRect>& other : ScrollRects) {
            if (!other || other == view)
                continue;
            const auto listener = other->GetComponent<ScrollRectSyncListener>();
            // A view the user is still dragging keeps its own position and speed.
            if (listener && listener->IsDraggingByUser())
                continue;
            other->SetVelocity(view->velocity());
            CopyPositions(view, other);
        }
    } catch (...) {
        activeSource = nullptr;
        m_isSyncing = false;
        throw;
    }
    activeSource = nullptr;
    m_isSyncing = false;
}

void ScrollRectGroupSync::CancelRegistration() {
    if (registerCts) {
        registerCts->Cancel();
        registerCts.reset();
    }
}

void ScrollRectGroupSync::OnEnable() {
    // Cancelling the earlier token first leaves at most one registration pending.
    CancelRegistration();
    registerCts = std::make_unique<engine::CancellationTokenSource>();
    RegisterAllNextFrameAsync(registerCts->Token()).Forget();
}

void ScrollRectGroupSync::OnDisable() {
    CancelRegistration();
    UnregisterAll();
}

void ScrollRectGroupSync::OnDestroy() {
    CancelRegistration();
}

void ScrollRectGroupSync::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("ScrollRects", ScrollRects);
    visit("activeSource", activeSource);
}
