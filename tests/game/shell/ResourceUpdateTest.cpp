/*
 * Runs the resource update against a test server and checks what the player is shown and which
 * files end up stored. A test serves a version list with or without the files it names, then lets
 * the procedures run until they reach preload or stop at a dialog. Small downloads start at once
 * behind the progress form, while large ones and failed groups first ask through a dialog that the
 * test confirms or cancels. Answers have to be served before the procedure asks for them, and the
 * form must be read before the procedure ends, since it goes with it.
 */
#include "game/shell/ProcedureUpdateResource.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/ResourceUpdateEventArgs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/game/shell/VersionTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using engine::appfw::ResourceComponent;

// The tip text with every argument, as the built-in dictionary could word it.
constexpr const char* Tips = R"([{"Language": "English",
    "UpdateResource.Tips": "{0}/{1} files, {2} of {3}, {4}, {5}/s"}])";

class ResourceUpdateTest : public VersionWorldTest {
protected:
    // The tip text is parsed before any procedure runs, so the form finds a wording that shows all
    // of its arguments.
    ResourceUpdateTest() { EXPECT_TRUE(GameEntry::Localization()->ParseData(Tips)); }

    // Serves a version whose list names these resources, each served as its bytes.
    void ServeResources(const std::map<std::string, std::string>& resources) {
        ServeVersion(VersionListOf(resources));
        for (const auto& [name, bytes] : resources)
            Serve(std::string(ResourcePath) + "/" + name, bytes);
    }
    // A list whose one resource claims `length` bytes; the server has nothing for it.
    void ServeClaimedLength(std::int64_t length) {
        const std::string list =
            nlohmann::ordered_json{
                {"InternalResourceVersion", 3},
                {"Resources", nlohmann::ordered_json::array(
                                  {{{"Name", "big.bin"}, {"GroupName", "Base"}, {"Length", length}, {"HashCode", 1}}})}}
                .dump();
        ServeVersion(list);
    }
    std::string Stored(const std::string& name) const {
        std::string bytes;
        return engine::appfw::ReadWholeFile(GameEntry::Resource()->UpdatedResourcesPath() / name, bytes) ? bytes
                                                                                                         : "<none>";
    }
    std::string FormText() const {
        const auto& form = updateResource->UpdateResourceForm();
        return form && form->m_DescriptionText ? form->m_DescriptionText->text() : std::string();
    }
    // Returns -1 without a form or slider, a value that cannot be mistaken for progress between 0
    // and 1.
    float FormValue() const {
        const auto& form = updateResource->UpdateResourceForm();
        return form && form->m_ProgressSlider ? form->m_ProgressSlider->value() : -1.0f;
    }
};

TEST_F(ResourceUpdateTest, MissingResourcesArriveWithProgressAndPreloadFollows) {
    ServeResources({{"a.txt", "AAAA"}, {"b.txt", "BBBBBB"}});
    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));
    ASSERT_TRUE(WaitFor([this] { return updateResource->m_UpdateSuccessCount == 2; }));
    // Text and value are copied now, because the form no longer exists once preload is reached.
    const std::string text = FormText();
    const float value = FormValue();

    ASSERT_TRUE(Reaches("ProcedurePreload"));

    EXPECT_EQ(Stored("a.txt"), "AAAA");
    EXPECT_EQ(Stored("b.txt"), "BBBBBB");
    EXPECT_EQ(updateResource->m_UpdateCount, 2);
    // Four bytes of a.txt plus six of b.txt.
    EXPECT_EQ(updateResource->m_UpdateTotalZipLength, 10);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The text is cut before the progress argument, which is 1 at the end, because the speed after
    // it varies from run to run. If that part is missing, find gives npos, the whole text is kept
    // and the comparison fails.
    EXPECT_EQ(text.substr(0, text.find(", 1, ")), "2/2 files, 10 B of 10 B") << text;
    EXPECT_FALSE(updateResource->UpdateResourceForm()) << "the form goes with the procedure";
    EXPECT_EQ(steps.back(), UpdateResourceEventType::UpdateResource);
}

TEST_F(ResourceUpdateTest, NothingToUpdateGoesOnWithoutTheForm) {
    ServeResources({{"a.txt", "AAAA"}});
    // The stored bytes already match the list, so the file does not count as needing an update.
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(GameEntry::Resource()->UpdatedResourcesPath() / "a.txt", "AAAA"));
    bool formShown = false;
    ASSERT_TRUE(WaitFor([&] {
        // Looked at on every poll, since a form that opened and closed again before preload would
        // be missed by a single check at the end.
        formShown = formShown || updateResource->UpdateResourceForm();
        return Current() == "ProcedurePreload";
    }));
    EXPECT_FALSE(formShown);
    EXPECT_EQ(Requests(std::string(ResourcePath) + "/a.txt"), 0);
}

TEST_F(ResourceUpdateTest, EmptyResourcesGiveAWholeProgressAndNoNaN) {
    ServeResources({{"empty.txt", ""}});
    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));
    ASSERT_TRUE(WaitFor([this] { return updateResource->m_UpdateSuccessCount == 1; }));

    EXPECT_EQ(updateResource->m_UpdateTotalZipLength, 0);
    // With a total length of 0 a plain division would be 0/0, so progress has to be given as whole
    // instead.
    EXPECT_FLOAT_EQ(updateResource->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(FormValue(), 1.0f);
    // Both spellings are searched because formatters differ in how they write the value.
    EXPECT_EQ(FormText().find("NaN"), std::string::npos) << FormText();
    EXPECT_EQ(FormText().find("nan"), std::string::npos) << FormText();
}

struct DownloadSize {
    std::string name;
    std::int64_t length;
    bool asks;
};

class LargeDownload : public ResourceUpdateTest, public ::testing::WithParamInterface<DownloadSize> {};

TEST_P(LargeDownload, AsksOnlyAboveTenMebibytes) {
    ServeClaimedLength(GetParam().length);
    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));

    // Either one may come, and whichever appears first shows whether the procedure asked or went
    // straight on.
    ASSERT_TRUE(WaitFor([this] { return updateResource->Dialog() || updateResource->UpdateResourceForm(); }));

    EXPECT_EQ(static_cast<bool>(updateResource->Dialog()), GetParam().asks);
    EXPECT_EQ(static_cast<bool>(updateResource->UpdateResourceForm()), !GetParam().asks);
    if (GetParam().asks) {
        EXPECT_EQ(DialogMessage(updateResource->Dialog()), "检测到新版本\n请更新后进行游戏，以获得更加流畅的体验。");
    }
}

// The limit itself, 10 * 1024 * 1024 = 10485760 bytes, still downloads without asking; one byte
// more asks. The two cases pin the comparison as strictly greater.
INSTANTIATE_TEST_SUITE_P(ResourceUpdate, LargeDownload,
                         ::testing::Values(DownloadSize{"ExactlyTenMebibytes", 10485760, false},
                                           DownloadSize{"OneByteMore", 10485761, true}),
                         engine::testing::NameField());

TEST_F(ResourceUpdateTest, DecliningALargeDownloadQuits) {
    // The smallest length that brings up the question.
    ServeClaimedLength(ProcedureUpdateResource::LargeDownloadLength + 1);
    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(updateResource->Dialog()); }));

    updateResource->Dialog()->OnCancel();

    EXPECT_TRUE(engine::appfw::Framework::IsShutdown());
    EXPECT_EQ(engine::appfw::Framework::LastShutdownType(), engine::appfw::ShutdownType::Quit);
}

TEST_F(ResourceUpdateTest, AcceptingALargeDownloadStartsIt) {
    ServeClaimedLength(ProcedureUpdateResource::LargeDownloadLength + 1);
    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(updateResource->Dialog()); }));

    updateResource->Dialog()->OnConfirm();

    // Expected straight from the confirmation, with no frame run in between; the request itself is
    // given time below.
    EXPECT_TRUE(updateResource->UpdateResourceForm());
    // More than one request is accepted, because nothing is served for the file and failed tries
    // may be repeated.
    ASSERT_TRUE(WaitFor([this] { return Requests(std::string(ResourcePath) + "/big.bin") > 0; }));
}

TEST_F(ResourceUpdateTest, AFailureWithRetriesLeftDropsItsEntrySoTheRetryStartsFromZero) {
    const std::string path = std::string(ResourcePath) + "/a.txt";
    ServeResources({{"a.txt", "AAAA"}});
    // Replaces the plain answer from ServeResources with a sequence: the first request fails with
    // status 500 and the second gets the bytes.
    Serve(path, {Status(500), {200, "AAAA"}});
    ASSERT_TRUE(Reaches("ProcedureUpdateResource"));
    std::vector<std::vector<std::string>> afterFailure;
    // The entry names are copied inside the failure event, because the retry adds its entry again
    // and a later look could not tell whether the old one had been dropped.
    GameEntry::Event()->Subscribe(engine::appfw::ResourceUpdateFailureEventArgs::EventId,
                                  engine::appfw::EventHandler([&](std::any, engine::appfw::GameEventArgs&) {
                                      std::vector<std::string> names;
                                      for (const auto& entry : updateResource->LengthData())
                                          names.push_back(entry.Name);
                                      afterFailure.push_back(names);
                                  }));

    ASSERT_TRUE(Reaches("ProcedurePreload"));

    // One empty inner list: exactly one failure was seen, and no entry was left at that moment.
    EXPECT_EQ(afterFailure, std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(Requests(path), 2);
    EXPECT_EQ(Stored("a.txt"), "AAAA");
}

struct ErrorAnswer {
    std::string name;
    bool retry;
};

class GroupWithErrors : public ResourceUpdateTest, public ::testing::WithParamInterface<ErrorAnswer> {};

TEST_P(GroupWithErrors, OffersARetryOrQuit) {
    const std::string path = std::string(ResourcePath) + "/a.txt";
    ServeResources({{"a.txt", "AAAA"}});
    // Bytes whose hash is not the list's: every try is refused.
    Serve(path, "AAAB");
    // AAAB is as long as AAAA, so the length cannot be what gets it refused; only the hash
    // differs. The dialog comes once the tries are used up.
    ASSERT_TRUE(WaitFor([this] { return static_cast<bool>(updateResource->Dialog()); }));

    EXPECT_EQ(DialogMessage(updateResource->Dialog()), ProcedureUpdateResource::UpdateFailedMessage);
    EXPECT_TRUE(LoggedError("Update resource group 'Base' complete with errors."));
    // The count covers the first try as well, so the number of requests equals it and is not one
    // higher.
    EXPECT_EQ(Requests(path), ResourceComponent::DefaultUpdateRetryCount);
    EXPECT_EQ(Stored("a.txt"), "<none>") << "refused bytes are not kept";
    EXPECT_EQ(Current(), "ProcedureUpdateResource");

    // The right bytes are served before the dialog is answered, so that a confirmed retry can
    // succeed.
    Serve(path, "AAAA");
    if (!GetParam().retry) {
        updateResource->Dialog()->OnCancel();
        EXPECT_TRUE(engine::appfw::Framework::IsShutdown());
        EXPECT_EQ(engine::appfw::Framework::LastShutdownType(), engine::appfw::ShutdownType::Quit);
        // After the shutdown there is no preload to wait for, so the quit case ends here.
        return;
    }
    // Confirming runs the group again within the same procedure, which then goes on to preload as
    // if the first pass had worked.
    updateResource->Dialog()->OnConfirm();
    ASSERT_TRUE(Reaches("ProcedurePreload"));
    EXPECT_EQ(Stored("a.txt"), "AAAA");
}

INSTANTIATE_TEST_SUITE_P(ResourceUpdate, GroupWithErrors,
                         ::testing::Values(ErrorAnswer{"Retry", true}, ErrorAnswer{"Quit", false}),
                         engine::testing::NameField());

} // namespace
