/*
 * Checks how the player profile is first read, replaced, changed and saved, by comparing the
 * record the manager holds with the JSON in the settings store. Store writes a profile past the
 * manager, Stored parses what the store now holds, and Restart drops the managers while the store
 * stays. Order matters: a profile stored after the manager's first read goes unnoticed until a
 * restart. A refused name is observed through the message dialog it opens.
 */
#include "game/content/PlayerInfoManager.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/json/JsonSerializer.h"
#include "game/content/NameManager.h"
#include "game/tables/VexaGameTables.h"
#include "game/tables/VexaWordTables.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path kResources = std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources";
// Has to equal the shipped English text letter for letter, because the dialog's content is
// compared with it.
constexpr const char* kReenterValidName = "Please enter a valid name.";

PlayerInfoData Profile(int avatarId, std::string name, bool customized) {
    PlayerInfoData data;
    data.AvatarId = avatarId;
    data.PlayerName = std::move(name);
    data.IsNameCustomized = customized;
    return data;
}

bool IsDefaultPlayerName(const std::string& name) {
    // The size test comes first and guards substr(6), which throws on a string shorter than six.
    return name.size() == 12 && name.rfind("Player", 0) == 0 &&
           name.substr(6).find_first_not_of(NameManager::NameCharset) == std::string::npos;
}

// The game's UI (form 108 a probe form that keeps what it was opened with), the in-memory settings store, the
// shipped English dictionary and banned-word table.
class PlayerInfoManagerTest : public FormWorldTest {
protected:
    // Checks here are EXPECT, since the ASSERT macros can't be used in a constructor. A failed
    // load is therefore reported and the test body still runs.
    PlayerInfoManagerTest() {
        settings = VexaGameEntryBase::Setting();
        std::string text;
        EXPECT_TRUE(engine::appfw::ReadWholeFile(kResources / "Localization/English/Dictionaries/Default.json", text));
        EXPECT_TRUE(VexaGameEntryBase::Localization()->ParseData(text));
        EXPECT_TRUE(engine::appfw::ReadWholeFile(kResources / "DataTables/Txt/SensitiveWordsInfo.txt", text));
        // Without this table the screening has no words and lets any name within the limits pass,
        // so the banned-name cases depend on it.
        EXPECT_TRUE(VexaGameEntryBase::DataTable()->CreateDataTable<VexaSensitiveWordsInfo>()->ParseData(
            std::string_view(text)));
    }

    void Store(const PlayerInfoData& data) { settings->SetObject(PlayerInfoManager::PlayerInfoDataKey, data); }
    PlayerInfoData Stored() const {
        // Parsed from the stored text on every call, so a comparison sees what was really saved
        // and not the record the manager holds.
        return engine::json::FromJson<PlayerInfoData>(settings->GetString(PlayerInfoManager::PlayerInfoDataKey));
    }
    // A new run of the app: the managers are made again over the same store.
    static void Restart() { engine::ResetProcessState(); }
    static PlayerInfoManager& Profiles() { return *PlayerInfoManager::Instance(); }

    // What the message dialog was opened with; empty when it is not open.
    std::string DialogText() {
        Settle();
        const engine::Ref<ProbeForm> dialog = Form(UIFormId::MsgDialog);
        if (!dialog)
            return {};
        // The pointer form of any_cast gives null for another type instead of throwing. An empty
        // result thus means either that no dialog is open or that it was opened with something
        // other than a string.
        const auto* text = std::any_cast<std::string>(&dialog->LastUserData);
        return text ? *text : std::string();
    }

    std::shared_ptr<engine::appfw::SettingComponent> settings;
};

TEST_F(PlayerInfoManagerTest, AFirstRunGeneratesADefaultNameAndSavesIt) {
    // Makes sure the store starts without a profile; otherwise the checks below could pass on an
    // old record.
    ASSERT_FALSE(settings->HasSetting(PlayerInfoManager::PlayerInfoDataKey));

    const PlayerInfoData data = Profiles().GetPlayerInfoData();

    EXPECT_TRUE(IsDefaultPlayerName(data.PlayerName)) << data.PlayerName;
    EXPECT_EQ(data.AvatarId, 0);
    EXPECT_FALSE(data.IsNameCustomized);
    // No setter has been called, so the first read itself must have written the new profile.
    EXPECT_EQ(Stored(), data);

    Restart();
    // The suffix is random, so the same name after a restart shows that it was read back and not
    // generated again.
    EXPECT_EQ(Profiles().GetPlayerName(), data.PlayerName);
}

struct FirstReadCase {
    const char* Name;
    PlayerInfoData StoredProfile;
    // Empty when a generated default name replaces the stored one.
    std::string Expected;
};

class ProfileFirstRead : public PlayerInfoManagerTest, public ::testing::WithParamInterface<FirstReadCase> {};

TEST_P(ProfileFirstRead, KeepsTheStoredNameUnlessItIsAnUnchosenDefault) {
    const FirstReadCase& c = GetParam();
    Store(c.StoredProfile);

    const PlayerInfoData data = Profiles().GetPlayerInfoData();

    if (c.Expected.empty())
        EXPECT_TRUE(IsDefaultPlayerName(data.PlayerName)) << data.PlayerName;
    else
        EXPECT_EQ(data.PlayerName, c.Expected);
    // Replacing the name must leave the rest of the record alone: avatar 3 and the flag come
    // through, in the store as well.
    EXPECT_EQ(data.AvatarId, c.StoredProfile.AvatarId);
    EXPECT_EQ(data.IsNameCustomized, c.StoredProfile.IsNameCustomized);
    EXPECT_EQ(Stored(), data);
}

// A stored name is replaced only when it was not chosen and is blank or exactly "Player". The
// match is case-sensitive, so "player" stays, and so does a "Player" that the user chose.
// "Player0a1b2c" stays too, which keeps a generated name stable from run to run.
const FirstReadCase kFirstReadCases[] = {
    {"PlayerNotCustomised", Profile(3, "Player", false), ""},
    {"EmptyNotCustomised", Profile(3, "", false), ""},
    {"BlankNotCustomised", Profile(3, " \t ", false), ""},
    {"PlayerCustomised", Profile(3, "Player", true), "Player"},
    {"OtherNameNotCustomised", Profile(3, "Mei Chen", false), "Mei Chen"},
    {"LowerCasePlayerNotCustomised", Profile(3, "player", false), "player"},
    {"GeneratedNameKept", Profile(3, "Player0a1b2c", false), "Player0a1b2c"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileFirstRead, ::testing::ValuesIn(kFirstReadCases),
                         [](const ::testing::TestParamInfo<FirstReadCase>& info) { return info.param.Name; });

TEST_F(PlayerInfoManagerTest, AnUnreadableProfileIsKeptAsideAndANewOneStandsIn) {
    // Broken in two ways: the closing brace is missing and the id is text where a number belongs.
    settings->SetString(PlayerInfoManager::PlayerInfoDataKey, "{\"AvatarId\": \"two\"");

    EXPECT_TRUE(IsDefaultPlayerName(Profiles().GetPlayerName()));

    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, PlayerInfoManager::PlayerInfoDataKey));
    // The raw text must be kept unchanged under the second key, because the first key is
    // overwritten with the new profile.
    EXPECT_EQ(settings->GetString(std::string(PlayerInfoManager::PlayerInfoDataKey) + ".corrupt"),
              "{\"AvatarId\": \"two\"");
    EXPECT_EQ(Stored(), Profiles().GetPlayerInfoData());
}

struct InvalidNameCase {
    const char* Name;
    std::string Input;
};

class InvalidPlayerName : public PlayerInfoManagerTest, public ::testing::WithParamInterface<InvalidNameCase> {};

TEST_P(InvalidPlayerName, OpensTheMessageDialogAndChangesNothing) {
    Store(Profile(2, "Ana Silva", true));
    // This read makes the manager hold the profile before the refused call, so both the held and
    // the stored record can be compared afterwards.
    const PlayerInfoData before = Profiles().GetPlayerInfoData();

    EXPECT_FALSE(Profiles().TrySetPlayerName(GetParam().Input));

    EXPECT_EQ(DialogText(), kReenterValidName);
    EXPECT_EQ(Profiles().GetPlayerInfoData(), before);
    EXPECT_EQ(Stored(), before);
}

// These cover each ground for refusal: words and phrases of the shipped table, blank input, length
// and control characters. The long name has 8 + 1 + 8 = 17 units, one over the limit.
const InvalidNameCase kInvalidNameCases[] = {
    {"BannedWord", "Big SHIT"},       {"BannedPhrase", "Fick dich"},      {"Blank", "   "}, {"Empty", ""},
    {"TooLong", "Oliveira Watanabe"}, {"ControlCharacter", "Ana\nSilva"},
};

INSTANTIATE_TEST_SUITE_P(Cases, InvalidPlayerName, ::testing::ValuesIn(kInvalidNameCases),
                         [](const ::testing::TestParamInfo<InvalidNameCase>& info) { return info.param.Name; });

TEST_F(PlayerInfoManagerTest, AValidNameIsTrimmedStoredAsChosenAndSaved) {
    EXPECT_TRUE(Profiles().TrySetPlayerName("  Léa Dubois "));

    EXPECT_EQ(Profiles().GetPlayerName(), "Léa Dubois");
    EXPECT_TRUE(Profiles().IsNameCustomized());
    // Nothing was stored beforehand, so the avatar is the 0 of the generated profile; only the
    // name and the flag differ from it.
    EXPECT_EQ(Stored(), Profile(0, "Léa Dubois", true));
    EXPECT_FALSE(Form(UIFormId::MsgDialog));
}

TEST_F(PlayerInfoManagerTest, TheStoredNameWithBlanksAroundChangesNothing) {
    const std::string generated = Profiles().GetPlayerName();
    // Trimmed, this is the name already held. The call succeeds but must not mark the name as
    // chosen, so a generated name that is merely confirmed stays generated.
    EXPECT_TRUE(Profiles().TrySetPlayerName(" " + generated + "\t"));
    EXPECT_FALSE(Profiles().IsNameCustomized());
    EXPECT_EQ(Stored(), Profile(0, generated, false));

    // The manager already holds a profile, so it has to be dropped before the one stored below can
    // be read.
    Restart();
    Store(Profile(1, "Yuki Tanaka", true));
    EXPECT_TRUE(Profiles().TrySetPlayerName("Yuki Tanaka  "));
    EXPECT_TRUE(Profiles().IsNameCustomized());
    EXPECT_EQ(Stored(), Profile(1, "Yuki Tanaka", true));
}

TEST_F(PlayerInfoManagerTest, TheAvatarIsSavedOnlyWhenItChanges) {
    // A generated profile has avatar 0, so 4 is a change and gets saved. The second call with 4 is
    // not.
    Profiles().SetAvatarId(4);
    EXPECT_EQ(Profiles().GetAvatarId(), 4);
    EXPECT_EQ(Stored().AvatarId, 4);

    // A write of the same value would put the held record back over this one.
    settings->SetString(PlayerInfoManager::PlayerInfoDataKey, "{}");
    Profiles().SetAvatarId(4);
    EXPECT_EQ(settings->GetString(PlayerInfoManager::PlayerInfoDataKey), "{}");
}

TEST_F(PlayerInfoManagerTest, AResetGivesANewDefaultProfile) {
    Store(Profile(5, "Minjun Kim", true));

    // Called without an earlier read, so avatar 5 and the chosen flag are in the store when the
    // reset starts, and neither may survive it.
    Profiles().ResetPlayerInfo();

    const PlayerInfoData data = Profiles().GetPlayerInfoData();
    EXPECT_TRUE(IsDefaultPlayerName(data.PlayerName)) << data.PlayerName;
    EXPECT_EQ(data.AvatarId, 0);
    EXPECT_FALSE(data.IsNameCustomized);
    EXPECT_EQ(Stored(), data);
}

TEST_F(PlayerInfoManagerTest, InitDataCountsTheAvatarsEveryTimeAndReadsTheProfileOnce) {
    auto& tables = *VexaGameEntryBase::DataTable();
    ASSERT_TRUE(tables.CreateDataTable<VexaAvatarIconInfo>()->ParseData(
        std::string_view("\t1\tAvatar/avatar_1\n\t2\tAvatar/avatar_2\n")));
    Store(Profile(1, "Mei Chen", true));
    // InitData has not been called by the test, so getting the instance for the first time must
    // already have counted the avatars.
    EXPECT_EQ(Profiles().AvatarIconInfoCount(), 2);

    tables.DestroyDataTable<VexaAvatarIconInfo>();
    ASSERT_TRUE(tables.CreateDataTable<VexaAvatarIconInfo>()->ParseData(
        std::string_view("\t1\tAvatar/avatar_1\n\t2\tAvatar/avatar_2\n\t3\tAvatar/avatar_3\n")));
    Store(Profile(2, "Wei Lin", true));
    Profiles().InitData();

    // The count follows the new table from 2 to 3, while the name stays the one first read
    // although the store now holds another.
    EXPECT_EQ(Profiles().AvatarIconInfoCount(), 3);
    EXPECT_EQ(Profiles().GetPlayerName(), "Mei Chen");
}

TEST_F(PlayerInfoManagerTest, AnAvatarIdReadsTheRowWhoseIdIsOneMore) {
    auto& tables = *VexaGameEntryBase::DataTable();
    ASSERT_TRUE(tables.CreateDataTable<VexaAvatarIconInfo>()->ParseData(
        std::string_view("\t1\tAvatar/one\n\t2\tAvatar/two\n")));
    // Turns a missing row into "none", so that found and missing rows can be compared in the same
    // way.
    const auto pathOf = [](int avatarId) {
        const auto row = PlayerInfoManager::GetAvatarIconInfo(avatarId);
        return row ? row->AssetPath() : std::string("none");
    };
    EXPECT_EQ(pathOf(0), "Avatar/one");
    EXPECT_EQ(pathOf(1), "Avatar/two");
    // Avatar 2 asks for row 3 and avatar -1 for row 0. Neither exists, and the result is a null
    // row in both cases.
    EXPECT_EQ(pathOf(2), "none");
    EXPECT_EQ(pathOf(-1), "none");
    tables.DestroyDataTable<VexaAvatarIconInfo>();
    // A missing table must give the same null row as a missing id, even for an avatar that was
    // found before.
    EXPECT_EQ(pathOf(0), "none");
}

} // namespace
