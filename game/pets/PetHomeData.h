#pragma once

#include <utility>

// User data of the pet home form (136).
struct PetHomeData {
    // The home opens with its mask animation (it comes from the loading form).
    bool ShowMaskAni = false;
    // The values from before a won level's gains, which the home animates to the current ones; 0 (for the pass,
    // 0 items) animates nothing.
    int DailyTaskProgress = 0;
    int SeedCount = 0;
    int PiggyCount = 0;
    // Items collected and the item score of the next milestone still ahead.
    std::pair<int, int> PassCount{0, 0};
};
