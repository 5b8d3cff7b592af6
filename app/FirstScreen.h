#pragma once

#include <string>
#include <vector>

// How far the game's start-up got: the procedure it is in, whether the first screen was entered, what the preload
// loaded and what failed.
struct StartupState {
    std::string Procedure;
    bool Entered = false;
    // The first screen is what the player sees (ProcedureMain::IsFirstScreenReady).
    bool Ready = false;
    bool WaitingForRetry = false;
    int Tables = 0;
    long long Rows = 0;
    int DictionaryTexts = 0;
    std::vector<std::string> Failed;
};

StartupState ReadStartupState();
// "reached ProcedureMain (first screen ready); loaded 63 tables with 1234 rows and a dictionary of 56 texts; nothing
// failed".
std::string DescribeStartup(const StartupState& state);
