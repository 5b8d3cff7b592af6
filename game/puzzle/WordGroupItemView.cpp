/*
 * Brings a banner on by two routes: Show takes the title, words and colour tag one by one,
 * ShowWithWordGroupData takes them as one record. Both fill GroupData, write the texts from it,
 * set the pointer blocking and start ShowAni, which lays out the whole show as one sequence. The
 * running tweens are kept in ani and m_Fade, and each is killed before a new one takes its place.
 */
#include "game/puzzle/WordGroupItemView.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/WordItemView.h"

namespace tween = engine::tween;
using engine::Ref;

WordGroupItemView::WordGroupItemView(const Ref<engine::GameObject>& bannerObject) : m_Object(bannerObject) {
    canvasGroup = bannerObject ? bannerObject->GetComponent<engine::CanvasGroup>() : nullptr;
    rectTrans = bannerObject ? bannerObject->GetComponent<engine::RectTransform>() : nullptr;
    titleTxt = FindInChildren<engine::Text>(bannerObject, TitlePath);
    star = FindInChildren<engine::Image>(bannerObject, StarPath);
    bg = FindInChildren<engine::Image>(bannerObject, BgPath);
    for (std::size_t i = 0; i < wordTxts.size(); ++i)
        wordTxts[i] = FindInChildren<engine::Text>(bannerObject, WordPaths[i]);
    ApplyWordFont(titleTxt);
    for (const auto& text : wordTxts)
        ApplyWordFont(text);
    SetShown(false);
}

// Stops both tweens so that neither goes on after the banner that started it.
WordGroupItemView::~WordGroupItemView() {
    for (engine::tween::TweenPtr* tween : {&ani, &m_Fade})
        if (*tween && (*tween)->IsActive())
            (*tween)->Kill();
}

std::shared_ptr<WordGroupItemView> WordGroupItemView::Of(const Ref<engine::GameObject>& object) {
    return ViewOf<WordGroupItemComponent>(object);
}

void WordGroupItemView::SetShown(bool shown) {
    if (canvasGroup)
        canvasGroup->SetBlocksRaycasts(shown);
}

void WordGroupItemView::ChangeBlockSprite(int colorTag) {
    ReplaceTagSprite(bg, GamePlayManager::finalBlockSprites, colorTag);
}

// Keys[0] is the title and Keys[1] to Keys[4] are the words, so text i takes key i + 1.
void WordGroupItemView::SetTexts() {
    if (titleTxt)
        SetWordText(titleTxt, WordCaseText(GroupData.Keys[0]));
    for (std::size_t i = 0; i < wordTxts.size(); ++i)
        if (wordTxts[i])
            SetWordText(wordTxts[i], WordCaseText(GroupData.Keys[i + 1]));
}

void WordGroupItemView::Show(int colorTag, const std::string& titleKey, const std::array<std::string, 4>& wordKey,
                             std::function<void()> completeCallback) {
    GroupData.Keys[0] = titleKey;
    ChangeBlockSprite(colorTag);
    for (std::size_t i = 0; i < wordKey.size(); ++i)
        GroupData.Keys[i + 1] = wordKey[i];
    SetTexts();
    GroupData.IsActive = true;
    SetShown(true);
    ShowAni(completeCallback);
    // ShowAni has already set the alpha to 1, so this fade acts as a one-second timer for the
    // first run of completeCallback. Without a canvas group only the run at the end of ShowAni is
    // left, and without a banner object there is neither.
    engine::tween::KillAndClear(m_Fade);
    if (!canvasGroup || !m_Object)
        return;
    // Linked to the banner's object: a banner of a closed screen never reports.
    m_Fade = tween::Fade(canvasGroup, 1.0f, 1.0f)->SetLink(Ref<engine::Object>(m_Object));
    if (completeCallback)
        m_Fade->OnComplete(std::move(completeCallback));
}

// Puts every part into its starting state first, then builds the timeline: the width opens from 0
// to 1.2 s, the title fades in from 0.4 to 1.4 s, and the star comes last, from 1.2 s.
void WordGroupItemView::ShowAni(std::function<void()> completeCallback) {
    engine::tween::KillAndClear(ani);
    if (!m_Object)
        return;
    if (canvasGroup)
        canvasGroup->SetAlpha(1.0f);
    if (star) {
        star->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
        star->SetColor(transparentColor);
    }
    if (titleTxt)
        titleTxt->SetColor(transparentColor);
    for (const auto& text : wordTxts)
        if (text)
            text->SetColor(transparentColor);
    // Only the width starts at zero, so the banner opens sideways.
    if (rectTrans)
        rectTrans->SetSizeDelta({0.0f, rectTrans->sizeDelta().y});

    auto sequence = tween::Sequence::Create();
    if (rectTrans)
        sequence->Insert(0.0f, tween::SizeDelta(rectTrans, size, 1.2f)->SetEase(tween::Ease::OutBack));
    if (titleTxt)
        sequence->Insert(0.4f, tween::Fade(Ref<engine::Graphic>(titleTxt), 1.0f, 1.0f));
    // The words start 0.1 s apart, at 0.5, 0.6, 0.7 and 0.8 s, so the last one is fully shown at
    // 1.8 s.
    for (std::size_t i = 0; i < wordTxts.size(); ++i)
        if (wordTxts[i])
            sequence->Insert(0.5f + 0.1f * static_cast<float>(i),
                             tween::Fade(Ref<engine::Graphic>(wordTxts[i]), 1.0f, 1.0f));
    if (star) {
        sequence->Insert(1.2f, tween::Fade(Ref<engine::Graphic>(star), 1.0f, 0.7f));
        sequence->Insert(1.2f, tween::Scale(star->transform(), 1.0f, 1.0f)->SetEase(tween::Ease::InOutBack));
    }
    // The show lasts 2.2 s even when parts are missing.
    sequence->InsertCallback(2.2f, [] {});
    sequence->SetLink(Ref<engine::Object>(m_Object));
    if (completeCallback)
        sequence->OnComplete(std::move(completeCallback));
    ani = sequence;
}

void WordGroupItemView::ShowWithWordGroupData(const WordGroupData& data) {
    GroupData = data;
    if (GroupData.IsActive) {
        // The colour tag comes from the level's word under Keys[1], the first of the four. If that
        // word is not found, the picture stays as it was.
        const auto& words = LevelManager::WordDatas();
        if (const auto found = words.find(GroupData.Keys[1]); found != words.end() && found->second)
            ChangeBlockSprite(found->second->ColorTag);
    }
    // An empty title leaves the present texts alone.
    if (!GroupData.Keys[0].empty())
        SetTexts();
    SetShown(GroupData.IsActive);
    if (GroupData.IsActive)
        ShowAni(nullptr);
    else if (canvasGroup)
        canvasGroup->SetAlpha(0.0f);
}

void WordGroupItemView::Hide() {
    if (canvasGroup)
        canvasGroup->SetAlpha(0.0f);
    GroupData.IsActive = false;
    SetShown(false);
}

// The show has to be stopped first, or its later star tweens would bring the star back. Stopping
// it leaves the other parts halfway, so they are put at their end state by hand: full size and
// opaque white.
void WordGroupItemView::HideStar() {
    if (ani && ani->IsActive()) {
        ani->Kill();
        if (rectTrans)
            rectTrans->SetSizeDelta(size);
        if (titleTxt)
            titleTxt->SetColor(engine::Color::white());
        for (const auto& text : wordTxts)
            if (text)
                text->SetColor(engine::Color::white());
    }
    if (star)
        star->SetColor(transparentColor);
}

// An empty title counts as a banner not filled yet. The casing is changed on the shown texts, and
// GroupData keeps its keys as they are.
void WordGroupItemView::SetAllCap(bool allCap) {
    if (!titleTxt || titleTxt->text().empty())
        return;
    SetWordText(titleTxt, WordCaseApply(titleTxt->text(), allCap));
    for (const auto& text : wordTxts)
        if (text)
            SetWordText(text, WordCaseApply(text->text(), allCap));
}

void WordGroupItemComponent::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<WordGroupItemComponent>("WordGroupItem");
}
