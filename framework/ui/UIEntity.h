#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Entity.h"
#include "framework/ui/EffectEntityData.h"

#include <any>
#include <memory>
#include <vector>

// An entity shown inside a form (AttachEntityUI), shown with UIEntityData. On show it moves under the form's
// rectangle, joins the form's AttachEntity list, goes on the "UI" layer and draws above the form: the sorting order
// of the nearest canvas above it is added to its particle renderers and canvases. Despawn takes it out again.
//
// The added order is held in changeOrder and never counted twice: a showing that finds an order still added (shown
// again without Despawn) replaces it with the new canvas's, so one Despawn removes exactly what is added.
class UIEntity : public Entity {
public:
    // The layer UI objects are drawn and hit on.
    static constexpr int UILayer = 5;

    UIEntity() = default;
    UIEntity(const UIEntity& other) : Entity(other) {}

    // Makes the class available to the entity manager as "UIEntity".
    static void RegisterComponentType();

    // Collects the active particle renderers and canvases below it (itself included) and its rectangle.
    void OnInit(std::any userData) override;
    // A form that is gone or not active in the hierarchy hides the entity at once.
    void OnShow(std::any userData) override;
    // Leaves the form's list and forgets the form.
    void OnHide(bool isShutdown, std::any userData) override;
    // Moves back under the entity group's holder (keeping the world position), leaves the form's list, hides and
    // takes the added order off again.
    virtual void Despawn();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    std::shared_ptr<UIEntityData> UIData;
    // The canvas order added to the renderers and canvases of the lists.
    int changeOrder = 0;
    std::vector<engine::Ref<engine::ParticleSystemRenderer>> ParticleRenderers;
    std::vector<engine::Ref<engine::Canvas>> Canvas;
    engine::Ref<engine::RectTransform> rectTransform;

private:
    // Adds delta to the sorting order of every particle renderer and canvas of the lists.
    void AddOrder(int delta);
    void LeaveForm();
};
