/*
 * Opens the profile popup, acts on it through its cells, name field and buttons, and compares
 * three results: what it shows, what PlayerInfoManager holds, and which notifications and
 * analytics go out. The fixture's constructor loads the table and the player before a test body
 * runs, so a test changes either one before it calls OpenProfile. Cells reads the grid back, and
 * Selected and CellOf build on it. The pick lives in the form until confirm, which is why tests
 * read TempAvatarId and GetAvatarId separately. The last test needs no popup and checks the table
 * against the picture files.
 */
#include "game/home/AvatarForm.h"

#include "framework/core/Constant.h"
#include "game/content/PlayerInfoManager.h"
#include "tests/game/home/HomePopupTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using Notification = Constant::Notification;

// The profile popup over the shipped avatar table, or a table of the test's own; the player is "Bob" with avatar
// 2 until a case says otherwise.
class AvatarFormTest : public HomePopupTest {
protected:
    // Uses EXPECT_TRUE because the ASSERT macros return from the function, which a constructor
    // does not allow. The player is set here since the manager is a singleton that outlives a
    // single test.
    AvatarFormTest() {
        std::string rows;
        EXPECT_TRUE(engine::appfw::ReadWholeFile(
            std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt/AvatarIconInfo.txt", rows));
        LoadAvatars(rows);
        auto& profile = *PlayerInfoManager::Instance();
        EXPECT_TRUE(profile.TrySetPlayerName("Bob"));
        profile.SetAvatarId(2);
    }
    // Destroys the present table before creating the new one, so a test can call this again after
    // the constructor has loaded the shipped rows. A failed ASSERT leaves only this function, not
    // the test that called it.
    static void LoadAvatars(const std::string& rows) {
        auto& tables = *VexaGameEntryBase::DataTable();
        tables.DestroyDataTable<VexaAvatarIconInfo>();
        ASSERT_TRUE(tables.CreateDataTable<VexaAvatarIconInfo>()->ParseData(std::string_view(rows)));
    }
    Ref<AvatarForm> OpenProfile() {
        const Ref<AvatarForm> form = Open<AvatarForm>(UIFormId::AvatarForm);
        // The pictures load within a few frames.
        world.RunFor(0.1f);
        return form;
    }
    // A missing image or sprite gives an empty string, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string PictureOf(const Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    // The grid's cells in view, by the avatar they show.
    static std::vector<Ref<AvatarItem>> Cells(const Ref<AvatarForm>& form) {
        // Items also holds views that are switched off, and these are skipped. The rest are sorted
        // by avatar index, so with the grid at its top cells[i] is avatar i whatever order the
        // views come in.
        std::vector<Ref<AvatarItem>> cells;
        for (const auto& view : form->avatarScrollView->Items())
            if (view->gameObject()->activeSelf())
                cells.push_back(view->GetComponent<AvatarItem>());
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
        return cells;
    }
    // Returns every selected index in view, in ascending order. Comparing the whole list with {2}
    // proves both that avatar 2 is picked and that no other visible cell is.
    static std::vector<int> Selected(const Ref<AvatarForm>& form) {
        std::vector<int> selected;
        for (const auto& cell : Cells(form))
            if (cell->IsSelected())
                selected.push_back(cell->index);
        return selected;
    }
    // Gives a null Ref when the avatar has no cell in view. Callers dereference the result at
    // once, so scroll the avatar into view first.
    static Ref<AvatarItem> CellOf(const Ref<AvatarForm>& form, int index) {
        for (const auto& cell : Cells(form))
            if (cell->index == index)
                return cell;
        return {};
    }
    static PlayerInfoManager& Profile() { return *PlayerInfoManager::Instance(); }
};

TEST_F(AvatarFormTest, OpensOnTheProfileWithItsAvatarPickedInTheGrid) {
    const Ref<AvatarForm> form = OpenProfile();
    ASSERT_TRUE(form);
    EXPECT_FLOAT_EQ(form->cg->alpha(), 1.0f);
    EXPECT_EQ(form->nameInput->text(), "Bob");
    EXPECT_EQ(form->TempAvatarId(), 2);
    EXPECT_EQ(PictureOf(form->icon), "ui_Avatar_3") << "avatar 2 shows row 3";
    const auto cells = Cells(form);
    ASSERT_EQ(cells.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cells[i]->index, i);
        // Indexes start at 0 and picture names at 1, so cell 0 shows ui_Avatar_1 and cell 5 shows
        // ui_Avatar_6.
        EXPECT_EQ(PictureOf(cells[i]->icon), "ui_Avatar_" + std::to_string(i + 1));
        EXPECT_EQ(cells[i]->selectBtn->interactable(), i != 2) << "a picked cell takes no tap";
    }
    EXPECT_EQ(Selected(form), std::vector<int>{2});
    EXPECT_EQ(TextAt(form, "Bg/Title"), "My profile");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(AvatarFormTest, TheFirstAvatarShowsTheFirstRow) {
    Profile().SetAvatarId(0);
    const Ref<AvatarForm> form = OpenProfile();
    EXPECT_EQ(PictureOf(form->icon), "ui_Avatar_1");
    EXPECT_EQ(Selected(form), std::vector<int>{0});
}

TEST_F(AvatarFormTest, ACellTapMovesThePickAndTheLargePicture) {
    const Ref<AvatarForm> form = OpenProfile();
    ClickOn(CellOf(form, 5)->selectBtn);
    // Gives the new large picture time to load before its name is read. The second tap below is
    // checked without a wait, so the selection has to move within the click itself.
    world.RunFor(0.1f);
    EXPECT_EQ(form->TempAvatarId(), 5);
    EXPECT_EQ(PictureOf(form->icon), "ui_Avatar_6");
    EXPECT_EQ(Selected(form), std::vector<int>{5});
    ClickOn(CellOf(form, 0)->selectBtn);
    EXPECT_EQ(Selected(form), std::vector<int>{0});
    EXPECT_EQ(Profile().GetAvatarId(), 2) << "nothing is stored before confirm";
}

TEST_F(AvatarFormTest, CloseKeepsTheProfile) {
    // The log is created before the popup opens, so that a notification sent by the opening itself
    // would be caught too.
    NotificationLog log({Notification::EventId_Setting, Notification::EventId_RacingDuel});
    const Ref<AvatarForm> form = OpenProfile();
    ClickOn(CellOf(form, 4)->selectBtn);
    form->nameInput->SetText("Alice");
    ClickOn(ButtonAt(form, AvatarForm::CloseBtnPath));
    world.RunFor(PopupFadeSeconds);
    EXPECT_FALSE(IsOpen(UIFormId::AvatarForm));
    EXPECT_EQ(Profile().GetAvatarId(), 2);
    EXPECT_EQ(Profile().GetPlayerName(), "Bob");
    EXPECT_TRUE(log.Received.empty());
}

struct ConfirmCase {
    const char* name;
    // The text typed into the name field; null leaves it.
    const char* typed;
    // The cell tapped; -1 taps none.
    int cell;
    // Compared as a whole list, so order and repeats count. A name change gives one entry and an
    // avatar change two, hence three in the Both case, with the name's entry first.
    std::vector<std::string> notifications;
    // The avatar's entry carries its index plus one: avatar 4 gives "1 5" and avatar 0 gives "1
    // 1". A name change gives "2 -1".
    std::vector<std::string> analytics;
    std::string storedName;
    int storedAvatar;
};

class AvatarConfirm : public AvatarFormTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(AvatarConfirm, StoresWhatChangedAnnouncesItAndCloses) {
    const auto& c = GetParam();
    NotificationLog log({Notification::EventId_Setting, Notification::EventId_RacingDuel});
    const Ref<AvatarForm> form = OpenProfile();
    if (c.typed)
        form->nameInput->SetText(c.typed);
    // Avatar 0 is a real choice, as in the Both case, so the test is for zero or more and not for
    // a non-zero value.
    if (c.cell >= 0)
        ClickOn(CellOf(form, c.cell)->selectBtn);
    ClickOn(ButtonAt(form, AvatarForm::ConfirmBtnPath));
    world.RunFor(PopupFadeSeconds);

    EXPECT_FALSE(IsOpen(UIFormId::AvatarForm));
    EXPECT_EQ(log.Received, c.notifications);
    EXPECT_EQ(Successes("changeInfo"), c.analytics);
    EXPECT_EQ(Profile().GetPlayerName(), c.storedName);
    EXPECT_EQ(Profile().GetAvatarId(), c.storedAvatar);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AvatarConfirm,
    ::testing::Values(ConfirmCase{"NoChange", nullptr, -1, {}, {}, "Bob", 2},
                      ConfirmCase{"BlanksAroundTheSameName", "  Bob ", 2, {}, {}, "Bob", 2},
                      ConfirmCase{"NameOnly", " Alice ", -1, {"7004 RefreshAvatar"}, {"2 -1"}, "Alice", 2},
                      ConfirmCase{
                          "AvatarOnly", nullptr, 4, {"7004 RefreshAvatar", "7000 RefreshAvatar"}, {"1 5"}, "Bob", 4},
                      ConfirmCase{"Both",
                                  "Alice",
                                  0,
                                  {"7004 RefreshAvatar", "7004 RefreshAvatar", "7000 RefreshAvatar"},
                                  {"2 -1", "1 1"},
                                  "Alice",
                                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarFormTest, ARefusedNameIsPutBackAndThePopupStaysWithNothingStored) {
    NotificationLog log({Notification::EventId_Setting, Notification::EventId_RacingDuel});
    const Ref<AvatarForm> form = OpenProfile();
    // Blanks around a name are dropped, as the " Alice " case shows, so a name of blanks alone
    // leaves nothing to store.
    form->nameInput->SetText("   ");
    ClickOn(CellOf(form, 4)->selectBtn);
    ClickOn(ButtonAt(form, AvatarForm::ConfirmBtnPath));
    // Waits as long as a closing popup needs, so a popup that had wrongly begun to close would be
    // gone by the checks below.
    world.RunFor(PopupFadeSeconds);

    EXPECT_TRUE(IsOpen(UIFormId::AvatarForm));
    EXPECT_FALSE(form->IsClosing());
    EXPECT_EQ(form->nameInput->text(), "Bob");
    EXPECT_TRUE(IsOpen(UIFormId::MsgDialog)) << "the profile says why";
    // The refused name holds back the avatar as well: cell 4 was tapped, yet 2 stays stored.
    EXPECT_EQ(Profile().GetAvatarId(), 2);
    EXPECT_TRUE(log.Received.empty());
    EXPECT_TRUE(Successes("changeInfo").empty());
}

TEST_F(AvatarFormTest, ReusedCellsKeepOnlyThePickedAvatarSelected) {
    std::string rows;
    // Forty avatars share the six shipped pictures: id 6 takes picture 6, id 7 starts again at 1,
    // and id 40 gets (39 % 6) + 1 = 4.
    for (int id = 1; id <= 40; ++id)
        rows += "\t" + std::to_string(id) + "\tAvatar/Sprites/ui_Avatar_" + std::to_string((id - 1) % 6 + 1) + "\n";
    LoadAvatars(rows);
    Profile().SetAvatarId(1);
    const Ref<AvatarForm> form = OpenProfile();
    const std::size_t pool = form->avatarScrollView->Items().size();
    // With a cell for every avatar nothing would be reused, and the scrolling below would prove
    // nothing.
    ASSERT_LT(pool, 40u) << "the grid recycles its cells";
    for (const float along : {300.0f, 900.0f, 1800.0f, 0.0f}) {
        form->avatarScrollView->SetCutContentPosition({0.0f, along});
        world.Step();
        const auto selected = Selected(form);
        // The picked avatar may be scrolled out of view, so no selection is allowed here. A
        // selected cell with another index would be one that kept its mark when it was reused.
        EXPECT_LE(selected.size(), 1u) << along;
        for (const int index : selected)
            EXPECT_EQ(index, 1) << along;
    }
    EXPECT_EQ(Selected(form), std::vector<int>{1});
    // Moves the pick, then scrolls its cell away and back. Avatar 3 must regain its mark and
    // avatar 1, the earlier pick, must not.
    ClickOn(CellOf(form, 3)->selectBtn);
    form->avatarScrollView->SetCutContentPosition({0.0f, 1800.0f});
    world.Step();
    form->avatarScrollView->SetCutContentPosition({0.0f, 0.0f});
    world.Step();
    EXPECT_EQ(Selected(form), std::vector<int>{3});
}

TEST(AvatarPictures, EveryShippedAvatarRowHasAPicture) {
    std::string rows;
    ASSERT_TRUE(engine::appfw::ReadWholeFile(
        std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt/AvatarIconInfo.txt", rows));
    int count = 0;
    std::size_t start = 0;
    while (start < rows.size()) {
        // A last line without a line break makes find return npos, which min cuts to the file's
        // size. Start then passes the end and the loop stops.
        const std::size_t end = std::min(rows.find('\n', start), rows.size());
        const std::string line = rows.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        // The path is the last column. Without a tab, rfind gives npos, and adding one wraps to 0,
        // so the whole line is taken.
        const std::string path = line.substr(line.rfind('\t') + 1);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/UI" /
                                            (path + ".svg")))
            << path;
        ++count;
    }
    // Keeps an empty or fully skipped file from passing. Adding a shipped avatar changes this
    // number and the six cells expected when the popup opens.
    EXPECT_EQ(count, 6);
}

} // namespace
