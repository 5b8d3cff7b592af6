#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <string>

// Lets a text grow with its content up to maxWidth; beyond it the text's layout element pins the width at maxWidth
// and the text shrinks its font to fit (best fit between bestFitMin and bestFitMax). The decision runs when the
// component is created or enabled and whenever the text's layout or material is marked dirty with a new text or
// maxWidth. The text is measured with the layout element off, so a pinned text stays pinned while it is too wide.
class DynamicWidthWithMax : public engine::UIBehaviour {
public:
    DynamicWidthWithMax() = default;
    // The copy keeps the settings and targets; it watches its graphic once created.
    DynamicWidthWithMax(const DynamicWidthWithMax& other);

    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Text> uiText;
    engine::Ref<engine::RectTransform> textRect;
    float maxWidth = 400.0f;
    float extraPadding = 0.0f;
    bool enableBestFitWhenClamped = true;
    int bestFitMin = 12;
    int bestFitMax = 28;
    bool editorAutoUpdate = false;

    void ForceUpdate();
    void UpdateLayoutImmediate();
    void OnTextGraphicDirty();

    void EnsureTargets();
    void EnsureLayoutElement();
    void EnsureGraphic();
    void RegisterDirtyCallback();
    void UnregisterDirtyCallback();

    const engine::Ref<engine::LayoutElement>& GetLayoutElement() const { return layoutElement; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::LayoutElement> layoutElement;
    std::string lastText;
    float lastMaxWidth = -1.0f;
    engine::Ref<engine::Graphic> textGraphic;
    engine::Delegate<void()> dirtyCallback;
    // The graphic the watcher was added to.
    engine::Ref<engine::Graphic> m_Watched;
    // Set during a width decision, whose own changes to the text must not start another one.
    bool m_Updating = false;
};
