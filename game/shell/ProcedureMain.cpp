/*
 * Opens the first screen once the loading form has run its course. Entering opens that form and
 * starts a task that waits for IsFakeLoadFinished and then calls EnterFirstScreen, which picks the
 * forms by the stored guide setting and the pets. The task is tied to the procedure by m_Alive,
 * which OnDestroy resets.
 */
#include "game/shell/ProcedureMain.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/pets/PetHomeData.h"
#include "game/pets/PetManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SaveNotices.h"
#include "game/shell/VexaLoadingLayer.h"
#include "game/tasks/SevenDaysTaskManager.h"

#include <algorithm>

namespace {

constexpr const char* GuideSetting = "Guide";

// The parameters are taken by value because a coroutine keeps copies in its frame, where
// references could dangle across the wait.
engine::Task<void> EnterGame(ProcedureMain* procedure, std::weak_ptr<bool> alive, std::function<void()> enter) {
    auto loaded = [procedure, alive] { return alive.expired() || procedure->IsFakeLoadFinished(); };
    co_await engine::WaitUntil(loaded);
    // An expired token ends the wait too, so it is tested again before the procedure is touched.
    if (!alive.expired())
        enter();
}

} // namespace

void ProcedureMain::OnEnter(engine::appfw::Fsm& fsm) {
    ProcedureBase::OnEnter(fsm);
    m_GotoMenu = false;
    OpenForm(static_cast<int>(UIFormId::LoadingForm));
    EnterGame(this, m_Alive, [this] { EnterFirstScreen(); }).Forget();
}

void ProcedureMain::OnDestroy(engine::appfw::Fsm& fsm) {
    m_Alive.reset();
    ProcedureBase::OnDestroy(fsm);
}

bool ProcedureMain::IsFirstScreenReady() const {
    if (!m_Entered)
        return false;
    if (const auto& layer = GameEntry::LoadingLayer(); layer && layer->View() && layer->View()->activeInHierarchy())
        return false;
    const auto& ui = GameEntry::UI();
    if (!ui || !ui->GetAllLoadingUIFormSerialIds().empty() || UIExtension::GetUIForm(ui, UIFormId::LoadingForm))
        return false;
    const std::vector<engine::Ref<engine::appfw::UIForm>> forms = ui->GetAllLoadedUIForms();
    return !forms.empty() &&
           std::all_of(forms.begin(), forms.end(), [](const engine::Ref<engine::appfw::UIForm>& form) {
               // A form without UGuiForm logic has no opening to wait for and does not hold the
               // screen back.
               const auto logic = form ? form->Logic().As<UGuiForm>() : engine::Ref<UGuiForm>();
               return !logic || logic->IsOpeningSettled();
           });
}

void ProcedureMain::OpenForm(int formId, std::any userData) {
    m_RequestedForms.push_back(formId);
    UIExtension::OpenUIForm(GameEntry::UI(), formId, std::move(userData));
}

void ProcedureMain::EnterFirstScreen() {
    OpenForm(static_cast<int>(UIFormId::ReceiveAwardForm));
    const auto& setting = GameEntry::Setting();
    // The setting counts as false until stored, so a new player gets the guide.
    if (setting && setting->GetBool(GuideSetting, false)) {
        const auto& pets = PetManager::Instance();
        if (!pets->CheckIsUnlock(0) || pets->CheckIsFirstUnlock()) {
            OpenForm(static_cast<int>(UIFormId::HomeForm), true);
        } else {
            PetHomeData data;
            data.ShowMaskAni = true;
            OpenForm(static_cast<int>(UIFormId::PetHomeForm), data);
        }
        SevenDaysTaskManager::Instance()->TryLogin();
    } else {
        OpenForm(static_cast<int>(UIFormId::GamePlayForm));
        OpenForm(static_cast<int>(UIFormId::GuideForm), true);
    }
    // Set after the forms are requested, so IsFirstScreenReady can not report true between two of
    // them.
    m_Entered = true;
    save_notices::FirstScreenOpened();
}
