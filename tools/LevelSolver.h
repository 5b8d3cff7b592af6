#pragma once

#include "engine/appfw/Language.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {
class World;
}
class GameEntry;
class HeadlessGamePlayForm;

// Plays shipped levels to their end through the real rules on the headless board: the game boots headless with the
// shipped content, each level is started as the level screen starts it, and the solver swaps the four words of
// one parent into one row until the level completes or no group can be completed.
namespace LevelSolver {

enum class Outcome { Completed, Stalled, BuildError };

struct LevelResult {
    int Level = 0;
    Outcome Result = Outcome::Completed;
    // The board at the stall (six rows, highest first), or the build error.
    std::string Detail;
    int Swaps = 0;
};

struct LanguageReport {
    engine::appfw::Language Language = engine::appfw::Language::English;
    int AuthoredLevels = 0;
    int Played = 0;
    int Completed = 0;
    std::vector<LevelResult> Faults;

    bool Clean() const { return Faults.empty() && Completed == Played; }
    // One line of counts, then one block per fault.
    std::string Describe() const;
};

// A booted game to play levels in. One per process: the game's state is process-wide.
class Session {
public:
    // seed drives the shared generator and the private generators of the board laying.
    explicit Session(std::uint32_t seed = 1);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Makes the language the content language.
    void UseLanguage(engine::appfw::Language language);
    // Starts the level of the current language and plays it to its end.
    LevelResult PlayLevel(int level);
    // Every authored level of the language, then the first generatedLevels levels past them.
    LanguageReport PlayLanguage(engine::appfw::Language language, int generatedLevels);

private:
    bool Settle(float maxSeconds);
    bool PlayOneGroup(int& swaps);
    std::string DescribeBoard() const;

    std::unique_ptr<engine::testing::World> m_World;
    std::unique_ptr<GameEntry> m_Entry;
    std::shared_ptr<HeadlessGamePlayForm> m_Board;
    int m_LevelScreenCloses = 0;
};

} // namespace LevelSolver
