#pragma once

#include <utility>

// User data of the pet home form (136): the values from before the won level's gains, which the form animates
// toward the current ones. Counts of 0 skip their animation.
struct PetHomeData {
    // The home opens with its mask animation (it comes from the loading form).
    bool ShowMaskAni = false;
    int DailyTaskProgress = 0;
    int SeedCount = 0;
    int PiggyCount = 0;
    // Pass items collected and the item score of the next milestone not yet reached.
    std::pair<int, int> PassCount{0, 0};
};
