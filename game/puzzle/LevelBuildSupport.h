#pragma once

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/puzzle/GameEditorManager.h"
#include "game/puzzle/LevelManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

// Helpers shared by the level model, the board laying and the level generator.
namespace level_build {

template <class... Args> std::string Text(std::string_view format, const Args&... args) {
    return engine::Format(engine::Culture::Invariant(), format, args...);
}

// Records a fault of the level in play in the level error log.
inline void ReportLevelFault(const std::string& message) {
    GameEditorManager::Instance()->AddErrorLevel(LevelManager::CurLevel(), message);
}

// The private generator made for one laying or one level generation: seeded from the device, or from
// LevelManager::privateSeedOverride() when a test scripts it.
class PrivateRandom {
public:
    PrivateRandom() : m_Generator(LevelManager::privateSeedOverride().value_or(std::random_device{}())) {}

    // An integer in [0, INT_MAX).
    int Next() { return Next(0, INT_MAX); }
    // An integer in [0, max); 0 when max <= 0.
    int Next(int max) { return Next(0, max); }
    // An integer in [min, max); min when max <= min.
    int Next(int min, int max) {
        if (max <= min)
            return min;
        return std::uniform_int_distribution<int>(min, max - 1)(m_Generator);
    }

private:
    std::mt19937 m_Generator;
};

// The most middle words a level may ask for: far beyond what a board holds, and small enough to add to.
inline constexpr int MostMiddleWords = 1000;

// A middle-word count drawn from [min, max] (max below min draws min), kept in [0, MostMiddleWords]: a table row
// past that is logged and held at the bound instead of overflowing where it is added.
inline int DrawMiddleWordCount(int min, int max, int level) {
    const int high = std::max(min, max);
    const int low = std::clamp(min, 0, MostMiddleWords);
    const int top = std::clamp(high, 0, MostMiddleWords);
    if (low != min || top != high)
        engine::Log::Error(Text("MiddleNum {0},{1} of level {2} is out of 0..{3}; the level counts {4} to {5}.", min,
                                max, level, MostMiddleWords, low, top));
    return engine::Random::Range(low, top + 1);
}

} // namespace level_build
