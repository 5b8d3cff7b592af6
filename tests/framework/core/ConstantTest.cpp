#include "framework/core/Constant.h"

#include <gtest/gtest.h>

namespace {

using N = Constant::Notification;

TEST(Constant, ChannelIds) {
    const std::pair<int, int> cases[] = {
        {N::EventId_Setting, 7000},           {N::EventId_Result, 7001},
        {N::EventId_DailyTask, 7002},         {N::EventId_Garden, 7003},
        {N::EventId_RacingDuel, 7004},        {N::EventId_Pet, 7005},
        {N::EventId_Endless, 7006},           {N::EventId_RefreshGold, 10000},
        {N::EventId_ShowGoldEffect, 10001},   {N::EventId_ReceiveAward, 10002},
        {N::EventId_RefreshProp, 11000},      {N::EventId_RefreshRedPoint, 12000},
        {N::EventId_RefreshPiggyBank, 13000},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value, expected);
}

TEST(Constant, EventTypeKeysAreTheirOwnNamesExceptTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {N::RefreshGM, "RefreshHomeGM"},
        {N::RefreshRacingDuelBtn, "RefreshRacingDuel"},
        {N::RefreshGold, "RefreshGold"},
        {N::SetPause, "SetPause"},
        {N::RefreshtIllustrations, "RefreshtIllustrations"},
        {N::RefreshShopPetAdbtn, "RefreshShopPetAdbtn"},
        {N::SetTopBarState, "SetTopBarState"},
        {N::RefreshPiggyBank, "RefreshPiggyBank"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_STREQ(value, expected);
}

} // namespace
