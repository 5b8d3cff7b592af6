/*
 * Works out which minimum, preferred and flexible sizes apply to an object by asking its
 * components. The size getters pass a small accessor to GetLayoutProperty, which walks the
 * components, drops those that do not count and merges the rest by priority. An Image does not
 * implement ILayoutElement, so it is wrapped in a short-lived adapter that reports its sprite's
 * sizes through the same interface. Nothing is cached: a call walks the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// An image's sizes as a layout element.
class ImageLayout final : public ILayoutElement {
public:
    // Holds only a reference, so the adapter must not outlive the image.
    explicit ImageLayout(const Image& image) : m_Image(image) {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return m_Image.preferredWidth(); }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return m_Image.preferredHeight(); }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

private:
    const Image& m_Image;
};

// The ignoreLayout flag drops only that LayoutElement itself; an image on the same object still
// reports its sizes.
bool Counts(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (behaviour && !behaviour->isActiveAndEnabled())
        return false;
    const auto* element = dynamic_cast<const LayoutElement*>(&component);
    return !element || !element->ignoreLayout();
}

} // namespace

float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    const Ref<GameObject> object = rect ? rect->gameObject() : Ref<GameObject>();
    // A missing object gives 0, whatever defaultValue is.
    if (!object)
        return 0.0f;
    float value = defaultValue;
    int bestPriority = std::numeric_limits<int>::min();
    const auto consider = [&](const ILayoutElement& element) {
        const int priority = element.layoutPriority();
        if (priority < bestPriority)
            return;
        const float candidate = property(element);
        // This test comes before bestPriority is raised, so an element without a value does not
        // hide lower ones. With priority 0 reporting 50 and priority 1 reporting -1, the result is
        // 50; if the second reported 80, it would win, and a further 60 at priority 1 would leave
        // 80.
        if (candidate < 0.0f)
            return;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else {
            value = std::max(value, candidate);
        }
    };
    for (const Ref<Component>& component : object->GetAllComponents()) {
        if (!Counts(*component))
            continue;
        if (const auto* image = dynamic_cast<const Image*>(component.Get()))
            consider(ImageLayout(*image));
        else if (const auto* element = dynamic_cast<const ILayoutElement*>(component.Get()))
            consider(*element);
    }
    return value;
}

float LayoutUtility::GetMinWidth(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}

float LayoutUtility::GetPreferredWidth(const Ref<RectTransform>& rect) {
    // A minimum of 100 with a preferred width of 60 gives 100.
    return std::max(GetMinWidth(rect), GetLayoutProperty(
                                           rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const Ref<RectTransform>& rect) {
    return std::max(GetMinHeight(rect), GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const Ref<RectTransform>& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

} // namespace engine
