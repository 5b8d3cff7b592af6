/*
 * Keeps the list of UI entities attached to a form and despawns them before the form closes.
 * OnInit starts with an empty list, and Exit clears it ahead of Close.
 */
#include "framework/ui/AttachEntityUI.h"

#include "framework/ui/UIEntity.h"

void AttachEntityUI::RegisterComponentType() {
    RegisterFormType<AttachEntityUI>("AttachEntityUI");
}

void AttachEntityUI::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    SetRectTransform(GetComponent<engine::RectTransform>());
    AttachEntity().clear();
}

void AttachEntityUI::ClearAttachEntity() {
    // Each Despawn takes its entity out of the list, so the pass runs over a copy.
    const std::vector<engine::Ref<UIEntity>> shown = AttachEntity();
    // Goes from the last entry to the first and skips empty references.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (*it)
            (*it)->Despawn();
    // Drops whatever the loop left behind, such as the empty references it skipped.
    AttachEntity().clear();
}

void AttachEntityUI::Exit() {
    ClearAttachEntity();
    Close(true);
}

void AttachEntityUI::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("m_AttachEntity", m_AttachEntity);
    visit("m_RectTransform", m_RectTransform);
}
