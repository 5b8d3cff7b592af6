#include "game/puzzle/AutoPlay.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/RemoteConfigManager.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using Board = std::weak_ptr<IGamePlayForm>;

// The auto-player's statics are reset with the framework's instances, once registered by the first change.
void RegisterReset() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    engine::RegisterReset([] {
        AutoPlay::Reset();
        registered = false;
    });
}

bool Running() {
    return AutoPlay::IsAutoPlay && RemoteConfigManager::Instance()->IsDebugMode();
}

// The board a plan was made on is still the open level screen, and its level is not over.
bool LevelGoesOn(const Board& board) {
    const auto form = board.lock();
    return form && form == GamePlayManager::Form() && !LevelManager::HaveCompleted();
}

// No merge in flight, and no middle merge or refill running (a refill runs after its merge has been counted off).
bool Settled() {
    return GamePlayManager::MixMergeNum() == 0 && !TouchManager::HaveMiddleAni();
}

// Waits until the board has settled; false when the level ended or its screen closed first.
engine::Task<bool> WaitSettled(Board board) {
    const auto done = [board] { return Settled() || !LevelGoesOn(board); };
    co_await engine::WaitUntil(done);
    co_return LevelGoesOn(board);
}

bool Holds(const WordItemPtr& tile, const std::string& parent) {
    return tile && tile->wordData && tile->wordData->ParentKey == parent;
}

bool RowHolds(int row, const std::string& parent) {
    const auto& tiles = GamePlayManager::GetWordItemsSameRow(row * GamePlayManager::rowSize);
    return std::all_of(tiles.begin(), tiles.end(), [&](const WordItemPtr& tile) { return Holds(tile, parent); });
}

// Plays the swaps of one plan; true when the last of them completed the target row.
engine::Task<bool> PlayPlan(AutoPlay::Plan plan, Board board) {
    const std::string rowText = "row " + std::to_string(plan.TargetRow);
    for (std::size_t i = 0; i < plan.Movers.size(); ++i) {
        if (!LevelGoesOn(board))
            co_return false;
        // A merge elsewhere (a swapped-out word completing its new row) may have refilled the plan's tiles.
        if (!Holds(plan.Movers[i], plan.Parent) || Holds(plan.Others[i], plan.Parent)) {
            VexaDebug::LogWarning0("AutoPlay: the board changed under the plan for \"" + plan.Parent +
                                   "\"; the plan ends.");
            co_return false;
        }
        co_await AutoPlay::ExchangeTwoWordItems(plan.Movers[i], plan.Others[i]);
        const bool completed = LevelGoesOn(board) && RowHolds(plan.TargetRow, plan.Parent);
        if (!co_await WaitSettled(board))
            co_return completed;
        if (completed)
            co_return true;
    }
    if (LevelGoesOn(board))
        VexaDebug::LogWarning0("AutoPlay: the swaps for \"" + plan.Parent + "\" did not complete " + rowText +
                               "; auto play waits for the next merge or level start.");
    co_return false;
}

engine::Task<void> PlayOneGroup() {
    const Board board = GamePlayManager::Form();
    if (!board.lock()) {
        VexaDebug::LogWarning0("AutoPlay: no level screen is open.");
        co_return;
    }
    // Switched off while waiting: no new plan.
    if (!co_await WaitSettled(board) || !Running())
        co_return;
    const std::optional<AutoPlay::Plan> plan = AutoPlay::MakePlan();
    if (!plan) {
        VexaDebug::LogWarning0("AutoPlay: no parent has all four of its words on the board; auto play waits for the "
                               "next merge or level start.");
        co_return;
    }
    // A group already in one row is merging.
    if (!plan->Movers.empty())
        co_await PlayPlan(*plan, board);
}

} // namespace

void AutoPlay::StartAutoPlay() {
    if (!RemoteConfigManager::Instance()->IsDebugMode()) {
        VexaDebug::LogWarning0("AutoPlay: debug mode is off; auto play does not start.");
        return;
    }
    VexaDebug::Log("AutoPlay Started", "FFCC00", "");
    RegisterReset();
    IsAutoPlay = true;
    SetSpeed(AutoSpeed);
    // Without a level screen the next level start plans the first group.
    if (GamePlayManager::Form())
        GetSameGroupWordItems();
}

void AutoPlay::StopAutoPlay() {
    VexaDebug::Log("AutoPlay Stopped", "FFCC00", "");
    IsAutoPlay = false;
    SetSpeed(1);
}

void AutoPlay::SetSpeed(int speed) {
    // Without the framework (the rules' own tests) the time scale is set directly.
    if (const auto& base = VexaGameEntryBase::Base())
        base->SetGameSpeed(static_cast<float>(speed));
    else
        engine::Time::SetTimeScale(static_cast<float>(speed));
}

void AutoPlay::GetSameGroupWordItems() {
    if (!Running())
        return;
    RegisterReset();
    if (s_Playing) {
        s_NextRequested = true;
        return;
    }
    // One task plays plan after plan while each asks for the next.
    auto drive = []() -> engine::Task<void> {
        struct Playing {
            Playing() { s_Playing = true; }
            ~Playing() {
                s_Playing = false;
                s_NextRequested = false;
            }
        } playing;
        do {
            s_NextRequested = false;
            co_await PlayOneGroup();
        } while (s_NextRequested && Running());
    };
    drive().Forget();
}

std::optional<AutoPlay::Plan> AutoPlay::MakePlan() {
    const std::vector<WordItemPtr> group = GamePlayManager::HandleWordProp4();
    if (group.empty())
        return std::nullopt;
    Plan plan;
    plan.Parent = group.front()->wordData->ParentKey.value_or("");

    // Rows in order of their first group tile, each with its group tiles in board order.
    std::vector<std::pair<int, std::vector<WordItemPtr>>> rows;
    for (const auto& tile : group) {
        const int row = GamePlayManager::GetRowIndex(tile->ID);
        auto found = std::find_if(rows.begin(), rows.end(), [row](const auto& entry) { return entry.first == row; });
        if (found == rows.end())
            rows.push_back({row, {tile}});
        else
            found->second.push_back(tile);
    }
    if (rows.size() == 1) {
        plan.TargetRow = rows.front().first;
        return plan;
    }
    // The row with the most group tiles; the first of them on a tie.
    const auto target = std::max_element(
        rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    plan.TargetRow = target->first;
    for (const auto& [row, tiles] : rows)
        if (row != plan.TargetRow)
            plan.Movers.insert(plan.Movers.end(), tiles.begin(), tiles.end());
    for (const auto& tile : GamePlayManager::GetWordItemsSameRow(plan.TargetRow * GamePlayManager::rowSize))
        if (!Holds(tile, plan.Parent))
            plan.Others.push_back(tile);
    const std::size_t count = std::min(plan.Movers.size(), plan.Others.size());
    plan.Movers.resize(count);
    plan.Others.resize(count);
    return plan;
}

engine::Task<void> AutoPlay::ExchangeTwoWordItems(WordItemPtr item1, WordItemPtr item2) {
    if (!item1 || !item2) {
        VexaDebug::LogWarning0("ExchangeTwoWordItems: one or both items are null");
        co_return;
    }
    if (item1 == item2)
        co_return;
    if (item1->IsInterlocked || item2->IsInterlocked || item1->HaveMerged || item2->HaveMerged) {
        VexaDebug::LogWarning0("ExchangeTwoWordItems: one of items is locked or already merged");
        co_return;
    }
    const Board board = GamePlayManager::Form();
    if (!board.lock()) {
        VexaDebug::LogWarning0("ExchangeTwoWordItems: no level screen is open");
        co_return;
    }
    const ExchangeData toFirst(item2->Position(), item2->wordData);
    const ExchangeData toSecond(item1->Position(), item1->wordData);
    auto pending = std::make_shared<int>(2);
    item1->BeExchange(toFirst, [pending] { --*pending; });
    item2->BeExchange(toSecond, [pending] { --*pending; });
    const GamePlayManager::WaitCallback landed = [pending] { return *pending <= 0; };
    if (!GamePlayManager::IsSameRow(item1->ID, item2->ID)) {
        GamePlayManager::HandleRowSameGroup(item1->ID, landed);
        GamePlayManager::HandleRowSameGroup(item2->ID, landed);
    }
    const auto over = [pending, board] { return *pending <= 0 || board.lock() != GamePlayManager::Form(); };
    if (!co_await GamePlayManager::WaitFor(over, GamePlayManager::MergeWaitSeconds))
        VexaDebug::LogWarning0("ExchangeTwoWordItems: the words did not land in time");
}

void AutoPlay::Install() {
    LevelFlowHooks::IsAutoPlay = [] { return IsAutoPlay; };
    LevelFlowHooks::AutoPlayNextStep = [] { GetSameGroupWordItems(); };
}

void AutoPlay::Reset() {
    IsAutoPlay = false;
    s_Playing = false;
    s_NextRequested = false;
}
