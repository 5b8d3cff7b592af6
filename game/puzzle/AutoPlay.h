#pragma once

#include "engine/runtime/Task.h"
#include "game/puzzle/WordItem.h"

#include <optional>
#include <string>
#include <vector>

// The debug auto-player: completes the board group by group at eight times the game speed and goes on from level
// to level. It acts only while debug mode is on.
//
// One plan runs at a time. A call while a plan plays (the merge of its last swap asks for the next group before the
// plan has ended) is kept and starts the next plan once the current one ends, if the auto-player is still on. A
// plan that cannot complete its group, or a board without a complete group, is logged and stops planning until the
// next merge or level start.
class AutoPlay {
public:
    inline static bool IsAutoPlay = false;
    static constexpr int AutoSpeed = 8;

    // Refused, with a log line, outside debug mode. Plays the open level, or from the next level start.
    static void StartAutoPlay();
    static void StopAutoPlay();
    // The engine's time scale, through the framework's base component.
    static void SetSpeed(int speed);
    // Plans and plays the swaps that complete one group.
    static void GetSameGroupWordItems();
    // One swap, as a player's drop makes it.
    static engine::Task<void> ExchangeTwoWordItems(WordItemPtr item1, WordItemPtr item2);

    // The swaps that gather one group into one row.
    struct Plan {
        std::string Parent;
        int TargetRow = -1;
        // movers[i] swaps with others[i].
        std::vector<WordItemPtr> Movers;
        std::vector<WordItemPtr> Others;
    };
    // The plan for the group chosen by GamePlayManager::HandleWordProp4; no value when there is no complete group,
    // an empty plan when the group already fills one row.
    static std::optional<Plan> MakePlan();

    // Lets the rules reach the auto-player (LevelFlowHooks); the game calls it once at start.
    static void Install();
    // A plan is being played.
    static bool IsPlaying() { return s_Playing; }
    // Back to the state at start: off, no plan.
    static void Reset();

private:
    inline static bool s_Playing = false;
    inline static bool s_NextRequested = false;
};
