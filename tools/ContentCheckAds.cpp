/*
 * Validates the shipped defaults of the ad parameters by running each row's text through a check
 * chosen by its parameter id. CheckAdRemoteDefaults walks AdParams, looks up each row and hands
 * its RemoteValue to the paired function. The checks know nothing of tables or rows: they pass a
 * message to a Report callback, which adds the table, id and column and appends a Fault to the
 * caller's vector. The two interval parameters share one template that parses the JSON and then
 * applies a check per entry.
 */
#include "tools/ContentCheckAds.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/json/JsonSerializer.h"
#include "game/state/RemoteConfigRecords.h"
#include "game/tables/VexaGameTables.h"

#include <charconv>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ContentCheck {

namespace {

constexpr const char* Table = "RemoteConfigInfo";
constexpr const char* Column = "RemoteValue";

using Report = std::function<void(const std::string& message)>;

// Succeeds only when the number takes up the whole text: "12" passes, while "", "12a", " 12" and
// "+12" fail, as does a value too large for int. from_chars neither skips spaces nor accepts a
// plus sign.
bool ReadInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// The bare array of a list parameter, each entry within 1 <= start and end = -1 or end >= start, then checked by
// checkEntry with its text "entry <n>". An empty array is a fault: the reader ignores it.
template <class Wrapper, class Entry>
void CheckIntervals(const std::string& text, std::vector<Entry> Wrapper::*entries, const Report& report,
                    void (*checkEntry)(const Entry& entry, const std::string& where, const Report& report)) {
    Wrapper list;
    try {
        // The stored value is a bare array, so it is wrapped under the wrapper's own key to form
        // the object FromJson parses: [..] becomes {"<ListKey>":[..]}.
        list = engine::json::FromJson<Wrapper>("{\"" + std::string(Wrapper::ListKey) + "\":" + text + "}");
    } catch (const std::exception& error) {
        report(std::string("not a JSON array of intervals: ") + error.what());
        return;
    }
    if ((list.*entries).empty())
        report("an empty list is ignored when it is read");
    for (std::size_t i = 0; i < (list.*entries).size(); ++i) {
        const Entry& entry = (list.*entries)[i];
        const std::string where = "entry " + std::to_string(i);
        // A fault here does not stop the entry's own check, so one entry can yield several
        // messages. Start 5 with end 5 or -1 passes; start 5 with end 4 does not.
        if (entry.start < 1 || (entry.end != -1 && entry.end < entry.start))
            report(where + " needs 1 <= start and end = -1 or end >= start");
        checkEntry(entry, where, report);
    }
}

void CheckLevelInterval(const LevelIntervalData& entry, const std::string& where, const Report& report) {
    if (entry.interval < -1)
        report(where + " needs an interval of -1 (every level), 0 (its start) or more");
}

void CheckTimeInterval(const TimeIntervalData& entry, const std::string& where, const Report& report) {
    if (entry.triggerCD < 0 || entry.maxTime < 0)
        report(where + " needs triggerCD and maxTime of 0 or more");
    for (float threshold : entry.triggerProgress) {
        // Written as a negated range so that NaN, which fails both comparisons, is reported too.
        if (!(threshold > 0.0f && threshold <= 1.0f))
            report(where + " has a triggerProgress outside (0, 1]");
    }
}

void CheckLevelIntervals(const std::string& text, const Report& report) {
    CheckIntervals(text, &LevelIntervalConfigData::levelIntervals, report, &CheckLevelInterval);
}

void CheckTimeIntervals(const std::string& text, const Report& report) {
    CheckIntervals(text, &TimeIntervalConfigData::timeIntervals, report, &CheckTimeInterval);
}

void CheckSeconds(const std::string& text, const Report& report) {
    int value = 0;
    if (!ReadInt(text, value) || value < 0)
        report("the cool-down must be whole seconds, 0 or more");
}

// Sets no range, so a negative level passes as long as it is a whole number.
void CheckLevel(const std::string& text, const Report& report) {
    int value = 0;
    if (!ReadInt(text, value))
        report("the level must be a whole number");
}

// One "<item id>_<count>" pair with a positive count.
void CheckReward(const std::string& text, const Report& report) {
    const auto separator = text.find('_');
    int item = 0;
    int count = 0;
    // The missing separator is tested first, so the substr calls run only on a real position. The
    // split is at the first '_', so "7_5_2" leaves "5_2" as the count and fails.
    if (separator == std::string::npos || !ReadInt(text.substr(0, separator), item) ||
        !ReadInt(text.substr(separator + 1), count) || item <= 0 || count <= 0)
        report("the reward must be one <item id>_<count> pair with a positive count");
}

struct AdParam {
    RemoteParamType Id;
    void (*Check)(const std::string& text, const Report& report);
};

// A parameter is checked only if it is listed here, and listing it also makes its row mandatory.
constexpr AdParam AdParams[] = {
    {RemoteParamType::LevelIntervals, &CheckLevelIntervals},
    {RemoteParamType::TimeIntervals, &CheckTimeIntervals},
    {RemoteParamType::IntsCD, &CheckSeconds},
    {RemoteParamType::HomeIntervals, &CheckLevel},
    {RemoteParamType::TimeIntervalsReward, &CheckReward},
};

} // namespace

void CheckAdRemoteDefaults(const engine::appfw::DataTableComponent& tables, std::vector<Fault>& faults) {
    const auto rows = tables.GetDataTable<VexaRemoteConfigInfo>();
    if (!rows)
        return;
    for (const AdParam& param : AdParams) {
        const int id = static_cast<int>(param.Id);
        const auto row = rows->GetDataRow(id);
        if (!row) {
            faults.push_back({Table, 0, id, "Id", "the ad scheduler needs this remote default"});
            continue;
        }
        param.Check(row->RemoteValue(), [&](const std::string& message) {
            faults.push_back({Table, 0, id, Column, message});
        });
    }
}

} // namespace ContentCheck
