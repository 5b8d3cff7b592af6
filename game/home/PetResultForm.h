#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/home/ResultScreen.h"
#include "game/pets/PetHomeData.h"

#include <any>
#include <string>

// The level-complete screen (form 135) once pets are unlocked: the star flies to the points, the chapter bar fills
// and, on a chapter's last level, the chest opens; otherwise the screen goes on to the pet home by itself. Its
// opening commits the level's side progress once and hands the values from before to the pet home, which animates
// them. It forces no popup of its own; a running duel's form opens at once unless a popup is already in front.
class PetResultForm : public ResultScreenForm {
public:
    // Seconds the chain waits after the bar's fill before it goes home or opens the chest, and after the chest.
    static constexpr float ChainWaitSeconds = 1.0f;
    // How long going home waits for the pet home to open before it falls back to the next level.
    static constexpr float HomeWaitSeconds = 3.0f;

    PetResultForm() = default;
    PetResultForm(const PetResultForm& other) = default;

    // Makes the form available to templates as "PetResultForm".
    static void RegisterComponentType();

    void OnInit(std::any userData) override;
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;

    // The form animation's events; only "SliderShow" acts.
    void OnAnimationEvent(const std::string& eventName);
    // The tree's events; only "Close" acts.
    void HandleSkeletonEvent(const std::string& eventName);
    void OnTapToSkipBtnClick();
    // Leaves for the pet home with the before-values (not awaited).
    void OnClickHomeBtn();
    void OnClickNextLevelBtn();
    // Reads the before-values, then commits the level's side progress.
    void HandleData();

    // What one opening did, for tests.
    const PetHomeData& HomeData() const { return petHomeData; }
    bool HaveClickSkip() const { return haveClickSkip; }
    bool HaveResultFormAni() const { return haveResultFormAni; }
    bool PointsAdded() const { return pointsAdded; }
    bool GainsCommitted() const { return gainsCommitted; }
    bool BarFilled() const { return barFilled; }
    bool HomeStarted() const { return homeStarted; }
    bool ChestOpened() const { return chestOpened; }

private:
    void CheckCanShowSkipBtn();
    void RefreshInfo();
    void RouteRacingDuel();
    void EffectFlyStep();
    void NumChangeEffect();
    bool AddPoints();
    void HandlePeripheryAni();
    void HandlePeriperipheryAniSync();
    engine::Task<void> SliderChain(int opening);
    engine::Task<void> HomeAsync(int opening);
    result_screen::Alive AliveFor(int opening);
    bool IsCurrent(int opening) const { return opening == m_Opening && m_Open; }
    engine::appfw::EventHandler Handler();
    void OnEvent(std::any sender, engine::appfw::GameEventArgs& e);

    PetHomeData petHomeData;
    bool haveClickSkip = false;
    bool haveResultFormAni = false;
    bool pointsAdded = false;
    bool gainsCommitted = false;
    bool sliderShown = false;
    bool barFilled = false;
    bool homeStarted = false;
    bool chestOpened = false;
    engine::tween::SequencePtr mSeq;
    engine::tween::SequencePtr m_SliderReveal;
    int m_Opening = 0;
    int m_LevelPoints = 0;
    bool m_Open = false;
};
