#pragma once

// What stands in for the screens that are not built yet: the home screens, the guide and the level result. A
// stand-in steps aside by itself once its screen has a row in the form table, so a new screen replaces it without a
// change here; delete this class with the last of them.
class MissingScreens {
public:
    // Stands in when formId has no row and is one of the missing screens: for the home screens the level screen
    // opens (it starts the player's level), for the guide nothing; either closes the loading form, as the first
    // screen does. False when formId is for the caller to open.
    static bool OpenInPlaceOf(int formId);
    // Sets the level flow's stand-in for the result screen: while the result screen has no row, a completed level
    // commits its gains to the features, opens the seven-day event and rolls the timed rounds as that screen would,
    // then closes the level screen and opens it again on the next level.
    static void Install();
};
