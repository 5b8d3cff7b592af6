// The level screen's header, hint chips, hint badges, middle-word tip and end-of-level stars.
#include "game/puzzle/GamePlayForm.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/content/LanguageManager.h"
#include "game/puzzle/FakeWordItemView.h"
#include "game/puzzle/FinWordTipView.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/WordGroupItemView.h"
#include "game/puzzle/WordItemView.h"
#include "game/shop/ShopManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"

#include <algorithm>

namespace {

using engine::Ref;
namespace tween = engine::tween;

constexpr float CaptionFade = 0.5f;
constexpr float TipsFade = 0.25f;
constexpr float ChipCaptionDelay = 1.0f;
constexpr float ProgressTween = 0.25f;
constexpr float SuperHintTween = 0.5f;
constexpr const char* AllCapSetting = "Setting.AllCap";

// Changes alpha alone, so the text keeps its own colour.
void SetAlpha(const Ref<engine::Text>& text, float alpha) {
    if (!text)
        return;
    engine::Color color = text->color();
    color.a = alpha;
    text->SetColor(color);
}

std::string LevelText(int level) {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? localization->GetString("Level", level) : "Level " + std::to_string(level);
}

std::string Progress(int current, int total) {
    return std::to_string(current) + "/" + std::to_string(total);
}

} // namespace

// Points levelTitle, progressTxt and progress at the hard or the default set of widgets. It has to
// run before anything writes through them, which is why ShowLevelHeader calls it first.
void GamePlayForm::SetTitleVisual() {
    const bool hard = LanguageManager::Instance()->CheckIsDifficultLevel(SaveManager::Instance()->Level());
    if (hardTitleGo)
        hardTitleGo->SetActive(hard);
    if (defaultLevelTitleGo)
        defaultLevelTitleGo->SetActive(!hard);
    levelTitle = hard ? hardLevelTitle : defaultLevelTitle;
    progressTxt = hard ? hardProgressTxt : defaultProgressTxt;
    progress = hard ? hardProgress : defaultProgress;
}

void GamePlayForm::ShowLevelHeader(bool withProgress) {
    SetTitleVisual();
    if (levelTitle)
        levelTitle->SetText(LevelText(SaveManager::Instance()->Level()));
    // The merge count sits with its bar in the header's "Progress" node.
    for (const auto& text : {defaultProgressTxt, hardProgressTxt}) {
        // Both variants are switched, not just the current one, so a bar left from a level of the
        // other difficulty does not stay in the wrong state.
        if (const Ref<engine::Transform> group = text ? text->transform()->parent() : Ref<engine::Transform>())
            group->gameObject()->SetActive(withProgress);
    }
}

// The setup for a fresh level. It adds to the shared visuals what a resumed level must not have:
// all tiles turned white and all group banners hidden.
void GamePlayForm::InitVisual() {
    SetVisualWithLevelData();
    InitWordTips();
    for (const auto& banner : m_WordGroupItems)
        banner->Hide();
}

void GamePlayForm::SetVisualWithLevelData() {
    ShowLevelHeader(true);
    if (progressTxt)
        progressTxt->SetText(Progress(LevelManager::CurMergeNum(), LevelManager::MergeCount()));
    if (progress) {
        // The maximum is kept at 1 or more, so a level with no merges does not give the bar an
        // empty range.
        progress->SetMaxValue(static_cast<float>(std::max(1, LevelManager::MergeCount())));
        progress->SetValue(static_cast<float>(LevelManager::CurMergeNum()));
    }
    tween::KillAndClear(tipsSwitchAni);
    // The chips are emptied before UpdateGroupTips fills them, because ShowTips only uses chips
    // without a key.
    HideAllFinWordTips();
    UpdateWordPropBtnVisual();
    UpdateGroupPropBtnVisual();
    UpdateGroupTips();
    // Comes last with a duration of 0: ShowTips may just have started a caption fade, and this
    // kills it and sets the final state at once.
    SetCaption(!GamePlayManager::CanMergeGroups().empty(), 0.0f);
}

void GamePlayForm::UpdateProgress() {
    if (progressTxt)
        progressTxt->SetText(Progress(LevelManager::CurMergeNum(), LevelManager::MergeCount()));
    // The previous tween is stopped so that two quick merges do not drive the bar to different
    // values; the new one goes on from where the bar stands.
    tween::KillAndClear(progressAni);
    if (progress) {
        progressAni = tween::SliderValue(progress, static_cast<float>(LevelManager::CurMergeNum()), ProgressTween);
        progressAni->SetEase(tween::Ease::OutBack);
    }
}

// The title and the description share one place, so one fades in as the other fades out. A
// duration of 0 or less sets both at once.
void GamePlayForm::SetCaption(bool titleShown, float duration) {
    tween::KillAndClear(tipsSwitchAni);
    if (duration <= 0.0f) {
        SetAlpha(tipsDescription, titleShown ? 0.0f : 1.0f);
        SetAlpha(tipsTitle, titleShown ? 1.0f : 0.0f);
        return;
    }
    auto sequence = tween::Sequence::Create();
    if (tipsDescription)
        sequence->Join(tween::Fade(Ref<engine::Graphic>(tipsDescription), titleShown ? 0.0f : 1.0f, duration));
    if (tipsTitle)
        sequence->Join(tween::Fade(Ref<engine::Graphic>(tipsTitle), titleShown ? 1.0f : 0.0f, duration));
    // Linked to the form's object, so the fade ends with it.
    sequence->SetLink(Ref<engine::Object>(gameObject()));
    tipsSwitchAni = sequence;
}

// ---- Hint badges ----

namespace {

void ShowBadge(const Ref<engine::GameObject>& numPoint, const Ref<engine::Text>& numText,
               const Ref<engine::GameObject>& add, int count, bool affordable) {
    // With no hints left the number is hidden, and the add mark shows only if the gold does not
    // cover one. At a cost of 300, a player with 200 gold sees the mark and one with 300 sees
    // neither. With 2 hints in stock the badge reads "2" whatever the gold.
    if (count <= 0) {
        if (numPoint)
            numPoint->SetActive(false);
        if (add)
            add->SetActive(!affordable);
        return;
    }
    if (add)
        add->SetActive(false);
    if (numPoint)
        numPoint->SetActive(true);
    if (numText)
        numText->SetText(std::to_string(count));
}

} // namespace

void GamePlayForm::UpdateWordPropBtnVisual() {
    const auto& save = SaveManager::Instance();
    ShowBadge(wordNumPoint, wordNumPointTxt, wordAdd, save->WordPropCount(),
              save->Gold() >= ShopManager::Instance()->WordPropCost());
}

void GamePlayForm::UpdateGroupPropBtnVisual() {
    const auto& save = SaveManager::Instance();
    ShowBadge(groupNumPoint, groupNumPointTxt, groupAdd, save->GroupPropCount(),
              save->Gold() >= ShopManager::Instance()->GroupPropCost());
}

// ---- Chips ----

std::shared_ptr<FinWordTipView> GamePlayForm::GetEmptyTip() const {
    for (const auto& chip : finWordTips) {
        // A chip is free when it has no key or an empty one; both cases are tested because the key
        // may be null.
        if (!chip->Key() || chip->Key()->empty())
            return chip;
    }
    return nullptr;
}

std::shared_ptr<FinWordTipView> GamePlayForm::GetTargetTips(const std::string& key) const {
    for (const auto& chip : finWordTips) {
        if (chip->Key() && *chip->Key() == key)
            return chip;
    }
    return nullptr;
}

void GamePlayForm::ShowTips(const std::string& key, int colorTag) {
    const auto chip = GetEmptyTip();
    // With all chips taken the group gets no chip, and the caption is left as it is.
    if (!chip)
        return;
    if (!GamePlayManager::CanMergeGroups().empty())
        SetCaption(true, CaptionFade);
    chip->Show(key, colorTag);
}

// The key is taken by value, so the coroutine owns its copy across the wait below and does not
// depend on the caller's string.
engine::Task<void> GamePlayForm::HideTips(std::string key, bool playAni) {
    const auto chip = GetTargetTips(key);
    if (!chip)
        co_return;
    if (playAni)
        chip->Hide();
    else
        chip->HideImmediately();
    // While other groups can still be merged the title caption stays, so only the last chip to go
    // leads to the description.
    if (!GamePlayManager::CanMergeGroups().empty())
        co_return;
    const std::weak_ptr<bool> alive = m_Opening;
    co_await engine::Delay(ChipCaptionDelay);
    // Tested a second time because a new group may have become mergeable during the one-second
    // wait; the title must then stay.
    if (!alive.expired() && GamePlayManager::CanMergeGroups().empty())
        SetCaption(false, CaptionFade);
}

void GamePlayForm::UpdateGroupTips() {
    for (const auto& key : GamePlayManager::CanMergeGroups()) {
        const auto found = LevelManager::WordDatas().find(key);
        // A key with no word data is skipped, since the chip's colour comes from that data.
        if (found != LevelManager::WordDatas().end() && found->second)
            ShowTips(key, found->second->ColorTag);
    }
}

void GamePlayForm::HideAllFinWordTips() {
    for (const auto& chip : finWordTips)
        chip->HideImmediately();
}

void GamePlayForm::InitWordTips() {
    for (const auto& tile : m_WordItems) {
        // White is what IsWhite in GamePlayFormControls.cpp takes for an unmarked tile, so after
        // this UpdateWordTips can colour any tile. A resumed level does not come here and keeps
        // its marks.
        if (tile->wordData)
            tile->wordData->BgColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void GamePlayForm::UpdateSuperHintProgress(bool playAni, bool initProgress) {
    const int current = SaveManager::Instance()->SuperHintCollectProgress();
    const int threshold = GamePlayManager::GetSuperHintCollectThreshold();
    if (superHintTxt)
        superHintTxt->SetText(Progress(current, threshold));
    // Progress 3 of 12 fills 0.25 of the circle, and 15 of 12 is held at 1. A threshold of 0 gives
    // an empty circle instead of a division by zero. The cast on the progress keeps this from
    // being an integer division.
    const float fill = threshold > 0 ? std::clamp(static_cast<float>(current) / threshold, 0.0f, 1.0f) : 0.0f;
    if (!superHintCircle)
        return;
    if (!playAni) {
        superHintCircle->SetFillAmount(fill);
        return;
    }
    tween::KillAndClear(superHintProgressAni);
    // With initProgress the circle fills from empty; without it the tween goes on from the current
    // fill.
    if (initProgress)
        superHintCircle->SetFillAmount(0.0f);
    superHintProgressAni = tween::Fill(superHintCircle, fill, SuperHintTween);
    superHintProgressAni->SetEase(tween::Ease::OutCubic);
}

void GamePlayForm::ShowSuperHintTips() {
    if (!superHintTips)
        return;
    tween::KillAndClear(superHintShowAni);
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Fade(superHintTips, 1.0f, 0.3f));
    sequence->AppendInterval(3.0f);
    sequence->Append(tween::Fade(superHintTips, 0.0f, 0.3f));
    // Kept in the member because ShowSeedTips looks there to see whether this tip is on screen and
    // must give way. The whole pass takes 3.6 seconds.
    superHintShowAni = sequence;
}

// ---- Middle-word tip ----

void GamePlayForm::SetTipsVisual(bool showMiddleTips) {
    // The previous switch is stopped, so a quick change back reverses from the current alphas and
    // the two do not compete.
    tween::KillAndClear(tipsAni);
    auto sequence = tween::Sequence::Create();
    // Joined, not appended: the mask, the normal tips and the middle tip all fade together. The
    // mask stops at 0.5, so the board stays visible behind it.
    if (middleTipsMask)
        sequence->Join(tween::Fade(Ref<engine::Graphic>(middleTipsMask), showMiddleTips ? 0.5f : 0.0f, TipsFade));
    if (tipsCG)
        sequence->Join(tween::Fade(tipsCG, showMiddleTips ? 0.0f : 1.0f, TipsFade));
    if (middleTipsCG)
        sequence->Join(tween::Fade(middleTipsCG, showMiddleTips ? 1.0f : 0.0f, TipsFade));
    // The item is switched at once and does not wait for the fade.
    if (middleTipsItem)
        middleTipsItem->SetActive(showMiddleTips);
    tipsAni = sequence;
}

void GamePlayForm::SetMiddleTipsTxt(const std::string& txt) {
    // With all capitals on, the text is shown exactly as passed in; otherwise WordCaseText
    // converts it.
    if (middleTipsTxt)
        middleTipsTxt->SetText(GamePlayManager::IsWordAllCap() ? txt : WordCaseText(txt));
}

void GamePlayForm::SetMiddleTipsWordItem(const WordItemPtr& item) {
    if (m_MiddleTipsFake)
        m_MiddleTipsFake->Init(item, true);
}

// Applies a changed capitals setting to the words already on screen. Tiles without a key, inactive
// banners and free chips hold no word, so they are skipped.
void GamePlayForm::RefreshWordAllCap() {
    const auto& setting = VexaGameEntryBase::Setting();
    const bool all = setting ? setting->GetBool(AllCapSetting, true) : true;
    for (const auto& tile : m_WordItems) {
        if (tile->wordData && !tile->wordData->Key.empty())
            std::static_pointer_cast<WordItemView>(tile)->SetAllCap(all);
    }
    for (const auto& banner : m_WordGroupItems) {
        if (banner->GroupData.IsActive)
            std::static_pointer_cast<WordGroupItemView>(banner)->SetAllCap(all);
    }
    for (const auto& chip : finWordTips) {
        if (chip->Key() && !chip->Key()->empty())
            chip->SetAllCap(all);
    }
}
