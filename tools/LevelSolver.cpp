#include "tools/LevelSolver.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/content/LanguageManager.h"
#include "game/home/ResultGains.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/HeadlessGamePlayForm.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/shell/GameEntry.h"
#include "game/state/LevelData.h"
#include "game/state/RemoteConfigManager.h"
#include "tools/LevelSolverScreens.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

namespace LevelSolver {

namespace {

// Frames of a twentieth of a second: every flight and wait of the rules lasts several frames.
constexpr float FrameSeconds = 0.05f;
// A level needs 6 to 30 merges of at most three swaps each; more swaps than this is a solver loop.
constexpr int MaxSwaps = 400;
constexpr int LevelScreenId = static_cast<int>(UIFormId::GamePlayForm);
// The result screen's chain with its flights, and a chest or a forced popup or two: well under a minute of frames.
constexpr float ScreensSeconds = 60.0f;

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Completed:
        return "completed";
    case Outcome::Stalled:
        return "stalled";
    case Outcome::BuildError:
        return "build error";
    }
    return "?";
}

// The screens the start opens first: the level screen (under the first-play guide on a first launch), the home
// screen, or the pet home once pets are unlocked.
constexpr UIFormId FirstScreens[] = {UIFormId::GamePlayForm, UIFormId::HomeForm, UIFormId::PetHomeForm};

bool FirstScreenOpen() {
    return std::any_of(std::begin(FirstScreens), std::end(FirstScreens),
                       [](UIFormId id) { return static_cast<bool>(UIExtension::GetUIForm(GameEntry::UI(), id)); });
}

// The first scene's configuration, which every start reads first.
constexpr const char* FirstSceneConfig = "Config/FirstScene.json";

// Without the content the game stops before its main procedure; the solver says what is missing instead.
void RequireContent(const engine::testing::World& world) {
    std::error_code error;
    if (!std::filesystem::exists(world.ContentRoot() / FirstSceneConfig, error))
        throw std::runtime_error("found no content: " + (world.ContentRoot() / FirstSceneConfig).string() +
                                 " does not exist (the content root follows the source folder, " +
                                 engine::testing::World::SourceDir().string() + "; VEXA_SOURCE_DIR sets it)");
    const auto& generated = world.GeneratedContentRoot();
    if (!generated.empty() && !std::filesystem::is_directory(generated, error))
        throw std::runtime_error("found no generated content: " + generated.string() +
                                 " does not exist (the build writes it; VEXA_GENERATED_CONTENT_DIR sets it)");
}

bool InMain() {
    const auto& procedure = GameEntry::Procedure();
    return procedure && procedure->CurrentProcedureName() == "ProcedureMain";
}

// The English level set the language service plays: B or C when handed, else A.
std::string EnglishLevelSetName() {
    const auto set = LanguageManager::Instance()->EnglishLevelSet();
    if (set == VexaDifficultLevelSet::EnB)
        return "B";
    if (set == VexaDifficultLevelSet::EnC)
        return "C";
    return "A";
}

// The board's unsolved tiles by their parent, in board order.
std::map<std::string, std::vector<int>> TilesByParent(const HeadlessGamePlayForm& board) {
    std::map<std::string, std::vector<int>> byParent;
    for (const auto& tile : board.WordItems()) {
        if (!tile->HaveMerged && tile->wordData && tile->wordData->ParentKey)
            byParent[*tile->wordData->ParentKey].push_back(tile->ID);
    }
    return byParent;
}

int RowOf(int id) {
    return GamePlayManager::GetRowIndex(id);
}

} // namespace

std::string LanguageReport::Describe() const {
    std::string text = engine::appfw::ToString(Language) + (LevelSet.empty() ? "" : ", set " + LevelSet) + ": " +
                       std::to_string(Played) + " levels played (" + std::to_string(AuthoredPlayed) + " of " +
                       std::to_string(AuthoredLevels) + " authored, " + std::to_string(GeneratedPlayed) +
                       " generated), " + std::to_string(Completed) + " completed";
    int stalls = 0;
    int buildErrors = 0;
    for (const auto& fault : Faults)
        (fault.Result == Outcome::Stalled ? stalls : buildErrors) += 1;
    text += ", " + std::to_string(stalls) + " stalled, " + std::to_string(buildErrors) + " build errors\n";
    for (const auto& fault : Faults)
        text += "  level " + std::to_string(fault.Level) + " " + OutcomeName(fault.Result) + " after " +
                std::to_string(fault.Swaps) + " swaps: " + fault.Detail + "\n";
    return text;
}

Session::Session(std::uint32_t seed) : Session(SessionOptions{.Seed = seed}) {}

Session::Session(const SessionOptions& options) : m_OnSwap(options.OnSwap), m_ThroughScreens(options.ThroughScreens) {
    m_World = std::make_unique<engine::testing::World>(engine::testing::WorldOptions{
        .CreateComponents = true, .Seed = options.Seed, .StartUtc = options.StartUtc, .DataPath = options.DataPath});
    RequireContent(*m_World);
    engine::Scene::Reset();
    GameEntry::CreateFirstScene(engine::appfw::SceneConfigLoader::LoadFirstScene());
    m_Entry = std::make_unique<GameEntry>();
    m_Entry->Start();
    if (!m_World->RunUntil(InMain, 60.0f))
        throw std::runtime_error("the game did not reach its main procedure");
    // The solver plays on its own board: the first screen that the start opens is closed again.
    if (!m_World->RunUntil(FirstScreenOpen, 60.0f))
        throw std::runtime_error("the game did not open its first screen");
    for (const UIFormId id : FirstScreens)
        if (UIExtension::HasUIForm(GameEntry::UI(), id))
            UIExtension::CloseUIForm(GameEntry::UI(), id);
    m_World->RunFor(0.1f);

    if (!options.LevelType.empty()) {
        // As a push of remote configuration: the parameter is read, then handed to the language service.
        const auto& remote = RemoteConfigManager::Instance();
        remote->ParseLevelTypeConfigData(options.LevelType);
        if (remote->HandOver)
            remote->HandOver();
    }
    LevelManager::privateSeedOverride() = options.Seed;
    if (!options.KeepSaves)
        LevelFlowHooks::SaveLevelData = [] {};
    m_OpenScreen = LevelFlowHooks::OpenUIForm;
    SetThroughScreens(m_ThroughScreens);
    // The level screen is the solver's board: the completion's closing of it is counted, not done.
    LevelFlowHooks::HasUIForm = [](int) { return true; };
    LevelFlowHooks::CloseUIForm = [this](int id) {
        if (id == LevelScreenId)
            ++m_LevelScreenCloses;
    };
}

Session::~Session() {
    // The hooks capture the session; the world's end resets the level state.
    LevelFlowHooks::Reset();
    m_Board.reset();
}

void Session::SetThroughScreens(bool throughScreens) {
    m_ThroughScreens = throughScreens;
    if (throughScreens) {
        LevelFlowHooks::OpenUIForm = m_OpenScreen;
        return;
    }
    // No screen opens, but what the result screen commits to the features is, so that the features play along.
    LevelFlowHooks::OpenUIForm = [](int id) {
        if (id == static_cast<int>(UIFormId::ResultForm) || id == static_cast<int>(UIFormId::PetResultForm)) {
            ResultGains::Commit();
            ResultGains::RollRounds();
        }
    };
}

void Session::RunFor(float seconds) {
    m_World->RunFor(seconds, FrameSeconds);
}

void Session::UseLanguage(engine::appfw::Language language) {
    GameEntry::Localization()->SetLanguage(language);
    LanguageManager::Instance()->RefreshLanguageMiddleMappingInfos();
}

bool Session::Settle(float maxSeconds) {
    const auto settled = [this] {
        if (LevelManager::HaveCompleted())
            return true;
        return GamePlayManager::MixMergeNum() == 0 && !TouchManager::HaveMiddleAni() &&
               TouchManager::CanBeInteracted() && m_Board->FakesInUse() == 0;
    };
    return m_World->RunUntil(settled, maxSeconds, FrameSeconds);
}

// One swap towards a row of four words of one parent: middle words' groups first, since their merge brings new
// words, and among them the parent whose words already share a row most.
bool Session::PlayOneGroup(int& swaps) {
    std::optional<std::string> best;
    int bestRow = -1;
    int bestInRow = -1;
    bool bestIsMiddle = false;
    const auto byParent = TilesByParent(*m_Board);
    for (const auto& [parent, ids] : byParent) {
        if (ids.size() < static_cast<std::size_t>(GamePlayManager::rowSize))
            continue;
        const auto parentWord = LevelManager::WordDatas().find(parent);
        const bool isMiddle =
            parentWord != LevelManager::WordDatas().end() && parentWord->second->Type == WordType::Middle;
        std::map<int, int> perRow;
        for (const int id : ids)
            ++perRow[RowOf(id)];
        for (const auto& [row, count] : perRow) {
            if ((isMiddle && !bestIsMiddle) || (isMiddle == bestIsMiddle && count > bestInRow)) {
                best = parent;
                bestRow = row;
                bestInRow = count;
                bestIsMiddle = isMiddle;
            }
        }
    }
    if (!best)
        return false;
    int outside = -1;
    for (const int id : byParent.at(*best)) {
        if (RowOf(id) != bestRow) {
            outside = id;
            break;
        }
    }
    if (outside < 0) {
        // The four share a row that was never checked (the check runs only after a swap between rows): swap one
        // out, and the next swap brings it back.
        for (const auto& tile : m_Board->WordItems()) {
            if (RowOf(tile->ID) != bestRow && !tile->HaveMerged) {
                ++swaps;
                return m_Board->Swap(bestRow * GamePlayManager::rowSize, tile->ID);
            }
        }
        return false;
    }
    for (int slot = 0; slot < GamePlayManager::rowSize; ++slot) {
        const int id = bestRow * GamePlayManager::rowSize + slot;
        const auto& word = m_Board->WordItems()[id]->wordData;
        if (word && word->ParentKey == best)
            continue;
        ++swaps;
        return m_Board->Swap(outside, id);
    }
    return false;
}

std::string Session::DescribeBoard() const {
    std::string text;
    for (int row = GamePlayManager::rowCount - 1; row >= 0; --row) {
        text += "\n    row " + std::to_string(row) + ":";
        for (int slot = 0; slot < GamePlayManager::rowSize; ++slot) {
            const auto& tile = m_Board->WordItems()[row * GamePlayManager::rowSize + slot];
            const auto& word = tile->wordData;
            text += " " + (word ? word->Key + "<" + word->ParentKey.value_or("") + ">" : std::string("-"));
            if (tile->HaveMerged)
                text += "*";
        }
    }
    text += "\n    waiting: " + std::to_string(LevelManager::Level2WordCache().size()) + " under finals, " +
            std::to_string(LevelManager::Level3WordCache().size()) + " under middle words";
    return text;
}

LevelResult Session::PlayLevel(int level) {
    LevelResult result;
    result.Level = level;
    m_World->Logs().Clear();
    // As the level screen does for every new level: a fresh board, the rules' level state, the gates open once the
    // tiles show.
    m_Board = HeadlessGamePlayForm::CreateRegistered();
    GamePlayManager::Init();
    if (!LevelManager::StartLevel(level)) {
        result.Result = Outcome::BuildError;
        for (const auto& message : m_World->Logs().Messages()) {
            if (message.Level == engine::LogLevel::Error)
                result.Detail += (result.Detail.empty() ? "" : " / ") + message.Text;
        }
        return result;
    }
    return PlayStarted(std::move(result));
}

LevelResult Session::PlayLevel(const LevelData& saved) {
    LevelResult result;
    result.Level = saved.Level;
    m_World->Logs().Clear();
    m_Board = HeadlessGamePlayForm::CreateRegistered();
    GamePlayManager::Init();
    LevelManager::StartLevel(saved);
    GamePlayManager::SetLevelData(saved);
    m_Board->SetGroupWithWordDatas(saved);
    return PlayStarted(std::move(result));
}

LevelResult Session::PlayStarted(LevelResult result) {
    TouchManager::SetCanBeInteracted(true);
    TouchManager::SetCanTapBtn(true);

    const int closesBefore = m_LevelScreenCloses;
    while (!LevelManager::HaveCompleted()) {
        if (!Settle(30.0f)) {
            result.Result = Outcome::Stalled;
            result.Detail = "the merges did not settle" + DescribeBoard();
            return result;
        }
        if (LevelManager::HaveCompleted())
            break;
        if (result.Swaps >= MaxSwaps || !PlayOneGroup(result.Swaps)) {
            result.Result = Outcome::Stalled;
            result.Detail = (result.Swaps >= MaxSwaps ? "no end after the most swaps a level needs"
                                                      : "no group of four on the board") +
                            DescribeBoard();
            return result;
        }
        if (m_OnSwap)
            m_OnSwap();
    }
    // The completion sequence runs to its end: it closes the level screen.
    const bool closed = m_World->RunUntil([&] { return m_LevelScreenCloses > closesBefore; }, 30.0f, FrameSeconds);
    if (!closed) {
        result.Result = Outcome::Stalled;
        result.Detail = "the completion did not close the level screen";
    } else if (m_ThroughScreens && !PassScreens(result.Detail)) {
        result.Result = Outcome::Stalled;
    }
    return result;
}

bool Session::PassScreens(std::string& detail) {
    ScreenWalk walk;
    const bool reached = m_World->RunUntil([&walk] { return walk.Step() == ScreenWalk::Move::LevelScreenOpen; },
                                           ScreensSeconds, FrameSeconds);
    if (!reached) {
        detail = "the result and home screens did not lead to the next level; open: " + OpenFormNames();
        for (const auto& message : m_World->Logs().Messages()) {
            if (message.Level >= engine::LogLevel::Warning)
                detail += "\n    " + message.Text;
        }
        return false;
    }
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    m_World->RunFor(FrameSeconds, FrameSeconds);
    return true;
}

LanguageReport Session::PlayLanguage(engine::appfw::Language language, int generatedLevels,
                                     std::optional<int> authoredLevels, std::optional<int> screenedGenerated) {
    UseLanguage(language);
    LanguageReport report;
    report.Language = language;
    if (language == engine::appfw::Language::English)
        report.LevelSet = EnglishLevelSetName();
    report.AuthoredLevels = LanguageManager::Instance()->GetMaxLevel();
    const auto play = [&](int level) {
        LevelResult result = PlayLevel(level);
        ++report.Played;
        if (result.Result == Outcome::Completed)
            ++report.Completed;
        else
            report.Faults.push_back(std::move(result));
    };
    report.AuthoredPlayed = std::clamp(authoredLevels.value_or(report.AuthoredLevels), 0, report.AuthoredLevels);
    for (int level = 1; level <= report.AuthoredPlayed; ++level)
        play(level);
    report.GeneratedPlayed = std::max(generatedLevels, 0);
    const bool throughScreens = m_ThroughScreens;
    for (int level = report.AuthoredLevels + 1; level <= report.AuthoredLevels + report.GeneratedPlayed; ++level) {
        if (throughScreens && screenedGenerated && level - report.AuthoredLevels > *screenedGenerated)
            SetThroughScreens(false);
        play(level);
    }
    SetThroughScreens(throughScreens);
    return report;
}

} // namespace LevelSolver
