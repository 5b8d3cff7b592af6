#pragma once

#include "engine/json/JsonRecord.h"

// The decoration record, saved under "DecorateDataKey".
struct DecorateData {
    // The chosen screen background: a row id of the "BackgroundInfo" table.
    int CurBackground = 0;

    VEXA_JSON_RECORD(DecorateData, VEXA_FIELD(CurBackground))
};
