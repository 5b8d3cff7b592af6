#pragma once

#include <vector>

// The two weighted draws of the egg pools, over the rows' weights in table order and a uniform u in [0, 1].
// Both answer the index of the row drawn, -1 for an empty list.
class PetDraw {
public:
    // The weights are absolute probabilities: the first row whose running sum passes u. What the weights leave
    // below 1 falls to the last row.
    static int Plain(const std::vector<float>& weights, float u);
    // The weights are relative: the first row whose running sum passes u times their total.
    static int Scaled(const std::vector<float>& weights, float u);
};
