#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaSerializableDictionary.h"
#include "framework/core/VexaSerializableList.h"

// One cell of a treasure: x is the row, y the column.
struct DigCellData {
    int x = 0;
    int y = 0;

    bool operator==(const DigCellData&) const = default;

    VEXA_JSON_RECORD(DigCellData, VEXA_FIELD(x), VEXA_FIELD(y))
};

// One treasure of a digging level.
struct DigItemData {
    int ID = 0;
    // Area in cells.
    int Size = 0;
    // Placed taller than wide.
    bool IsRotate = false;
    bool HaveCollected = false;
    // Column by column from the treasure's left column, top to bottom within a column.
    VexaSerializableList<DigCellData> Covering;

    bool operator==(const DigItemData&) const = default;

    VEXA_JSON_RECORD(DigItemData, VEXA_FIELD(ID), VEXA_FIELD(Size), VEXA_FIELD(IsRotate), VEXA_FIELD(HaveCollected),
                     VEXA_FIELD(Covering))
};

// The square grid of one digging level. Grid is column-major (treasure id per cell, 0 for none), GridUnlockData
// row-major (1 once dug); both describe the same cells.
struct DigGridData {
    VexaSerializableList<int> Grid;
    VexaSerializableList<int> GridUnlockData;
    int Size = 0;
    // Treasure id -> treasure, ids 1 to n in ascending order.
    VexaSerializableDictionary<int, DigItemData> Rewards;
    int RewardCollectedCount = 0;

    int GetGrid(int column, int row) const { return Grid[column * Size + row]; }
    void SetGrid(int column, int row, int value) { Grid[column * Size + row] = value; }
    int GetUnlock(int row, int column) const { return GridUnlockData[row * Size + column]; }
    void SetUnlock(int row, int column, int value) { GridUnlockData[row * Size + column] = value; }

    bool Contains(int row, int column) const { return row >= 0 && column >= 0 && row < Size && column < Size; }

    bool operator==(const DigGridData&) const = default;

    VEXA_JSON_RECORD(DigGridData, VEXA_FIELD(Grid), VEXA_FIELD(GridUnlockData), VEXA_FIELD(Size), VEXA_FIELD(Rewards),
                     VEXA_FIELD(RewardCollectedCount))
};
