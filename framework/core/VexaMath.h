#pragma once

#include "engine/scene/Math.h"
#include "framework/core/VexaListPool.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

// A weight function: a T to a 32-bit integer weight.
template <typename T> using PredicateInt = std::function<int(const T&)>;

// Number parsing in the invariant culture: white space around, a leading or trailing sign, parentheses for a
// negative number, "." as decimal point, "," as group separator, an exponent and the currency sign. Also the
// framework's geometry on engine vectors, uniform draws and weighted choice of an index, all drawing from the
// engine's shared generator.
class VexaMath {
public:
    // engine::FormatException on bad text.
    static double DoubleNumber(std::string_view number);
    static float FloatNumber(std::string_view number);
    // Refuses texts of whole numbers: without ".", "e" or "E" the answer is false and `result` 0.
    static bool TryDoubleNumber(std::string_view number, double& result);
    // Accepts whole numbers too; false and 0 on bad text.
    static bool TryFloatNumber(std::string_view number, float& result);

    // Where the main camera's ray through the screen point (depth 0) crosses the plane z = 0;
    // engine::NullReferenceException without a main camera.
    static engine::Vector3 GetWorldPos(const engine::Vector3& screenPos);
    static float Distance(const engine::Vector3& p1, const engine::Vector3& p2);
    // The length of the polyline through the points; 0 for fewer than two.
    static float Distance(const std::vector<engine::Vector3>& points);
    // Degrees from p1 to p2 in the x-y plane, from -180 to 180.
    static float Atan2(const engine::Vector3& p1, const engine::Vector3& p2);

    // An integer from iMin up to iMax - 1; iMin when iMax <= iMin.
    static int RandomRange(int iMin, int iMax);
    static int RandomRange(int iMax) { return RandomRange(0, iMax); }
    // A real from iMin to iMax, both included.
    static float RandomFloatRange(float iMin, float iMax);
    static float RandomFloatRange(float iMax) { return RandomFloatRange(0.0f, iMax); }

    // The index of a weighted draw: the first index whose running sum of weights exceeds a uniform draw below
    // the total. -1 only for a list without a positive total (empty, or all weights 0).
    static int WeightRandom(const std::vector<int>& list);
    static int WeightRandom(const std::vector<float>& list);
    // The index that a draw `r` from 0 to the total (both included) picks: a draw equal to the total, or one
    // that rounding leaves past every weight, picks the last index with a positive weight.
    static int WeightPick(const std::vector<float>& list, float r);
    // The same over the weights `func` gives for each element, in order, in a list borrowed from the pool; an
    // integer weight function draws as the integer form, a real one as the real form.
    template <typename T, typename Func> static int WeightRandom(const std::vector<T>& list, Func&& func) {
        using Weight = std::invoke_result_t<Func&, const T&>;
        using Stored = std::conditional_t<std::is_floating_point_v<Weight>, float, int>;
        auto weights = VexaListPool<Stored>::Spawn();
        for (const T& item : list)
            weights->push_back(static_cast<Stored>(func(item)));
        const int index = WeightRandom(*weights);
        VexaListPool<Stored>::Despawn(weights);
        return index;
    }
    template <typename T> static int WeightRandomPI(const std::vector<T>& list, const PredicateInt<T>& func) {
        return WeightRandom(list, func);
    }
};
