#pragma once

#include <string>

// How the solver's player gets from a won level back to the next one through the real screens: it closes any popup
// in front, presses home on the result screen when it waits for the player, and play on the home screen.
namespace LevelSolver {

// The open forms by asset name, for reports.
std::string OpenFormNames();

class ScreenWalk {
public:
    static constexpr const char* StartButtonPath = "StartBtn";
    static constexpr const char* ResultHomeButtonPath = "HomeBtn";

    enum class Move { Waiting, ClosedPopup, Clicked, LevelScreenOpen };

    // One look at the screens, once per frame: at most one close or click. LevelScreenOpen once the level screen
    // is open with no popup over it.
    Move Step();

    int PopupsClosed = 0;
    int HomesPassed = 0;
    int ResultsPassed = 0;
};

} // namespace LevelSolver
