#include "tools/LevelSolver.h"

#include "engine/appfw/SettingComponent.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaSettingRecord.h"
#include "game/state/SaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a player child writes through its pipe: first what it found stored, then each swap it made and each level it
// completed.
struct Report {
    enum Kind : int { Started = 1, Completed = 2, Swapped = 3 };
    int Type = 0;
    // Started: the stored player level; Completed and Swapped: the level in play.
    int Level = 0;
    // Started: the level of the stored level record, 0 when none is stored.
    int RecordLevel = 0;
    // Started: the settings file or the level record did not load.
    bool Damaged = false;
};

bool Send(int fd, const Report& report) {
    return write(fd, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
}

// The stored player level and level record as the booted game reads them.
Report WhatIsStored() {
    Report report{Report::Started, SaveManager::Instance()->Level()};
    const auto& settings = VexaGameEntryBase::Setting();
    const auto record = SaveManager::Instance()->LevelData();
    report.RecordLevel = record ? record->Level : 0;
    // Any record kept aside as unreadable counts, the pets' and the features' as much as the level's.
    const auto names = settings ? settings->GetAllSettingNames() : std::vector<std::string>{};
    const bool keptAside = std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return name.ends_with(VexaSettingRecord::CorruptSuffix);
    });
    report.Damaged = !settings || keptAside ||
                     (settings->HasSetting(SaveManager::levelDataKey) && !record) ||
                     std::filesystem::exists(DefaultSettingHelper::FilePath() + ".corrupt");
    return report;
}

// The child: boots the game on the data folder, reports what is stored and, when asked to, plays level after level
// from the stored player level with the game's own saves until it is killed, reporting each swap as it makes it.
[[noreturn]] void Player(const std::filesystem::path& data, std::uint32_t seed, bool playOn, int fd) {
    int code = 0;
    try {
        int level = 0;
        const auto reportSwap = [&] {
            if (!Send(fd, Report{Report::Swapped, level}))
                _exit(2);
        };
        LevelSolver::Session session(
            LevelSolver::SessionOptions{.Seed = seed, .KeepSaves = true, .DataPath = data, .OnSwap = reportSwap});
        session.UseLanguage(engine::appfw::Language::English);
        if (!Send(fd, WhatIsStored()))
            _exit(2);
        while (playOn) {
            // The level in play resumes from its record, as the game resumes it.
            level = SaveManager::Instance()->Level();
            const auto record = SaveManager::Instance()->LevelData();
            const bool resume = record && record->Level == level && !record->RelationshipDatas.empty();
            const auto result = resume ? session.PlayLevel(*record) : session.PlayLevel(level);
            if (result.Result != LevelSolver::Outcome::Completed) {
                std::fprintf(stderr, "level %d%s did not complete: %s\n", level, resume ? " (resumed)" : "",
                             result.Detail.c_str());
                _exit(3);
            }
            if (!Send(fd, Report{Report::Completed, level}))
                _exit(2);
        }
    } catch (...) {
        code = 4;
    }
    _exit(code);
}

class PlayerProcess {
public:
    PlayerProcess(const std::filesystem::path& data, std::uint32_t seed, bool playOn) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_Pid = fork();
        if (m_Pid == 0) {
            close(fds[0]);
            Player(data, seed, playOn, fds[1]);
        }
        close(fds[1]);
        m_Fd = fds[0];
    }
    ~PlayerProcess() {
        if (m_Pid > 0 && !m_Reaped) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Fd >= 0)
            close(m_Fd);
    }
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    // The next report; none when the child ended or wrote nothing for the time given (a hang).
    std::optional<Report> Next(std::chrono::milliseconds timeout) {
        pollfd fd{m_Fd, POLLIN, 0};
        if (m_Fd < 0 || poll(&fd, 1, static_cast<int>(timeout.count())) <= 0)
            return std::nullopt;
        Report report;
        if (read(m_Fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report))
            return std::nullopt;
        return report;
    }
    // Kills the child (when killed is set) and answers its exit status.
    int End(bool killed) {
        if (killed)
            kill(m_Pid, SIGKILL);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Reaped = true;
        return status;
    }
    bool Started() const { return m_Pid > 0 && m_Fd >= 0; }

private:
    pid_t m_Pid = -1;
    int m_Fd = -1;
    bool m_Reaped = false;
};

// Each round kills the child at a seeded moment of its play: after its first or second completed level, right at
// the report or a seeded number of swaps later (the child plays on meanwhile, so the kill may land in a save). The
// moments are counted in the child's reports, not in time, so the rounds test the same on a slow machine.
TEST(LevelSolverKill, AKilledGameNeverLosesACompletedLevelAndItsLevelRecordAlwaysLoads) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path data = pattern;

    constexpr int kRounds = 6;
    // Only a hung child takes this long to report: booting and a level take seconds even under the sanitizers.
    const auto hangTimeout = std::chrono::minutes(5);
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> completionsBeforeKill(1, 2);
    std::uniform_int_distribution<int> swapsBeforeKill(0, 12);
    // The level the last child started from and the last level reported completed; 0 before the first.
    int startedAt = 0;
    int lastCompleted = 0;
    int completedInAll = 0;
    // The level the last child plays next, as far as its reports tell.
    const auto playsNext = [&] { return lastCompleted >= startedAt ? lastCompleted + 1 : startedAt; };
    for (int round = 0; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool last = round == kRounds;
        PlayerProcess child(data, static_cast<std::uint32_t>(round + 1), !last);
        ASSERT_TRUE(child.Started());
        const auto stored = child.Next(hangTimeout);
        ASSERT_TRUE(stored && stored->Type == Report::Started) << "the game did not boot";

        EXPECT_FALSE(stored->Damaged) << "the stored records did not load";
        if (round == 0) {
            EXPECT_EQ(stored->Level, 1);
            EXPECT_EQ(stored->RecordLevel, 0);
        } else {
            // Each completion stores the next level before it is reported; one more may have completed unreported.
            EXPECT_GE(stored->Level, playsNext());
            EXPECT_LE(stored->Level, playsNext() + 1);
            // The record is of the level in play or of the one just completed, when any merge was saved.
            if (stored->RecordLevel != 0) {
                EXPECT_GE(stored->RecordLevel, stored->Level - 1);
                EXPECT_LE(stored->RecordLevel, stored->Level);
            }
        }
        startedAt = stored->Level;

        if (last) {
            const int status = child.End(false);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            break;
        }
        // The levels come one after the other from the stored one, and each swap is of the level in play.
        int completions = 0;
        int swapsSinceCompletion = 0;
        const auto take = [&](const Report& report) {
            if (report.Type == Report::Swapped) {
                EXPECT_EQ(report.Level, playsNext());
                ++swapsSinceCompletion;
                return;
            }
            EXPECT_EQ(report.Type, Report::Completed);
            EXPECT_EQ(report.Level, playsNext());
            lastCompleted = report.Level;
            ++completedInAll;
            ++completions;
            swapsSinceCompletion = 0;
        };
        const int killAfterCompletions = completionsBeforeKill(random);
        const int killAfterSwaps = swapsBeforeKill(random);
        SCOPED_TRACE("kill after " + std::to_string(killAfterCompletions) + " levels and " +
                     std::to_string(killAfterSwaps) + " swaps");
        while (completions < killAfterCompletions || swapsSinceCompletion < killAfterSwaps) {
            const auto report = child.Next(hangTimeout);
            ASSERT_TRUE(report) << "the game ended or hung while it played: " << child.End(true);
            take(*report);
        }
        const int status = child.End(true);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself: " << status;
        while (const auto report = child.Next(std::chrono::milliseconds(0)))
            take(*report);
    }
    EXPECT_GT(completedInAll, 0) << "no level was completed before a kill";

    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

} // namespace
