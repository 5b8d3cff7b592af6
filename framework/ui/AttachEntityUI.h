#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UGuiForm.h"

#include <any>
#include <vector>

class UIEntity;

// A form that shows entities inside it (UIEntity): they join AttachEntity when shown and leave it when despawned.
class AttachEntityUI : public UGuiForm {
public:
    AttachEntityUI() = default;
    AttachEntityUI(const AttachEntityUI& other) = default;

    // Makes the form available to templates as "AttachEntityUI".
    static void RegisterComponentType();

    // The entities shown inside the form, in the order they were shown.
    virtual std::vector<engine::Ref<UIEntity>>& AttachEntity() { return m_AttachEntity; }
    virtual void SetAttachEntity(std::vector<engine::Ref<UIEntity>> entities) { m_AttachEntity = std::move(entities); }
    // The form's rectangle, which the entities are moved under.
    virtual engine::Ref<engine::RectTransform> rectTransform() const { return m_RectTransform; }
    virtual void SetRectTransform(engine::Ref<engine::RectTransform> rect) { m_RectTransform = std::move(rect); }

    void OnInit(std::any userData) override;
    // Despawns every entity of the list, from the last shown to the first, and empties it.
    virtual void ClearAttachEntity();
    // Despawns the entities and closes the form at once.
    virtual void Exit();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

private:
    std::vector<engine::Ref<UIEntity>> m_AttachEntity;
    engine::Ref<engine::RectTransform> m_RectTransform;
};
