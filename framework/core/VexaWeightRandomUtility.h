/*
 * Forwards each call unchanged to the VexaMath function of the same name, so weight rules and
 * results are decided there and no state is kept here.
 */
#pragma once

#include "framework/core/VexaMath.h"

#include <utility>
#include <vector>

// The weighted choices of VexaMath under their own class name.
class VexaWeightRandomUtility {
public:
    static int WeightRandom(const std::vector<int>& list) { return VexaMath::WeightRandom(list); }
    static int WeightRandom(const std::vector<float>& list) { return VexaMath::WeightRandom(list); }
    // The callable is forwarded with its value category, so a temporary is passed on as an rvalue.
    template <typename T, typename Func> static int WeightRandom(const std::vector<T>& list, Func&& func) {
        return VexaMath::WeightRandom(list, std::forward<Func>(func));
    }
    template <typename T> static int WeightRandomPI(const std::vector<T>& list, const PredicateInt<T>& func) {
        return VexaMath::WeightRandomPI(list, func);
    }
};
