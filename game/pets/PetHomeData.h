#pragma once

// User data of the pet home form (136).
struct PetHomeData {
    // The home opens with its mask animation (it comes from the loading form).
    bool ShowMaskAni = false;
};
