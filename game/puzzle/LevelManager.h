#pragma once

// The level in play.
class LevelManager {
public:
    // Answers the framework's questions about the level in play (its merge counts).
    static void RegisterGameProvider();

    // Merges done so far in the level in play.
    static int CurMergeNum();
    // Merges the level in play needs to be complete (its final words plus its middle words).
    static int MergeCount();

private:
    inline static int s_CurMergeNum = 0;
    inline static int s_MergeCount = 0;
};
