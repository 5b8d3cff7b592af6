/*
 * Setters store a layout value and queue a rebuild only when it really changes.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value == m_IgnoreLayout)
        return;
    m_IgnoreLayout = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (value == m_LayoutPriority)
        return;
    m_LayoutPriority = value;
    SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (value == field)
        return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // An object without a RectTransform has no rectangle to queue, so the change is stored but no
    // rebuild follows.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

} // namespace engine
