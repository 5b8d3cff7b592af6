#pragma once

#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <string>

// A tuning aid: the expected number of attempts until the first success when the chance of success
// starts at MinRate and grows by GrowRate per failed attempt, up to MaxRate. The decimal results are held as
// doubles.
class VexaGrowChanceExpectationCalculater : public engine::Behaviour {
public:
    VexaGrowChanceExpectationCalculater() = default;
    VexaGrowChanceExpectationCalculater(const VexaGrowChanceExpectationCalculater& other) = default;

    // Parses the three rate texts in the current culture (the first that does not parse is set to 0 and ends the
    // calculation), sums attempt k times the chance that attempt k is the first success over at most
    // MaxCaculateTimes attempts and logs the expectation and its inverse. A MaxCaculateTimes of 0 is refused
    // with an error, leaving the results as they were.
    void CalculateExpectation();

    std::string SGrowRate;
    std::string SMinRate;
    std::string SMaxRate;
    std::uint32_t MaxCaculateTimes = 0;

    double GrowRate = 0;
    double MinRate = 0;
    double MaxRate = 0;
    double Expectation = 0;
    std::string SExpectation;
};
