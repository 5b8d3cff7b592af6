/*
 * Decides whether a text keeps its natural width or is pinned at a maximum. Awake and OnEnable
 * resolve the targets, subscribe one callback to the text graphic's layout and material changes,
 * and run a first decision. Later changes come through OnTextGraphicDirty, which compares the text
 * and maximum with those of the last decision before running another. UpdateLayoutImmediate does
 * the measuring and raises m_Updating meanwhile, because its own changes can mark the graphic
 * dirty again.
 */
#include "framework/ui/DynamicWidthWithMax.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Equal within the relative precision of a float, or within a few of the smallest floats near zero.
bool Approximately(float a, float b) {
    // The comparison is strict, so the tiny second bound is what makes 0 equal 0. Around 400 the
    // tolerance is 0.0004: 400 and 400.001 count as different.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

} // namespace

// The callback, the watched graphic and the updating flag are left at their defaults: a copied
// callback would still be bound to the source object.
DynamicWidthWithMax::DynamicWidthWithMax(const DynamicWidthWithMax& other)
    : engine::UIBehaviour(other), container(other.container), uiText(other.uiText), textRect(other.textRect),
      maxWidth(other.maxWidth), extraPadding(other.extraPadding),
      enableBestFitWhenClamped(other.enableBestFitWhenClamped), bestFitMin(other.bestFitMin),
      bestFitMax(other.bestFitMax), editorAutoUpdate(other.editorAutoUpdate), layoutElement(other.layoutElement),
      lastText(other.lastText), lastMaxWidth(other.lastMaxWidth), textGraphic(other.textGraphic) {}

void DynamicWidthWithMax::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("container", container);
    visit("uiText", uiText);
    visit("textRect", textRect);
    visit("layoutElement", layoutElement);
    visit("textGraphic", textGraphic);
}

void DynamicWidthWithMax::Awake() {
    if (!container)
        container = GetComponent<engine::RectTransform>();
    // Targets come first, because registration needs textGraphic, which is looked up on textRect.
    EnsureTargets();
    RegisterDirtyCallback();
    UpdateLayoutImmediate();
}

void DynamicWidthWithMax::OnEnable() {
    EnsureGraphic();
    RegisterDirtyCallback();
    UpdateLayoutImmediate();
}

void DynamicWidthWithMax::OnDisable() {
    UnregisterDirtyCallback();
}

void DynamicWidthWithMax::OnDestroy() {
    UnregisterDirtyCallback();
}

void DynamicWidthWithMax::ForceUpdate() {
    EnsureTargets();
    UpdateLayoutImmediate();
}

void DynamicWidthWithMax::EnsureTargets() {
    // An assigned textRect wins over the one of uiText. A textRect set alone leaves uiText null:
    // the width is still limited, but no font is resized.
    if (!textRect && uiText) {
        textRect = uiText->rectTransform();
    } else if (!textRect && !uiText) {
        uiText = GetComponentInChildren<engine::Text>(true);
        if (uiText)
            textRect = uiText->rectTransform();
    }
    EnsureLayoutElement();
    EnsureGraphic();
}

void DynamicWidthWithMax::EnsureLayoutElement() {
    if (!textRect)
        return;
    layoutElement = textRect->GetComponent<engine::LayoutElement>();
    if (!layoutElement)
        if (const engine::Ref<engine::GameObject> object = textRect->gameObject())
            layoutElement = object->AddComponent<engine::LayoutElement>();
}

void DynamicWidthWithMax::EnsureGraphic() {
    textGraphic = textRect ? textRect->GetComponent<engine::Graphic>() : engine::Ref<engine::Graphic>();
}

void DynamicWidthWithMax::RegisterDirtyCallback() {
    if (!textGraphic)
        return;
    // The delegate is made once and kept, so that removal passes the same one that was added.
    if (!dirtyCallback)
        dirtyCallback = engine::Delegate<void()>(this, &DynamicWidthWithMax::OnTextGraphicDirty);
    // Awake and OnEnable both register; removing first keeps a single subscription and also drops
    // a graphic watched before the target changed.
    UnregisterDirtyCallback();
    textGraphic->RegisterDirtyLayoutCallback(dirtyCallback);
    textGraphic->RegisterDirtyMaterialCallback(dirtyCallback);
    m_Watched = textGraphic;
}

void DynamicWidthWithMax::UnregisterDirtyCallback() {
    // Removal goes through m_Watched, not textGraphic, which may have been looked up anew since
    // the registration.
    if (m_Watched && dirtyCallback) {
        m_Watched->UnregisterDirtyLayoutCallback(dirtyCallback);
        m_Watched->UnregisterDirtyMaterialCallback(dirtyCallback);
    }
    m_Watched = nullptr;
}

void DynamicWidthWithMax::OnTextGraphicDirty() {
    if (m_Updating || !container || !textRect)
        return;
    const std::string current = uiText ? uiText->text() : std::string();
    // Only a new text or maxWidth counts here. After changing extraPadding or the best-fit
    // settings alone, call ForceUpdate.
    if (current == lastText && Approximately(lastMaxWidth, maxWidth))
        return;
    UpdateLayoutImmediate();
}

void DynamicWidthWithMax::UpdateLayoutImmediate() {
    if (!container || !textRect || m_Updating)
        return;
    m_Updating = true;
    // Measured unpinned: a pinned element would report maxWidth itself, and the text would be let go again.
    if (layoutElement)
        layoutElement->SetEnabled(false);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    const float width = engine::LayoutUtility::GetPreferredWidth(textRect);
    // With maxWidth 400 and extraPadding 20, a text of 390 gives 410 and is pinned, while 380
    // gives exactly 400 and stays free. The padding only moves the threshold; the pinned width is
    // the full 400.
    if (width + extraPadding > maxWidth) {
        if (layoutElement) {
            layoutElement->SetEnabled(true);
            layoutElement->SetPreferredWidth(maxWidth);
        }
        if (uiText) {
            uiText->SetResizeTextForBestFit(enableBestFitWhenClamped);
            if (enableBestFitWhenClamped) {
                uiText->SetResizeTextMinSize(bestFitMin);
                uiText->SetResizeTextMaxSize(bestFitMax);
            }
        }
    } else {
        if (layoutElement) {
            // Overwrites the maxWidth an earlier pinning may have left in the element.
            layoutElement->SetPreferredWidth(-1.0f);
            layoutElement->SetEnabled(false);
        }
        if (uiText)
            uiText->SetResizeTextForBestFit(false);
    }
    // The first rebuild served the measurement; this one applies the decision, still under the
    // flag so that its notifications are ignored.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    lastText = uiText ? uiText->text() : std::string();
    lastMaxWidth = maxWidth;
    m_Updating = false;
}
