#pragma once

#include <optional>
#include <string>
#include <string_view>

// The feature an analytics event belongs to; sent as the member's name. There is no member 7.
enum class ActivityName : int {
    other = 0,
    guide = 1,
    level_reward = 2,
    dailyGift = 3,
    bankPop = 4,
    dailyReward = 5,
    superHint = 6,
    collection = 8,
    decoration = 9,
    handbook = 10,
    endless = 11,
    seedOffer = 12,
    sprintStart = 13,
    sprintEnd = 14,
    changeInfo = 15,
    feedback = 16,
    petGuide = 17,
    petGacha = 18,
    petProduce = 19,
    petCollection = 20,
    petUpgrade = 21,
    petSwap = 22,
    levelComplete = 23,
    freeGems = 24,
    levelProgress = 25,
    passReward = 26,
    shopGift = 27,
    sevenTask = 28,
    languageSwitch = 29,
    coveTreasure = 30,
};

// The member name ("shopGift"); a value without a member gives its decimal number.
std::string ToString(ActivityName name);
// The member of that exact name.
std::optional<ActivityName> TryParseActivityName(std::string_view text);
