#pragma once

#include <vector>

// The exp and level rules of a pet, over its quality's list of exp per level.
class PetLevels {
public:
    // The exp to leave `level`: entry `level` (from 0) of the list; -1 at maxLevel or above, and -1 when the list
    // has no entry for the level (the level then holds like the top one).
    static int NeedExp(const std::vector<int>& levelExp, int level, int maxLevel);
    // Adds amount to exp. When need is not -1 and exp reaches it, the pet rises one level and keeps the rest: one
    // gain never rises more than one level. True when it rose.
    static bool GainExp(int& level, int& exp, int amount, int need);
};
