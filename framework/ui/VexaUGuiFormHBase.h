#pragma once

#include "framework/ui/UGuiForm.h"
#include "framework/ui/VexaUGuiFormBase.h"

#include <any>
#include <string>

// Form shell for a form whose logic lives in the hot-fix runtime. The build has no hot-fix runtime, so nothing
// makes one; the hooks are the base's.
class VexaUGuiFormHBase : public VexaUGuiFormBase {
public:
    // Only while no name is set: keeps the name, runs its own OnInit and OnOpen, becomes the logic of its form and
    // asks the UI form manager to refocus that form.
    void OnHotfixInit(const std::string& name, std::any userData);
    // Always empty.
    std::any GetHotfixInstance() const { return {}; }

    std::string m_HotfixUGuiFormName;

protected:
    VexaUGuiFormHBase() = default;
    VexaUGuiFormHBase(const VexaUGuiFormHBase& other) = default;
};

// The game's hot-fix form shell; its hot-fix init does nothing.
class HVexaUGuiForm : public UGuiForm {
public:
    HVexaUGuiForm() = default;
    HVexaUGuiForm(const HVexaUGuiForm& other) = default;

    void OnHotfixInit(const std::string& name, std::any userData);
    std::any GetHotfixInstance() const { return {}; }

    std::string m_HotfixUGuiFormName;
};
