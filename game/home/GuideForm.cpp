/*
 * Runs a short sequence of pages in which the animator supplies only the state and its time, and
 * ApplyPageState turns these into alpha, position and input for the first two pages. OnInit finds
 * the parts and records where those pages rest; OnOpen puts everything back to the first page, so
 * the form can be opened again. OnUpdate then repeats ApplyPageState, and the button handlers move
 * the sequence on. The mask runs beside this on its own tween, which OnOpen starts and OnClose
 * stops.
 */
#include "game/home/GuideForm.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"

#include <algorithm>
#include <string>

namespace {

// Adds a group where the page has none, so ApplyPageState can fade and block any page that exists.
engine::Ref<engine::CanvasGroup> GroupOf(const engine::Ref<engine::GameObject>& page) {
    if (!page)
        return {};
    auto group = page->GetComponent<engine::CanvasGroup>();
    return group ? group : page->AddComponent<engine::CanvasGroup>();
}

float AnchoredX(const engine::Ref<engine::GameObject>& page) {
    const auto rect = page ? page->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    return rect ? rect->anchoredPosition().x : 0.0f;
}

// Changes x only; the page keeps the height it was laid out at.
void PlaceAt(const engine::Ref<engine::GameObject>& page, float x) {
    const auto rect = page ? page->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    if (rect)
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

} // namespace

void GuideForm::RegisterComponentType() {
    RegisterFormType<GuideForm>("GuideForm");
}

void GuideForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    using Listener = engine::UIEvent<>::Listener;
    const auto page = [this](const char* path) {
        const engine::Ref<engine::Transform> found = transform()->Find(path);
        if (!found)
            VexaDebug::Error(std::string("GuideForm: no page at '") + path + "'.");
        return found ? found->gameObject() : engine::Ref<engine::GameObject>();
    };
    guide1 = page(Page1Path);
    guide2 = page(Page2Path);
    guide4 = page(Page4Path);
    AddButtonListener(std::string(Page1Path) + "/" + NextBtnName, Listener(this, &GuideForm::OnClickNext1));
    AddButtonListener(std::string(Page2Path) + "/" + NextBtnName, Listener(this, &GuideForm::OnClickNext2));
    AddButtonListener(std::string(Page4Path) + "/" + NextBtnName, Listener(this, &GuideForm::OnClickNext4));
    mGuideAnimator = GetComponent<engine::Animator>();
    if (const engine::Ref<engine::Transform> found = transform()->Find(MaskPath))
        mask = found->GetComponent<engine::Image>();
    if (!mGuideAnimator || !mask)
        VexaDebug::Error(std::string("GuideForm: no animator on the form or no mask image at '") + MaskPath + "'.");
    m_Page1Group = GroupOf(guide1);
    m_Page2Group = GroupOf(guide2);
    // The rest positions are read once, before any slide. ApplyPageState places pages relative to
    // them, so reading them again in mid-slide would make the offsets add up.
    m_Page1X = AnchoredX(guide1);
    m_Page2X = AnchoredX(guide2);
}

void GuideForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    // The type is tested first because any_cast throws on a mismatch; empty or other data counts
    // as not coming from loading.
    const bool fromLoading = userData.type() == typeid(bool) && std::any_cast<bool>(userData);
    engine::tween::KillAndClear(m_MaskFade);
    if (guide1)
        guide1->SetActive(true);
    if (guide2)
        guide2->SetActive(false);
    if (guide4)
        guide4->SetActive(false);
    if (mGuideAnimator)
        mGuideAnimator->Play(FirstPageState);
    ApplyPageState();
    if (mask) {
        if (fromLoading) {
            // The loading form may already be gone, so it is looked up before it is closed.
            if (UIExtension::HasUIForm(VexaGameEntryBase::UI(), UIFormId::LoadingForm))
                UIExtension::CloseUIForm(VexaGameEntryBase::UI(), UIFormId::LoadingForm);
            mask->gameObject()->SetActive(true);
            // An earlier fade ends with the mask inactive and at alpha 0. Both are reset here, or
            // a later opening would fade from 0 to 0 and show nothing.
            engine::Color color = mask->color();
            color.a = 1.0f;
            mask->SetColor(color);
            const engine::Ref<engine::Image> faded = mask;
            // Switching the mask off on completion is also what makes IsOpeningSettled return
            // true. The callback holds the image rather than the form, and tests it before use.
            m_MaskFade = engine::tween::Fade(mask, 0.0f, MaskFadeSeconds)->OnComplete([faded] {
                if (faded)
                    faded->gameObject()->SetActive(false);
            });
        } else {
            mask->gameObject()->SetActive(false);
        }
    }
    // Flushed at once: a first start cut short after the guide showed does not show it again.
    if (const auto& setting = VexaGameEntryBase::Setting()) {
        setting->SetBool(GuideSetting, true);
        setting->Save();
    }
}

void GuideForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    ApplyPageState();
}

void GuideForm::OnClose(bool isShutdown, std::any userData) {
    // Stopped before the base class closes, so the fade does not run on over a closed form.
    engine::tween::KillAndClear(m_MaskFade);
    UGuiForm::OnClose(isShutdown, userData);
}

bool GuideForm::IsOpeningSettled() const {
    return !mask || !mask->gameObject()->activeSelf();
}

void GuideForm::ApplyPageState() {
    const bool handOver = mGuideAnimator && mGuideAnimator->IsInState(SecondPageState);
    // Progress of the hand-over, held at 1 once the state's time runs past its end. At t = 0.25
    // the first page has alpha 0.75 and sits 40 left of its rest position, while the second has
    // alpha 0.25 and sits 120 right of its own.
    const float t = handOver ? std::clamp(mGuideAnimator->normalizedTime(), 0.0f, 1.0f) : 0.0f;
    if (m_Page1Group) {
        m_Page1Group->SetAlpha(1.0f - t);
        // Only the page in front takes taps.
        m_Page1Group->SetInteractable(!handOver);
        m_Page1Group->SetBlocksRaycasts(!handOver);
    }
    PlaceAt(guide1, m_Page1X - PageSlide * t);
    // The animator can still be in the second state after the third page has opened, and this runs
    // on every update; without the guide4 test the second page would come back on top of it.
    if (handOver && guide2 && !guide2->activeSelf() && !(guide4 && guide4->activeSelf()))
        guide2->SetActive(true);
    if (m_Page2Group) {
        m_Page2Group->SetAlpha(handOver ? t : 1.0f);
        // During the hand-over the second page takes taps only once it has fully arrived, so a
        // quick double tap on the first page cannot skip it.
        m_Page2Group->SetInteractable(!handOver || t >= 1.0f);
        m_Page2Group->SetBlocksRaycasts(!handOver || t >= 1.0f);
    }
    PlaceAt(guide2, m_Page2X + PageSlide * (1.0f - (handOver ? t : 1.0f)));
}

void GuideForm::TrackStep(const char* step) {
    VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::guide, step, -1);
}

void GuideForm::OnClickNext1() {
    TrackStep("101");
    if (mGuideAnimator)
        mGuideAnimator->Play(SecondPageState);
    // Applied at once rather than at the next OnUpdate, so the pages follow the tap without
    // waiting.
    ApplyPageState();
}

// Needs no animator state: the pages are switched directly, and ApplyPageState never turns the
// first one back on.
void GuideForm::OnClickNext2() {
    TrackStep("102");
    if (guide1)
        guide1->SetActive(false);
    if (guide2)
        guide2->SetActive(false);
    if (guide4)
        guide4->SetActive(true);
}

void GuideForm::OnClickNext4() {
    TrackStep("103");
    Close(true);
}

// Reports the engine references only; the rest positions and the fade tween are left out, as
// OnInit and OnOpen set them.
void GuideForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("guide1", guide1);
    visit("guide2", guide2);
    visit("guide4", guide4);
    visit("mGuideAnimator", mGuideAnimator);
    visit("mask", mask);
    visit("m_Page1Group", m_Page1Group);
    visit("m_Page2Group", m_Page2Group);
}
