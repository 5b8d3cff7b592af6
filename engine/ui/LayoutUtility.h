#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutElement.h"

#include <functional>

namespace engine {

// Reads the sizes the layout elements of a rectangle's object report. The elements are the enabled components
// that implement ILayoutElement (a LayoutElement only when it does not ignore layout) and the object's image, which
// reports its sprite's size like an element of priority 0.
class LayoutUtility {
public:
    static float GetMinWidth(const Ref<RectTransform>& rect);
    // At least the minimum width.
    static float GetPreferredWidth(const Ref<RectTransform>& rect);
    static float GetFlexibleWidth(const Ref<RectTransform>& rect);
    static float GetMinHeight(const Ref<RectTransform>& rect);
    // At least the minimum height.
    static float GetPreferredHeight(const Ref<RectTransform>& rect);
    static float GetFlexibleHeight(const Ref<RectTransform>& rect);

    // The value of the highest-priority elements that have one (0 or more); the largest among elements of the same
    // priority; defaultValue when no element has one.
    static float GetLayoutProperty(const Ref<RectTransform>& rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue);
};

} // namespace engine
