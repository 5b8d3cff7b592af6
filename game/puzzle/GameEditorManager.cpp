/*
 * Collects the outcome of a level test run in memory and turns it into one text report. StartTest
 * empties both lists and opens the run, the two Add methods record only while it is open, and
 * BuildReportFiles closes it before writing. isCurrentLevelConfirmed links the Add methods: one
 * error blocks confirmation until the status is reset, so the reset belongs between two levels.
 */
#include "game/puzzle/GameEditorManager.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

void GameEditorManager::StartTest() {
    confirmLevels.clear();
    errorLevels.Clear();
    isCurrentLevelConfirmed = true;
    isInTest = true;
}

void GameEditorManager::EndTest() {
    // The lists stay filled, so a report can still be built after the run has ended.
    isInTest = false;
}

void GameEditorManager::ResetCurrentLevelConfirmStatus() {
    isCurrentLevelConfirmed = true;
}

void GameEditorManager::TryAddConfirmLevel(int level) {
    if (!isInTest || !isCurrentLevelConfirmed)
        return;
    // A level played twice is listed once, at the place of its first pass.
    if (std::find(confirmLevels.begin(), confirmLevels.end(), level) == confirmLevels.end())
        confirmLevels.push_back(level);
}

void GameEditorManager::AddErrorLevel(int level, const std::string& errors) {
    if (!isInTest)
        return;
    isCurrentLevelConfirmed = false;
    // The first error creates the level's entry and later ones are appended: three errors give one
    // faulty level with three lines.
    errorLevels[level].push_back(errors);
}

std::string GameEditorManager::BuildReportFiles(int infoId) {
    isInTest = false;
    std::string text = "Level report";
    // An infoId outside the table only drops the sheet name from the title; the file is still
    // written.
    if (infoId >= 0 && infoId < static_cast<int>(reportFilePath.size()))
        text += " of " + reportFilePath[static_cast<std::size_t>(infoId)];
    text += "\n\nFaulty levels: " + std::to_string(errorLevels.size()) + "\n";
    for (const auto& [level, errors] : errorLevels) {
        text += "Level " + std::to_string(level) + "\n";
        for (const std::string& error : errors)
            text += "\t" + error + "\n";
    }
    text += "\nConfirmed levels: " + std::to_string(confirmLevels.size()) + "\n";
    // Levels 3, 5 and 9 come out as "3,5,9".
    for (std::size_t i = 0; i < confirmLevels.size(); ++i)
        text += (i == 0 ? "" : ",") + std::to_string(confirmLevels[i]);
    text += "\n";

    const std::filesystem::path folder = std::filesystem::path(engine::Application::PersistentDataPath()) / "Report";
    const std::filesystem::path path = folder / ("LevelReport" + std::to_string(infoId) + ".txt");
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    std::string error;
    // A folder error skips the write, so the message comes from code in that case and from error
    // otherwise.
    if (code || !engine::appfw::WriteFileAtomically(path, text, &error)) {
        engine::Log::Error("The level report cannot be written to " + path.string() + ": " +
                           (code ? code.message() : error));
        return {};
    }
    return path.string();
}
