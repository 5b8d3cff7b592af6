/*
 * Holds the daily-task state as plain fields whose initial values describe a first start.
 */
#pragma once

#include "engine/json/JsonRecord.h"

#include <cstdint>

// The daily-task record, saved under "DailyTaskDataKey". Time stamps are unix milliseconds.
struct DailyTaskData {
    bool IsFirstActive = true;
    int CurrentProgress = 0;
    int LastProgress = 0;
    int CurRewardId = 1;
    int64_t ActiveTimeStamp = 0;
    int64_t DoubleExpirationTimeStamp = 0;
    bool HaveCollectToday = false;

    // Each field above is named again here; a new one must be added to this list to be part of the
    // JSON.
    VEXA_JSON_RECORD(DailyTaskData, VEXA_FIELD(IsFirstActive), VEXA_FIELD(CurrentProgress), VEXA_FIELD(LastProgress),
                     VEXA_FIELD(CurRewardId), VEXA_FIELD(ActiveTimeStamp), VEXA_FIELD(DoubleExpirationTimeStamp),
                     VEXA_FIELD(HaveCollectToday))
};
