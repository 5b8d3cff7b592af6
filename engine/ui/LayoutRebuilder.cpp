/*
 * Queues rectangles whose layout changed and runs the layout passes over their subtrees.
 * MarkLayoutForRebuild fills one shared queue, which RebuildPending drains through
 * ForceRebuildLayoutImmediate. Each rebuild walks the tree twice per axis, first gathering sizes
 * with CalculateInput, then placing with Control.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/base/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct State {
    std::vector<Ref<RectTransform>> pending;
};

State& state() {
    static State& state = NeverDestroyed<State>();
    return state;
}

// A component that is not a Behaviour has no enabled state to ask for and counts as enabled.
bool Enabled(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class T> std::vector<T*> Active(const Transform& transform) {
    std::vector<T*> found;
    const Ref<GameObject> object = transform.gameObject();
    if (!object || !object->activeInHierarchy())
        return found;
    for (const Ref<Component>& component : object->GetAllComponents())
        if (auto* typed = dynamic_cast<T*>(component.Get()); typed && Enabled(*component))
            found.push_back(typed);
    return found;
}

void CalculateInput(const Transform& transform, bool horizontal) {
    // Children go first, so a parent can build on sizes its children have already computed.
    for (int i = 0; i < transform.childCount(); ++i)
        CalculateInput(*transform.GetChild(i), horizontal);
    for (ILayoutElement* element : Active<ILayoutElement>(transform)) {
        if (horizontal)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void Control(const Transform& transform, bool horizontal) {
    for (ILayoutController* controller : Active<ILayoutController>(transform)) {
        if (horizontal)
            controller->SetLayoutHorizontal();
        else
            controller->SetLayoutVertical();
    }
    for (int i = 0; i < transform.childCount(); ++i)
        Control(*transform.GetChild(i), horizontal);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot) {
    if (!layoutRoot)
        return;
    // The horizontal axis is finished before vertical input is computed, so a height may depend on
    // the final width, as with wrapped text.
    for (const bool horizontal : {true, false}) {
        CalculateInput(*layoutRoot, horizontal);
        Control(*layoutRoot, horizontal);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    auto& pending = state().pending;
    if (rect && std::find(pending.begin(), pending.end(), rect) == pending.end())
        pending.push_back(rect);
}

void LayoutRebuilder::RebuildPending() {
    std::vector<Ref<RectTransform>> pending;
    // Swapping empties the shared queue before any rebuild, so a rectangle marked by a running
    // rebuild waits for the next call and cannot invalidate this loop's iterators.
    pending.swap(state().pending);
    for (const Ref<RectTransform>& rect : pending)
        ForceRebuildLayoutImmediate(rect);
}

std::size_t LayoutRebuilder::pendingCount() {
    return state().pending.size();
}

void LayoutRebuilder::Reset() {
    state().pending.clear();
}

} // namespace engine
