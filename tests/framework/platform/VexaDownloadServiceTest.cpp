#include "framework/platform/VexaDownloadService.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DownloadComponent.h"
#include "framework/core/VexaFileUtils.h"
#include "framework/core/VexaGameEntryBase.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeWebRequestTransport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::appfw::WebRequestResponse;
using engine::testing::FakeWebRequestTransport;

struct Heard {
    CallBackStatus Status;
    std::int64_t Total;
    std::int64_t Current;
};

class VexaDownloadServiceTest : public FrameworkWorldTest {
protected:
    VexaDownloadServiceTest() {
        StartEntry();
        fake = std::make_shared<FakeWebRequestTransport>();
        VexaGameEntryBase::Download()->SetTransport(fake);
    }

    static VexaDownloadService& Service() { return *VexaDownloadService::Instance(); }
    DownloadData::ActionType Record() {
        return [this](CallBackStatus status, const std::shared_ptr<DownloadData>& data) {
            heard.push_back(Heard{status, data->TotalLength, data->CurrentLength});
        };
    }
    static std::string Read(const std::string& path) {
        std::string bytes;
        return engine::appfw::ReadWholeFile(path, bytes) ? bytes : "<none>";
    }

    std::shared_ptr<FakeWebRequestTransport> fake;
    std::vector<Heard> heard;
};

TEST_F(VexaDownloadServiceTest, DownloadsIntoTheSharedStorageAndReportsEachStep) {
    const int serialId =
        Service().AddDownload("Downloads/v2", "pack.bin", "http://cdn.test/pack.bin", std::string("user"), Record());
    ASSERT_GT(serialId, 0);
    const std::string path = VexaFileUtils::GetCustomPath("Downloads/v2") + "pack.bin";
    ASSERT_EQ(Service().mDictionary.count(serialId), 1u);
    EXPECT_EQ(Service().mDictionary[serialId]->DownloadPath, path);
    EXPECT_EQ(Service().mDictionary[serialId]->DownloadUri, "http://cdn.test/pack.bin");

    world.Step();
    fake->Requests()[0].Request.Progress(2, 5);
    world.Step();
    fake->AnswerAt(0, WebRequestResponse::Answer(200, "12345"));
    world.Step();

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].Status, CallBackStatus::CALL_START);
    EXPECT_EQ(heard[0].Total, 0) << "a file is fetched whole: nothing was on disk";
    EXPECT_EQ(heard[1].Status, CallBackStatus::CALL_UPDATE);
    EXPECT_EQ(heard[1].Current, 2);
    EXPECT_EQ(heard[2].Status, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(heard[2].Current, 5);
    EXPECT_EQ(Read(path), "12345");
    EXPECT_EQ(Service().mDictionary.count(serialId), 1u) << "entries stay for the run";
}

TEST_F(VexaDownloadServiceTest, AFailureReachesTheCallbackAndOtherDownloadsAreIgnored) {
    Service().AddDownload("Downloads", "a.bin", "http://cdn.test/a.bin", {}, Record());
    VexaGameEntryBase::Download()->AddDownload(VexaFileUtils::GetCustomPath("Other") + "b.bin",
                                               "http://cdn.test/b.bin");
    world.Step();
    fake->AnswerAt(0, WebRequestResponse::Answer(503, "busy"));
    fake->AnswerAt(1, WebRequestResponse::Answer(200, "b"));
    world.Step();

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Status, CallBackStatus::CALL_START);
    EXPECT_EQ(heard[1].Status, CallBackStatus::CALL_FALIED);
}

struct UnsafeTarget {
    std::string name;
    std::string downloadPath;
    std::string fileName;
};

class VexaDownloadServiceUnsafeTarget : public VexaDownloadServiceTest,
                                        public ::testing::WithParamInterface<UnsafeTarget> {};

TEST_P(VexaDownloadServiceUnsafeTarget, IsRefusedAndLoggedWithoutStartingAnything) {
    const UnsafeTarget& item = GetParam();
    EXPECT_EQ(Service().AddDownload(item.downloadPath, item.fileName, "http://cdn.test/x", {}, Record()), 0);
    world.Step();

    EXPECT_TRUE(Service().mDictionary.empty());
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_TRUE(heard.empty());
    bool logged = false;
    for (const auto& message : world.Logs().Messages())
        logged = logged || (message.Level == engine::LogLevel::Error &&
                            message.Text.find("Download refused") != std::string::npos);
    EXPECT_TRUE(logged);
}

INSTANTIATE_TEST_SUITE_P(Targets, VexaDownloadServiceUnsafeTarget,
                         ::testing::Values(UnsafeTarget{"parent folder", "../outside", "a.bin"},
                                           UnsafeTarget{"parent inside folder", "Downloads/../../x", "a.bin"},
                                           UnsafeTarget{"absolute folder", "/etc", "a.bin"},
                                           UnsafeTarget{"parent file", "Downloads", "../a.bin"},
                                           UnsafeTarget{"file with folder", "Downloads", "sub/a.bin"},
                                           UnsafeTarget{"empty file", "Downloads", ""},
                                           UnsafeTarget{"empty folder", "", "a.bin"}),
                         engine::testing::NameField());

} // namespace
