/*
 * Checks a close request step by step, from manager to form to open state, and passes it to the
 * manager only when all three hold. A refusal returns a default Closed, whose Done is false.
 */
#include "framework/ui/FormOperations.h"

#include "framework/ui/ThirdGroupGate.h"
#include "framework/ui/VexaUGuiFormBase.h"

bool FormOperations::CheckManager(const UIComponentPtr& manager, const std::string& operation) {
    if (manager)
        return true;
    VexaDebug::Error(operation + ": the UI form manager is not bound.");
    return false;
}

FormOperations::Closed FormOperations::CloseOpenForm(const UIComponentPtr& manager,
                                                     const engine::Ref<VexaUGuiFormBase>& form,
                                                     const std::string& operation) {
    if (!CheckManager(manager, operation))
        return {};
    if (!form) {
        VexaDebug::Error(operation + ": the form is invalid.");
        return {};
    }
    if (!manager->IsValidUIForm(form->UIForm())) {
        VexaDebug::Error(operation + ": form '" + form->Name() + "' is not open.");
        return {};
    }
    // The group and name are read while the form is still open; ThirdGroupAsset stays empty for a
    // form outside that group.
    Closed closed{true, std::nullopt};
    if (IsInThirdGroup(form->UIForm()))
        closed.ThirdGroupAsset = CutCloneSuffix(form->Name());
    manager->CloseUIForm(form->UIForm());
    return closed;
}
