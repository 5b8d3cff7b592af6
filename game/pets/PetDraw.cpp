/*
 * Both draws walk a running sum and fall back to the last index, which is -1 for an empty list.
 */
#include "game/pets/PetDraw.h"

int PetDraw::Plain(const std::vector<float>& weights, float u) {
    float sum = 0.0f;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        sum += weights[i];
        // The test is strict: with weights 0.25 and 0.5, u = 0.25 gives index 1.
        if (u < sum)
            return i;
    }
    return static_cast<int>(weights.size()) - 1;
}

int PetDraw::Scaled(const std::vector<float>& weights, float u) {
    float total = 0.0f;
    for (const float weight : weights)
        total += weight;
    const float target = total * u;
    float sum = 0.0f;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        sum += weights[i];
        // Weights 1 and 3 with u = 0.5 give target 2 and index 1.
        if (sum > target)
            return i;
    }
    return static_cast<int>(weights.size()) - 1;
}
