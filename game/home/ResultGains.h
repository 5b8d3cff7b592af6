#pragma once

// What the result screens commit for the features after a won level, before they animate the feature buttons.
class ResultGains {
public:
    // The three gains in the result screen's order: the pass items, the daily track, the seeds.
    static void Commit();
    // The pass items picked up join the round when the round showed for the finished level (the level has already
    // advanced, hence the offset -1).
    static void CommitPassItems();
    // The level's merges feed the daily track while it is active.
    static void CommitDailyProgress();
    // The seeds picked up in the level join the garden's count.
    static void CommitSeeds();
    // The timed features' round rolls, which the result and home screens run once a second: the seven-day event,
    // the pass and the digging event each roll once when their round has ended.
    static void RollRounds();
};
