#include "framework/core/Constant.h"

#include "engine/appfw/FrameworkEventIds.h"
#include "framework/core/VexaConstant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using N = Constant::Notification;
namespace F = engine::appfw::FrameworkEventIds;

// Every id a record is sent under on the event bus or the framework's event component.
TEST(EventChannels, NoTwoTablesShareAnIdAndTheGameChannelsStayAboveTheFramework) {
    const int framework[] = {F::LoadDictionarySuccess, F::LoadDictionaryFailure, F::WebRequestSuccess,
                             F::WebRequestFailure,     F::LoadDataTableSuccess,  F::LoadDataTableFailure,
                             F::OpenUIFormSuccess,     F::OpenUIFormFailure,     F::PlaySoundSuccess,
                             F::PlaySoundFailure};
    const int game[] = {N::EventId_Setting,
                        N::EventId_Result,
                        N::EventId_DailyTask,
                        N::EventId_Garden,
                        N::EventId_RacingDuel,
                        N::EventId_Pet,
                        N::EventId_Endless,
                        N::EventId_RefreshGold,
                        N::EventId_ShowGoldEffect,
                        N::EventId_ReceiveAward,
                        N::EventId_RefreshProp,
                        N::EventId_RefreshRedPoint,
                        N::EventId_RefreshPiggyBank,
                        VexaConstant::Notification::EID_UI_BASE,
                        VexaConstant::Notification::EID_UI_LANGUAGE};
    std::set<int> seen;
    for (const int id : framework)
        EXPECT_TRUE(seen.insert(id).second) << id;
    for (const int id : game)
        EXPECT_TRUE(seen.insert(id).second) << id;
    EXPECT_LT(*std::max_element(std::begin(framework), std::end(framework)),
              *std::min_element(std::begin(game), std::end(game)));
}

} // namespace
