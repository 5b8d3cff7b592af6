/*
 * Works out the expected number of attempts until a first success by building the chance of each
 * attempt, weighting it by the chance that the earlier ones failed, and summing. Parsing writes
 * straight into the rate fields, so a failed parse leaves Expectation and SExpectation as they
 * were.
 */
#include "framework/core/VexaGrowChanceExpectationCalculater.h"

#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/NumberParse.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaListPool.h"

namespace {

bool ParseRate(const std::string& text, double& rate) {
    if (engine::TryParseDouble(text, engine::NumberStyles::Number, engine::Culture::Current(), rate))
        return true;
    rate = 0;
    return false;
}

std::string Text(double value) {
    return engine::ToString(value, {}, engine::Culture::Current());
}

} // namespace

void VexaGrowChanceExpectationCalculater::CalculateExpectation() {
    if (MaxCaculateTimes == 0) {
        VexaDebug::Error("CalculateExpectation: MaxCaculateTimes is 0; at least one attempt is needed.");
        return;
    }
    if (!ParseRate(SGrowRate, GrowRate) || !ParseRate(SMinRate, MinRate) || !ParseRate(SMaxRate, MaxRate))
        return;
    // Caps each chance at 1, so that the factor 1 - chance below cannot turn negative.
    if (MaxRate > 1)
        MaxRate = 1;

    auto chance = VexaListPool<double>::Spawn();
    auto first = VexaListPool<double>::Spawn();
    double miss = 1;
    for (std::uint32_t k = 1;; ++k) {
        const std::uint32_t i = k - 1;
        double c = MinRate + GrowRate * i;
        if (c > MaxRate)
            c = MaxRate;
        chance->push_back(c);
        // With MinRate 0.5, GrowRate 0.25 and MaxRate 1, the chances are 0.5, 0.75, 1 and miss is
        // 1, 0.5, 0.125. The first-success chances are 0.5, 0.375, 0.125, giving 0.5 + 0.75 +
        // 0.375 = 1.625.
        if (i > 0)
            miss *= 1 - (*chance)[i - 1];
        first->push_back(c * miss);
        // After a certain success, all further terms would be zero.
        if (c >= 1 || k >= MaxCaculateTimes)
            break;
    }
    double expectation = 0;
    for (std::size_t k = 1; k <= first->size(); ++k)
        expectation += static_cast<double>(k) * (*first)[k - 1];
    Expectation = expectation;
    SExpectation = Text(Expectation);
    engine::Log::Info("Expected number of times:" + SExpectation);
    engine::Log::Info("Expected probability:" + Text(1 / Expectation));
    VexaListPool<double>::Despawn(chance);
    VexaListPool<double>::Despawn(first);
}
