#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"

#include <array>
#include <string>
#include <vector>

// The log of a level test run: the levels that passed and the errors the level builder reported for each level.
// Outside a test run nothing is recorded. Main thread only.
class GameEditorManager : public VexaInstance<GameEditorManager> {
public:
    // Opens a test run with an empty log.
    void StartTest();
    void EndTest();
    void ResetCurrentLevelConfirmStatus();
    // Records the level as passed while a run is open and no error was reported for the current level.
    void TryAddConfirmLevel(int level);
    // Records an error of the level while a run is open; the current level is then not confirmed.
    void AddErrorLevel(int level, const std::string& errors);
    // Ends the test run and writes its report (faulty levels with their errors, then the confirmed levels) as
    // "Report/LevelReport<infoId>.txt" under the persistent data folder. Returns the file's path, or an empty text
    // (logged) when it cannot be written.
    std::string BuildReportFiles(int infoId);

    std::vector<int> confirmLevels;
    engine::OrderedMap<int, std::vector<std::string>> errorLevels;
    bool isCurrentLevelConfirmed = true;
    bool isInTest = false;
    // The level source sheets a report refers to, by infoId.
    std::array<std::string, 4> reportFilePath{
        "Assets/ConfigsData/DataTables/LevelInfoEnA.xlsx", "Assets/ConfigsData/DataTables/LevelInfoEnB.xlsx",
        "Assets/ConfigsData/DataTables/LevelInfoEnC.xlsx", "Assets/ConfigsData/DataTables/LevelInfoES.xlsx"};
    std::string confirmReportFilePath = "Assets/../Report/LevelConfirmReport.xlsx";
    std::string errorReportFilePath = "Assets/../Report/LevelErrorReport.xlsx";

private:
    friend class VexaInstance<GameEditorManager>;
    GameEditorManager() = default;
};
