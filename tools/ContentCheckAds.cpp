#include "tools/ContentCheckAds.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/json/JsonSerializer.h"
#include "game/state/RemoteConfigRecords.h"
#include "game/tables/VexaGameTables.h"

#include <charconv>
#include <exception>
#include <functional>
#include <string>

namespace ContentCheck {

namespace {

constexpr const char* Table = "RemoteConfigInfo";
constexpr const char* Column = "RemoteValue";

using Report = std::function<void(const std::string& message)>;

bool ReadInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// start..end with 1 <= start and end = -1 or end >= start.
template <class Entry> void CheckRange(const Entry& entry, std::size_t index, const Report& report) {
    if (entry.start < 1 || (entry.end != -1 && entry.end < entry.start))
        report("entry " + std::to_string(index) + " needs 1 <= start and end = -1 or end >= start");
}

template <class Wrapper>
bool ReadList(const std::string& text, const char* listKey, Wrapper& list, const Report& report) {
    try {
        list = engine::json::FromJson<Wrapper>("{\"" + std::string(listKey) + "\":" + text + "}");
    } catch (const std::exception& error) {
        report(std::string("not a JSON array of intervals: ") + error.what());
        return false;
    }
    return true;
}

void CheckLevelIntervals(const std::string& text, const Report& report) {
    LevelIntervalConfigData list;
    if (!ReadList(text, LevelIntervalConfigData::ListKey, list, report))
        return;
    if (list.levelIntervals.empty())
        report("an empty list is ignored when it is read");
    for (std::size_t i = 0; i < list.levelIntervals.size(); ++i) {
        CheckRange(list.levelIntervals[i], i, report);
        if (list.levelIntervals[i].interval < -1)
            report("entry " + std::to_string(i) + " needs an interval of -1 (every level), 0 (its start) or more");
    }
}

void CheckTimeIntervals(const std::string& text, const Report& report) {
    TimeIntervalConfigData list;
    if (!ReadList(text, TimeIntervalConfigData::ListKey, list, report))
        return;
    if (list.timeIntervals.empty())
        report("an empty list is ignored when it is read");
    for (std::size_t i = 0; i < list.timeIntervals.size(); ++i) {
        const TimeIntervalData& entry = list.timeIntervals[i];
        CheckRange(entry, i, report);
        if (entry.triggerCD < 0 || entry.maxTime < 0)
            report("entry " + std::to_string(i) + " needs triggerCD and maxTime of 0 or more");
        for (float threshold : entry.triggerProgress) {
            if (!(threshold > 0.0f && threshold <= 1.0f))
                report("entry " + std::to_string(i) + " has a triggerProgress outside (0, 1]");
        }
    }
}

void CheckSeconds(const std::string& text, const Report& report) {
    int value = 0;
    if (!ReadInt(text, value) || value < 0)
        report("the cool-down must be whole seconds, 0 or more");
}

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
    if (separator == std::string::npos || !ReadInt(text.substr(0, separator), item) ||
        !ReadInt(text.substr(separator + 1), count) || item <= 0 || count <= 0)
        report("the reward must be one <item id>_<count> pair with a positive count");
}

struct AdParam {
    RemoteParamType Id;
    void (*Check)(const std::string& text, const Report& report);
};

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
