#include "tools/LevelSolver.h"

#include "engine/base/Clock.h"
#include "engine/base/TimeSpan.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaTimeUtils.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/pets/PetManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

constexpr int kLevels = 40;
// Four levels a day, so the forty levels span ten days.
constexpr int kLevelsPerDay = 4;

// What the player's records hold, as the managers answer after a boot.
struct Snapshot {
    int Level = 0;
    std::int64_t Gold = 0;
    int PetCoin = 0;
    int PetCount = 0;
    int EquippedPet = 0;
    int EquippedEnergy = 0;
    int SeedCount = 0;
    int DailyProgress = 0;
    int DailyRewardId = 0;
    int PassItems = 0;
    int Shovels = 0;
    int SevenDayPoints = 0;
    int DuelScore = 0;

    bool operator==(const Snapshot&) const = default;
    friend void PrintTo(const Snapshot& s, std::ostream* out) {
        *out << "level " << s.Level << ", gold " << s.Gold << ", pet coins " << s.PetCoin << ", pets " << s.PetCount
             << " (equipped " << s.EquippedPet << " with " << s.EquippedEnergy << " energy), seeds " << s.SeedCount
             << ", daily " << s.DailyProgress << " at step " << s.DailyRewardId << ", pass items " << s.PassItems
             << ", shovels " << s.Shovels << ", seven-day points " << s.SevenDayPoints << ", duel score "
             << s.DuelScore;
    }
};

Snapshot Read() {
    auto& save = *SaveManager::Instance();
    auto& pets = *PetManager::Instance();
    Snapshot s;
    s.Level = save.Level();
    s.Gold = save.Gold();
    s.PetCoin = pets.PetCoin();
    s.PetCount = pets.PetCount();
    s.EquippedPet = pets.CurrentEquipPetId();
    s.EquippedEnergy = s.EquippedPet > 0 ? pets.GetPetCurEnergy(s.EquippedPet) : 0;
    s.SeedCount = save.SeedCount();
    s.DailyProgress = save.CurrentDailyTaskProgress();
    s.DailyRewardId = save.CurRewardId();
    s.PassItems = static_cast<int>(PassManager::Instance()->Data().CollectedItemCount);
    s.Shovels = DiggingManager::Instance()->ShovelCount();
    s.SevenDayPoints =
        SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(TaskType::SevenDayTaskPoint));
    s.DuelScore = RacingDuelManager::Instance()->GetPlayerScore();
    return s;
}

// The level at which each feature first answered "unlocked", by name.
using Unlocks = std::map<std::string, int>;

void NoteUnlocks(Unlocks& unlocks) {
    const int level = SaveManager::Instance()->Level();
    const auto note = [&](const std::string& name, bool open) {
        if (open && !unlocks.contains(name))
            unlocks[name] = level;
    };
    note("pets", PetManager::Instance()->CheckIsUnlock(0));
    note("garden", GardenManager::Instance()->CheckIsActive(level));
    note("daily", DailyTaskManager::Instance()->CheckIsActive());
    note("pass", PassManager::Instance()->CheckIsUnlock(0));
    note("seven", SevenDaysTaskManager::Instance()->CheckIsUnlock(0));
    note("digging", DiggingManager::Instance()->CheckIsUnlock(0));
    note("duel", RacingDuelManager::Instance()->CheckIsUnlock(0));
}

// What the screens that are not built yet would do between two levels: the result screen's first seven-day popup,
// the pet home's first opening, the duel's forms, the pets cared for and every due reward claimed.
class Player {
public:
    void BetweenLevels() {
        auto& tasks = *SevenDaysTaskManager::Instance();
        if (tasks.CheckCanForcePop())
            tasks.MarkHaveForcePop();
        // The pet home's first opening: pet 1 and the first coins.
        auto& pets = *PetManager::Instance();
        if (pets.CheckIsUnlock(0) && pets.CheckIsFirstUnlock()) {
            EXPECT_EQ(pets.Lottery("1"), 1);
            pets.AddPetCoin(pets.petConfigData ? pets.petConfigData->initPetCoin : 0);
            pets.MarkNotFirstUnlock();
        }
        // The duel's forms: its settlement once its time is up, a new duel from its popup.
        auto& duel = *RacingDuelManager::Instance();
        if (duel.GetRacingDuelStep() == RacingDuelStep::InTheDuel && !duel.CheckIsInDuel())
            duel.EndDuelAndDistributeRewards();
        if (duel.GetRacingDuelStep() == RacingDuelStep::PendingSettlement) {
            duel.ResetDuel();
            ++DuelsSettled;
        }
        if (duel.CheckIsUnlock(0) && duel.GetRacingDuelStep() == RacingDuelStep::NotBegun)
            duel.StartNewDuel();
        CareForPets();
        ClaimDailyReward();
        ClaimSevenDayTasks();
    }

    int Draws = 0;
    int NewPetCards = 0;
    int DuplicateCards = 0;
    int Productions = 0;
    int Rests = 0;
    int RestsEnded = 0;
    int DailyClaims = 0;
    int SevenDayClaims = 0;
    int DuelsSettled = 0;
    std::int64_t GoldFromClaims = 0;

private:
    void CareForPets() {
        auto& pets = *PetManager::Instance();
        if (!pets.CheckIsUnlock(0))
            return;
        // An egg whenever the coins pay for one.
        while (pets.PetCoin() >= pets.GetLotteryCost()) {
            const int before = pets.PetCount();
            const int coins = pets.PetCoin();
            const int price = pets.GetLotteryCost();
            ASSERT_GT(pets.TryBuyLottery(), 0) << "a draw the coins pay for gives a pet";
            EXPECT_EQ(pets.PetCoin(), coins - price) << "the draw is paid once";
            ++Draws;
            (pets.PetCount() > before ? NewPetCards : DuplicateCards) += 1;
        }
        if (pets.PetCount() == 0)
            return;
        if (pets.CurrentEquipPetId() <= 0)
            pets.SetCurrentEquipPetId(pets.GetRandomHaveEnergyPetId());
        const int pet = pets.CurrentEquipPetId();
        // The pet home's view wakes a rested pet.
        pets.HandleOutRestState(pet);
        if (pets.GetCurrentPetState() == PetState::Rest) {
            Rests += m_Resting ? 0 : 1;
            m_Resting = true;
            return;
        }
        RestsEnded += m_Resting ? 1 : 0;
        m_Resting = false;
        if (pets.CheckCanStartProduction()) {
            pets.TryStartProduction();
            ASSERT_EQ(pets.GetCurrentPetState(), PetState::Producing);
            const int energy = pets.GetPetCurEnergy(pet);
            const int coins = pets.PetCoin();
            engine::Clock::Advance(pets.GetProductionFinishRemainingTime());
            ASSERT_TRUE(pets.CheckIsFinishProduct());
            const int paid = pets.GetPetCoinNumOfCurrentPet();
            pets.DistributeReward(ActivityName::petCollection);
            EXPECT_GE(pets.PetCoin(), coins + paid) << "a collection pays the pet's coins";
            EXPECT_EQ(pets.GetPetCurEnergy(pet), energy - 1) << "a collection spends one energy";
            ++Productions;
        }
    }
    void ClaimDailyReward() {
        auto& save = *SaveManager::Instance();
        auto& daily = *DailyTaskManager::Instance();
        if (!daily.CheckIsActive() || save.CurrentDailyTaskProgress() < daily.GetNextRewardMaxProgress())
            return;
        const int step = save.CurRewardId();
        const std::int64_t gold = save.Gold();
        if (!daily.TryClaimReward(step))
            return;
        ++DailyClaims;
        GoldFromClaims += save.Gold() - gold;
        EXPECT_FALSE(daily.TryClaimReward(step)) << "a step is claimed once";
    }
    void ClaimSevenDayTasks() {
        auto& tasks = *SevenDaysTaskManager::Instance();
        if (!tasks.CheckIsUnlock(0))
            return;
        for (int day = 1; day <= 7; ++day) {
            for (const auto& row : tasks.GetSevenDaysTaskInfoByDay(day)) {
                if (tasks.GetTaskState(row->Id()) != TaskState::Completed)
                    continue;
                ASSERT_TRUE(tasks.CollectTaskReward(row->Id()));
                EXPECT_FALSE(tasks.CollectTaskReward(row->Id())) << "task " << row->Id() << " is claimed once";
                ++SevenDayClaims;
            }
        }
    }

    bool m_Resting = false;
};

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-scenario-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path{};
}

// A fresh save plays its first forty levels through the real level flow with the shipped content: four levels a
// day over ten simulated days, the app started anew each day, and at the end once more on the same moment.
TEST(FeatureScenario, AFreshSavePlaysFortyLevelsOverTenDaysAndKeepsEverythingAcrossRestarts) {
    const auto data = FreshFolder();
    ASSERT_FALSE(data.empty());
    Player player;
    Unlocks unlocks;
    engine::DateTime now{2024, 1, 15, 8, 0, 0, engine::DateTimeKind::Utc};
    Snapshot before;
    std::int64_t sevenDayRoundStart = 0;
    bool sevenDayRoundRolled = false;
    int firstPassId = -1;
    bool passRoundRolled = false;
    for (int day = 0; day < kLevels / kLevelsPerDay; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        LevelSolver::Session session(LevelSolver::SessionOptions{
            .Seed = static_cast<std::uint32_t>(day + 1), .KeepSaves = true, .DataPath = data, .StartUtc = now});
        session.UseLanguage(engine::appfw::Language::English);
        for (int played = 0; played < kLevelsPerDay; ++played) {
            const int level = SaveManager::Instance()->Level();
            const auto result = session.PlayLevel(level);
            ASSERT_EQ(result.Result, LevelSolver::Outcome::Completed) << "level " << level << ": " << result.Detail;
            ASSERT_EQ(SaveManager::Instance()->Level(), level + 1);
            player.BetweenLevels();
            if (HasFatalFailure())
                return;
            NoteUnlocks(unlocks);
            auto& tasks = *SevenDaysTaskManager::Instance();
            if (tasks.CheckIsUnlock(0)) {
                if (sevenDayRoundStart == 0)
                    sevenDayRoundStart = tasks.Data().ThisRoundStartTime;
                sevenDayRoundRolled |= tasks.Data().ThisRoundStartTime > sevenDayRoundStart;
            }
            auto& pass = *PassManager::Instance();
            if (pass.CheckIsUnlock(0)) {
                if (firstPassId < 0)
                    firstPassId = pass.Data().PassId;
                passRoundRolled |= pass.Data().PassId != firstPassId;
            }
        }
        before = Read();
        now = engine::Clock::Now();
        if (day + 1 < kLevels / kLevelsPerDay)
            now = now.AddDays(1);
    }

    // Each feature opens within the first levels, by its own rule over its remote parameter: the pets, the daily
    // track and the duel at their level, the seven-day event at its level once its popup showed, the garden, the
    // pass and the digging event on the level after theirs.
    EXPECT_EQ(unlocks, (Unlocks{{"pets", 3}, {"daily", 3}, {"garden", 4}, {"seven", 4}, {"pass", 5}, {"digging", 6},
                                {"duel", 6}}));
    // The counters moved and the rewards came, each once.
    EXPECT_GT(player.Draws, 0);
    EXPECT_GT(player.NewPetCards, 0);
    EXPECT_GT(player.Productions, 0);
    EXPECT_GT(player.Rests, 0) << "a pet out of energy rests";
    EXPECT_GT(player.RestsEnded, 0) << "and comes out of its rest a day later";
    EXPECT_GT(before.PetCount, 0);
    EXPECT_GT(before.SeedCount, 0);
    EXPECT_GT(before.Shovels, 0);
    EXPECT_GT(player.DailyClaims, 0);
    EXPECT_GT(player.SevenDayClaims, 0);
    EXPECT_GT(player.DuelsSettled, 0);
    // A week has gone by: the seven-day round and the pass round rolled.
    EXPECT_TRUE(sevenDayRoundRolled);
    EXPECT_TRUE(passRoundRolled);

    {
        LevelSolver::Session session(
            LevelSolver::SessionOptions{.Seed = 99, .KeepSaves = true, .DataPath = data, .StartUtc = now});
        EXPECT_EQ(Read(), before) << "the restart reads back what the last run saved";
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

} // namespace
