#pragma once

#include <any>
#include <functional>
#include <string>

// How the rules and the level flow reach what is wired in later or lives elsewhere. Unset hooks take the answer
// given next to each.
struct LevelFlowHooks {
    // Saves the level in progress; unset saves it through the save manager.
    inline static std::function<void()> SaveLevelData;
    // Form operations by form id; unset goes through UIExtension on the game's UI manager.
    inline static std::function<void(int)> OpenUIForm;
    inline static std::function<void(int)> CloseUIForm;
    inline static std::function<bool(int)> HasUIForm;
    // The debug auto-player: whether it is switched on, and its next move; unset is off.
    inline static std::function<bool()> IsAutoPlay;
    inline static std::function<void()> AutoPlayNextStep;

    // Opens the form through OpenUIForm when set, else through the game's UI manager with userData.
    static void OpenForm(int formId, std::any userData = {});

    static void Reset() {
        SaveLevelData = nullptr;
        OpenUIForm = nullptr;
        CloseUIForm = nullptr;
        HasUIForm = nullptr;
        IsAutoPlay = nullptr;
        AutoPlayNextStep = nullptr;
    }
};
