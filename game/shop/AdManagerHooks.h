#pragma once

#include <functional>

// What the ad scheduler asks of the rooms above it and of the UI. Unset hooks take the answer given next to each.
struct AdManagerHooks {
    // Opens or closes the level's input during an ad break (the level screen's touch gate); unset does nothing.
    inline static std::function<void(bool canBeInteracted)> SetLevelInput;
    // Opens a form by form id without user data; unset opens it through the game's UI manager.
    inline static std::function<void(int formId)> OpenUIForm;

    // Through OpenUIForm when set. A form without a row in this build tells the player so (FeatureNotAvailable);
    // with tellWhenMissing false it is skipped without a word, for a notice that only accompanies an ad.
    static void OpenForm(int formId, bool tellWhenMissing = true);

    static void Reset() {
        SetLevelInput = nullptr;
        OpenUIForm = nullptr;
    }
};
