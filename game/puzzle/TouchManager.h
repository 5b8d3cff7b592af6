#pragma once

// The input gates the rules open and close. They live in one object, made on first use; a test world's reset
// opens them again.
class TouchManager {
public:
    // Tiles accept touch, drag and drop. Changes are ignored once the level is completed.
    static bool CanBeInteracted() { return S().canBeInteracted; }
    static void SetCanBeInteracted(bool value);
    // A middle merge and its refill are running.
    static bool HaveMiddleAni() { return S().haveMiddleAni; }
    static void SetHaveMiddleAni(bool value) { S().haveMiddleAni = value; }
    // The level screen's buttons accept taps.
    static bool CanTapBtn() { return S().canTapBtn; }
    static void SetCanTapBtn(bool value) { S().canTapBtn = value; }

private:
    struct State {
        bool canBeInteracted = true;
        bool haveMiddleAni = false;
        bool canTapBtn = true;
    };
    static State& S();
};
