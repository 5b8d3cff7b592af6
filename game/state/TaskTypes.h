#pragma once

// The counters of the seven-day tasks. The value is the counter's key in the task record and the id of its task-table
// row. Features below the task room report through PlayerStateHooks::ReportTaskProgress.
enum class TaskType : int {
    SevenDayTaskPoint = 0,
    CategoryCount = 1,
    GoldCount = 2,
    FlowerCount = 3,
    LoginDays = 4,
    RewardAdViews = 5,
    TypeHintProp = 6,
    UseWordHintProp = 7,
    UseAllProps = 8,
    LevelPassCount = 9,
    PurchaseCount = 10,
};

// The state of a seven-day task or a digging box.
enum class TaskState : int {
    Locked = 0,
    InProgress = 1,
    Completed = 2,
    Collected = 3,
};
