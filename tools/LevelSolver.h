#pragma once

#include "engine/appfw/Language.h"
#include "engine/base/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {
class World;
}
class GameEntry;
class HeadlessGamePlayForm;
struct LevelData;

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
    // The English level set played ("A", "B" or "C"); empty for the languages with one level table.
    std::string LevelSet;
    int AuthoredLevels = 0;
    // Of the levels played, the authored ones (the first of them) and the generated ones.
    int AuthoredPlayed = 0;
    int GeneratedPlayed = 0;
    int Played = 0;
    int Completed = 0;
    std::vector<LevelResult> Faults;

    bool Clean() const { return Faults.empty() && Completed == Played; }
    // One line of counts, then one block per fault.
    std::string Describe() const;
};

struct SessionOptions {
    // Drives the shared generator and the private generators of the board laying.
    std::uint32_t Seed = 1;
    // The rules save the level in progress through the save manager, as in the game; off, they save nothing (the
    // completion still stores the next player level).
    bool KeepSaves = false;
    // The persistent data folder, kept at the end so that a later session reads its saves; empty takes a fresh
    // temporary folder.
    std::filesystem::path DataPath{};
    // Called after each swap the solver makes, before the frames that play it out.
    std::function<void()> OnSwap{};
    // The fake clock's UTC time at boot; a later session on the same data starts where the earlier one ended.
    engine::DateTime StartUtc{2024, 1, 15, 8, 0, 0, engine::DateTimeKind::Utc};
    // The remote parameter levelType, which picks the English level set: "B" and "C" play sets B and C, anything
    // else set A. Empty keeps what the configuration gives.
    std::string LevelType{};
    // After each won level the player goes on through the real result and home screens (closing the popups they
    // force) to the next level; off, nothing opens and the result screen's gains are committed directly.
    bool ThroughScreens = true;
};

// A booted game to play levels in. One per process: the game's state is process-wide.
class Session {
public:
    explicit Session(std::uint32_t seed = 1);
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the game's frames for the seconds given, the fake clock moving with them.
    void RunFor(float seconds);
    // Makes the language the content language.
    void UseLanguage(engine::appfw::Language language);
    // Starts the level of the current language and plays it to its end.
    LevelResult PlayLevel(int level);
    // Resumes the saved level as the level screen resumes it and plays it to its end.
    LevelResult PlayLevel(const LevelData& saved);
    // The authored levels of the language (only the first authoredLevels when given), then the first
    // generatedLevels levels past them; with screenedGenerated, only that many of the generated levels go on through
    // the result and home screens (when the session does), the others straight to the next level.
    LanguageReport PlayLanguage(engine::appfw::Language language, int generatedLevels,
                                std::optional<int> authoredLevels = std::nullopt,
                                std::optional<int> screenedGenerated = std::nullopt);

private:
    // Plays the started level to its end.
    LevelResult PlayStarted(LevelResult result);
    bool Settle(float maxSeconds);
    bool PlayOneGroup(int& swaps);
    std::string DescribeBoard() const;
    // From the completed level through the result and home screens until the level screen opens, which is closed
    // again (the solver plays on its own board); false with what stayed open when the road stalls.
    bool PassScreens(std::string& detail);
    // Whether a won level goes on through the result and home screens; off, the result's gains are committed at once.
    void SetThroughScreens(bool throughScreens);

    std::unique_ptr<engine::testing::World> m_World;
    std::unique_ptr<GameEntry> m_Entry;
    std::shared_ptr<HeadlessGamePlayForm> m_Board;
    int m_LevelScreenCloses = 0;
    std::function<void()> m_OnSwap;
    bool m_ThroughScreens = true;
    // The game's own way of opening a screen, kept while the solver opens none.
    std::function<void(int)> m_OpenScreen;
};

} // namespace LevelSolver
