#pragma once

// The input gates the rules open and close.
class TouchManager {
public:
    // Tiles accept touch, drag and drop. Changes are ignored once the level is completed.
    static bool CanBeInteracted() { return canBeInteracted; }
    static void SetCanBeInteracted(bool value);
    // A middle merge and its refill are running.
    static bool HaveMiddleAni() { return haveMiddleAni; }
    static void SetHaveMiddleAni(bool value) { haveMiddleAni = value; }
    // The level screen's buttons accept taps.
    static bool CanTapBtn() { return canTapBtn; }
    static void SetCanTapBtn(bool value) { canTapBtn = value; }

    // Back to the values at start.
    static void Reset();

    inline static bool canBeInteracted = true;
    inline static bool haveMiddleAni = false;
    inline static bool canTapBtn = true;
};
