/*
 * Tests when the rating request falls due, how the ForcePopupTime counter advances to its end, and
 * how the record is stored and read back. The fixture puts one rating rule into the remote
 * configuration, and the tests then set the counter and the saved level by hand before asking the
 * singleton manager. Storage is checked in two ways: through the settings the manager writes to,
 * and through a second helper that loads the file afresh.
 */
#include "game/home/RatingManager.h"

#include "framework/core/DefaultSettingHelper.h"
#include "game/state/RemoteConfigManager.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class RatingManagerTest : public SaveManagerWorldTest {
protected:
    // The due cases are built on these two numbers. With 10 the first request is due once level 10
    // is completed, so at saved level 11. The second waits 20 levels more, so it comes at 31.
    RatingManagerTest() { RemoteConfigManager::Instance()->rating = RatingConfigData{10, 20}; }

    static RatingManager& Rating() { return *RatingManager::Instance(); }
    // The record as the file on storage holds it now.
    static std::string OnStorage() {
        // A fresh helper knows just what was written out, so a change that is still held in memory
        // does not show up here.
        DefaultSettingHelper file;
        file.Load();
        return file.HasSetting(RatingManager::SaveKey) ? file.GetString(RatingManager::SaveKey) : "";
    }
};

struct DueCase {
    const char* name;
    int forcePopupTime;
    // The player's level, the next to play: the level just completed is one less.
    int level;
    bool due;
};

class RatingDue : public RatingManagerTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(RatingDue, TheRequestIsDueFromItsLevelOnUntilItIsAnswered) {
    const auto& c = GetParam();
    // The counter is set directly, so a case can start after one or two requests without playing
    // them through.
    Rating()._RatingData().ForcePopupTime = c.forcePopupTime;
    Save().SetLevel(c.level);
    EXPECT_EQ(Rating().CheckCanShowRatingPopup(), c.due);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatingDue,
    ::testing::Values(DueCase{"BeforeTheFirstLevel", 0, 10, false}, DueCase{"RightAfterTheFirstLevel", 0, 11, true},
                      DueCase{"FirstTakenByAnotherPopupStaysDue", 0, 12, true},
                      DueCase{"SecondBeforeItsInterval", 1, 30, false}, DueCase{"SecondAtItsInterval", 1, 31, true},
                      DueCase{"SecondStaysDue", 1, 60, true}, DueCase{"NoFurtherRequests", 2, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingManagerTest, WithoutTheRemoteRecordNoRequestIsDue) {
    // With the rule gone, level 11 is not due, although the same level is due in the cases above.
    RemoteConfigManager::Instance()->rating.reset();
    Save().SetLevel(11);
    EXPECT_FALSE(Rating().CheckCanShowRatingPopup());
}

TEST_F(RatingManagerTest, ShownTwiceOrAnsweredWellTheRequestsEnd) {
    Rating().MarkPopupShown();
    EXPECT_EQ(Stored<RatingManager::RatingData>(RatingManager::SaveKey).ForcePopupTime, 1);
    Rating().MarkPopupShown();
    EXPECT_EQ(Rating()._RatingData().ForcePopupTime, 2);
    // The counter stops at 2, the value at which no further request comes, so a third showing must
    // not raise it.
    Rating().MarkPopupShown();
    EXPECT_EQ(Rating()._RatingData().ForcePopupTime, 2);

    // Back to 0, so that the 2 read below comes from MarkDontShowAgain alone, which goes to the
    // end in one step.
    Rating()._RatingData().ForcePopupTime = 0;
    Rating().MarkDontShowAgain();
    EXPECT_EQ(Stored<RatingManager::RatingData>(RatingManager::SaveKey).ForcePopupTime, 2);
}

TEST_F(RatingManagerTest, EveryChangeReachesStorageAtOnce) {
    // The file-backed helper has to be in place before the first change, because OnStorage reads
    // through a helper of the same type.
    settings->SetSettingHelper(std::make_shared<DefaultSettingHelper>());
    settings->Load();
    Rating().MarkPopupShown();
    EXPECT_EQ(OnStorage(), "{\"ForcePopupTime\":1}");
    Rating().MarkDontShowAgain();
    EXPECT_EQ(OnStorage(), "{\"ForcePopupTime\":2}");
}

TEST_F(RatingManagerTest, TheRecordReadsBackAndAnUnreadableOneIsKeptAside) {
    settings->SetString(RatingManager::SaveKey, "{\"ForcePopupTime\":1}");
    EXPECT_EQ(Rating()._RatingData().ForcePopupTime, 1);

    Restart();
    settings->SetString(RatingManager::SaveKey, "{}");
    EXPECT_EQ(Rating()._RatingData().ForcePopupTime, 0);

    Restart();
    // A boolean where a number belongs makes the record unreadable: the counter falls back to 0
    // and the original text is kept under the key with ".corrupt" added. An empty object, as
    // above, also gives 0.
    settings->SetString(RatingManager::SaveKey, "{\"ForcePopupTime\":true}");
    EXPECT_EQ(Rating()._RatingData().ForcePopupTime, 0);
    EXPECT_EQ(settings->GetString(std::string(RatingManager::SaveKey) + ".corrupt"), "{\"ForcePopupTime\":true}");
}

} // namespace
