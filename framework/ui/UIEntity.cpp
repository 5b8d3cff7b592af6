/*
 * Carries an entity through its stay inside a form. Init collects the renderers and canvases once,
 * and each show or despawn then shifts their sorting order by a difference. The form is reached
 * only through UIData's Parent, so that link has to last until the entity has left the form's
 * list.
 */
#include "framework/ui/UIEntity.h"

#include "engine/appfw/Entity.h"
#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/EntityGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/AttachEntityUI.h"

#include <algorithm>

void UIEntity::RegisterComponentType() {
    engine::appfw::EntityComponent::RegisterEntityLogicType<UIEntity>("UIEntity");
}

void UIEntity::OnInit(std::any userData) {
    Entity::OnInit(userData);
    ParticleRenderers = GetComponentsInChildren<engine::ParticleSystemRenderer>(false);
    Canvas = GetComponentsInChildren<engine::Canvas>(false);
    rectTransform = GetComponent<engine::RectTransform>();
}

void UIEntity::OnShow(std::any userData) {
    Entity::OnShow(userData);
    // Data of another type casts to null here and is then handled like a missing form: the entity
    // is hidden.
    UIData = std::dynamic_pointer_cast<UIEntityData>(m_EntityData);
    const engine::Ref<AttachEntityUI> form = UIData ? UIData->Parent : engine::Ref<AttachEntityUI>();
    const engine::Ref<engine::RectTransform> formRect = form ? form->rectTransform() : nullptr;
    if (!formRect || !formRect->gameObject()->activeInHierarchy()) {
        // The entity may still carry an order from an earlier showing, so it is taken off before
        // hiding.
        AddOrder(-changeOrder);
        changeOrder = 0;
        EntityExtensionBase::HideEntity(VexaGameEntryBase::Entity(), engine::Ref<::Entity>(this));
        return;
    }
    transform()->SetParent(formRect, true);
    const engine::Ref<engine::Canvas> canvas = formRect->GetComponentInParent<engine::Canvas>();
    const int canvasOrder = canvas ? canvas->sortingOrder() : 0;
    // An order still added from an earlier showing is replaced, not added to.
    AddOrder(canvasOrder - changeOrder);
    // With 30 still added and a new canvas at 50, the lists have just gained 20, and 50 is what a
    // later removal has to take off.
    changeOrder = canvasOrder;
    std::vector<engine::Ref<UIEntity>>& shown = form->AttachEntity();
    const engine::Ref<UIEntity> self(this);
    // An entity shown again without having been hidden may still be listed, and a second entry
    // would make the form handle it twice.
    if (std::find(shown.begin(), shown.end(), self) == shown.end())
        shown.push_back(self);
    // Inactive children are included, so a node switched on later is already on the right layer.
    for (const engine::Ref<engine::Transform>& node : GetComponentsInChildren<engine::Transform>(true))
        node->gameObject()->SetLayer(UILayer);
}

void UIEntity::OnHide(bool isShutdown, std::any userData) {
    Entity::OnHide(isShutdown, userData);
    // This must come before Parent is cleared, since the list is found through it.
    LeaveForm();
    if (UIData)
        UIData->Parent = nullptr;
}

void UIEntity::Despawn() {
    const engine::Ref<engine::appfw::Entity> entity = EntityLogic::Entity();
    if (const auto group = entity ? entity->EntityGroup() : nullptr)
        transform()->SetParent(group->Holder(), true);
    // Leaving comes before the hide, because OnHide clears Parent. A second LeaveForm from there
    // finds no form or no entry and changes nothing.
    LeaveForm();
    EntityExtensionBase::HideEntity(VexaGameEntryBase::Entity(), engine::Ref<::Entity>(this));
    AddOrder(-changeOrder);
    changeOrder = 0;
}

void UIEntity::VisitReferences(engine::ReferenceVisitor& visit) {
    Entity::VisitReferences(visit);
    visit("ParticleRenderers", ParticleRenderers);
    visit("Canvas", Canvas);
    visit("rectTransform", rectTransform);
}

void UIEntity::AddOrder(int delta) {
    if (delta == 0)
        return;
    for (const engine::Ref<engine::ParticleSystemRenderer>& renderer : ParticleRenderers)
        if (renderer)
            renderer->SetSortingOrder(renderer->sortingOrder() + delta);
    // Destroyed objects stay in the lists as empty references, hence the check in both loops.
    for (const engine::Ref<engine::Canvas>& canvas : Canvas)
        if (canvas)
            canvas->SetSortingOrder(canvas->ownSortingOrder() + delta);
}

// A hidden entity must not stay in the list: the form would despawn the instance again once the manager has
// shown it elsewhere.
void UIEntity::LeaveForm() {
    const engine::Ref<AttachEntityUI> form = UIData ? UIData->Parent : engine::Ref<AttachEntityUI>();
    if (!form)
        return;
    std::vector<engine::Ref<UIEntity>>& shown = form->AttachEntity();
    std::erase(shown, engine::Ref<UIEntity>(this));
}
