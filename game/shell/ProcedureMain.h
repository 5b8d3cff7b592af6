#pragma once

#include "game/shell/ProcedureBase.h"

#include <memory>
#include <vector>

// The last procedure: opens the loading form, waits until its scripted progress ends, then opens the top bar and
// the first screen: the home (or the pet home) for a returning player, the level with its guide on first play.
class ProcedureMain : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return false; }
    void OnEnter(engine::appfw::Fsm& fsm) override;
    void OnDestroy(engine::appfw::Fsm& fsm) override;

    void MarkIsFakeLoadFinished() { m_isFakeLoadFinished = true; }
    void GotoMenu() { m_GotoMenu = true; }
    bool IsFakeLoadFinished() const { return m_isFakeLoadFinished; }

    // The form ids the entry asked for, in order.
    const std::vector<int>& RequestedForms() const { return m_RequestedForms; }
    // The entry sequence has opened the first screen.
    bool IsEntered() const { return m_Entered; }
    // The first screen is what the player sees: entered, the start-up loading layer and the loading form gone, no
    // form still loading, and every open form's opening settled (UGuiForm::IsOpeningSettled).
    bool IsFirstScreenReady() const;

private:
    void OpenForm(int formId, std::any userData = {});
    void EnterFirstScreen();

    bool m_isFakeLoadFinished = false;
    bool m_GotoMenu = false;
    bool m_Entered = false;
    std::vector<int> m_RequestedForms;
    // The entry sequence resumes only while this lives.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
