#pragma once

#include "engine/base/Format.h"
#include "game/puzzle/GameEditorManager.h"
#include "game/puzzle/LevelManager.h"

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

} // namespace level_build
