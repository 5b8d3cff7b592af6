/*
 * Reads a snapshot of the start-up from the procedure, data table and localization components, and
 * turns such a snapshot into one line of text. Each component is tested before use, so a snapshot
 * taken early keeps StartupState's defaults for what is not there yet. The wording depends on the
 * snapshot alone.
 */
#include "app/FirstScreen.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/ProcedureComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/shell/ProcedureMain.h"
#include "game/shell/ProcedurePreload.h"

StartupState ReadStartupState() {
    StartupState state;
    const auto& procedures = VexaGameEntryBase::Procedure();
    if (procedures) {
        state.Procedure = procedures->CurrentProcedureName();
        if (const auto main = procedures->GetProcedure<ProcedureMain>()) {
            state.Entered = main->IsEntered();
            state.Ready = main->IsFirstScreenReady();
        }
        if (const auto preload = procedures->GetProcedure<ProcedurePreload>()) {
            state.WaitingForRetry = preload->IsWaitingForRetry();
            // Each failure becomes one string, the name followed by its message in brackets.
            for (const auto& [name, message] : preload->FailedLoads())
                state.Failed.push_back(name + " (" + message + ")");
        }
    }
    if (const auto& tables = VexaGameEntryBase::DataTable()) {
        for (const auto& table : tables->GetAllDataTables()) {
            ++state.Tables;
            state.Rows += table->Count();
        }
    }
    if (const auto& localization = VexaGameEntryBase::Localization())
        state.DictionaryTexts = localization->DictionaryCount();
    return state;
}

std::string DescribeStartup(const StartupState& state) {
    std::string text = "reached " + (state.Procedure.empty() ? std::string("no procedure") : state.Procedure);
    // Ready is tested before Entered because both can be true, and the further stage is the one to
    // report.
    if (state.Ready)
        text += " (first screen ready)";
    else if (state.Entered)
        text += " (first screen requested)";
    text += "; loaded " + std::to_string(state.Tables) + " tables with " + std::to_string(state.Rows) +
            " rows and a dictionary of " + std::to_string(state.DictionaryTexts) + " texts; ";
    if (state.Failed.empty())
        return text + "nothing failed";
    // Two failures A (x) and B (y) end the line as "2 failed: A (x) B (y)".
    text += std::to_string(state.Failed.size()) + " failed:";
    for (const std::string& failed : state.Failed)
        text += " " + failed;
    return text;
}
