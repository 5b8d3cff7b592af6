/*
 * Grows a hint chip from zero width to its full size while its text pops in, and folds it back
 * when the word goes away. Show, Hide and HideImmediately track the state in isShow, so a repeated
 * call does not restart a tween. Opening and closing keep their sequence in the one field ani, and
 * each start kills the previous one, because both drive the same width and text scale.
 */
#include "game/puzzle/FinWordTipView.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/WordItemView.h"

namespace tween = engine::tween;
using engine::Ref;

FinWordTipView::FinWordTipView(const Ref<engine::GameObject>& chipObject) : m_Object(chipObject) {
    rectTrans = chipObject ? chipObject->GetComponent<engine::RectTransform>() : nullptr;
    txt = FindInChildren<engine::Text>(chipObject, TxtPath);
    bg = FindInChildren<engine::Image>(chipObject, BgPath);
    ApplyWordFont(txt);
}

FinWordTipView::~FinWordTipView() {
    // A chip destroyed in the middle of an animation stops its sequence here.
    KillAni();
}

std::shared_ptr<FinWordTipView> FinWordTipView::Of(const Ref<engine::GameObject>& object) {
    return ViewOf<FinWordTipComponent>(object);
}

void FinWordTipView::KillAni() {
    engine::tween::KillAndClear(ani);
}

void FinWordTipView::SetBestFit(bool on) {
    if (txt)
        txt->SetResizeTextForBestFit(on);
}

void FinWordTipView::ChangeTipsSprite(int tag) {
    ReplaceTagSprite(bg, GamePlayManager::finalTipsSprites, tag);
}

void FinWordTipView::Show(const std::string& key, int tag) {
    if (txt)
        txt->SetText(WordCaseText(key));
    m_Key = key;
    ChangeTipsSprite(tag);
    if (isShow)
        return;
    isShow = true;
    if (!m_Object || m_Object->activeSelf())
        return;
    m_Object->SetActive(true);
    ShowAni();
}

void FinWordTipView::ShowAni() {
    KillAni();
    if (!m_Object)
        return;
    // Best fit picks the font size from the box, so it stays off while the box is narrow and comes
    // back at 0.35 s, when the text starts to scale up.
    SetBestFit(false);
    if (txt)
        txt->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    if (rectTrans)
        rectTrans->SetSizeDelta({0.0f, rectTrans->sizeDelta().y});
    auto sequence = tween::Sequence::Create();
    // The width runs from 0 to 0.6 s and the text from 0.35 to 0.95 s, so they overlap by 0.25 s.
    // OutBack overshoots the target a little before settling on it.
    if (rectTrans)
        sequence->Insert(0.0f, tween::SizeDelta(rectTrans, size, 0.6f)->SetEase(tween::Ease::OutBack));
    if (txt)
        sequence->Insert(0.35f, tween::Scale(txt->transform(), 1.0f, 0.6f)->SetEase(tween::Ease::OutBack));
    // Captures the text reference, not this, so the callback does not depend on the chip view.
    sequence->InsertCallback(0.35f, [text = txt] {
        if (text)
            text->SetResizeTextForBestFit(true);
    });
    sequence->SetLink(Ref<engine::Object>(m_Object));
    ani = sequence;
}

void FinWordTipView::Hide() {
    if (!isShow)
        return;
    isShow = false;
    m_Key.reset();
    KillAni();
    if (!m_Object)
        return;
    SetBestFit(false);
    // Opening in reverse: the text shrinks first, the width follows at 0.35 s, and the object is
    // switched off only at the end, after 0.95 s.
    auto sequence = tween::Sequence::Create();
    if (txt)
        sequence->Insert(0.0f, tween::Scale(txt->transform(), 0.0f, 0.6f)->SetEase(tween::Ease::InBack));
    if (rectTrans)
        sequence->Insert(0.35f, tween::SizeDelta(rectTrans, hideSize, 0.6f)->SetEase(tween::Ease::InBack));
    sequence->OnComplete([object = m_Object] {
        if (object)
            object->SetActive(false);
    });
    sequence->SetLink(Ref<engine::Object>(m_Object));
    ani = sequence;
}

void FinWordTipView::HideImmediately() {
    if (!isShow)
        return;
    m_Key.reset();
    isShow = false;
    KillAni();
    SetBestFit(false);
    if (txt)
        txt->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    if (rectTrans)
        rectTrans->SetSizeDelta({0.0f, rectTrans->sizeDelta().y});
    if (m_Object)
        m_Object->SetActive(false);
}

void FinWordTipView::SetAllCap(bool allCap) {
    // Works on the text on screen, so a chip with no text is left alone.
    if (txt && !txt->text().empty())
        txt->SetText(WordCaseApply(txt->text(), allCap));
}

void FinWordTipComponent::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<FinWordTipComponent>("FinWordTip");
}
