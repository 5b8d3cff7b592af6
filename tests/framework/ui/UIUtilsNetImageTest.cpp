/*
 * Runs UIUtils::GetNetImage against a real HTTP server, a Python script on the loopback address
 * that serves files the fixture has just written. A test requests one of those files, steps frames
 * until the success or failure callback has run, then checks the widget and the list of callbacks.
 * Fallback pictures come from the fake `resources` instead, so a test can tell whether such a load
 * was requested. Where python3 is not found the tests are skipped.
 */
#include "PictureTestSupport.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/WebRequestComponent.h"
#include "engine/base/Application.h"
#include "engine/base/ProcessState.h"
#include "framework/core/VexaAssetUtility.h"
#include "tests/support/CaseName.h"
#include "tests/support/PythonServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using engine::Ref;

namespace {

// Serves the files of a folder on 127.0.0.1 for a minute at most, printing its port first. Under "/stream/" a file
// is sent without its length, ended by closing the connection.
constexpr const char* kHttpServer = R"(import functools, http.server, os, sys, threading
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def do_GET(self):
        if not self.path.startswith("/stream/"):
            return super().do_GET()
        with open(os.path.join(sys.argv[1], self.path[len("/stream/"):]), "rb") as file:
            body = file.read()
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True
handler = functools.partial(Handler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
threading.Timer(60, server.shutdown).start()
server.serve_forever()
)";

// Binary mode keeps the bytes exactly as given on platforms that translate line ends. The file is
// closed on return, so the server reads it complete.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Encodes a real picture, so the download goes through actual decoding. One pixel is set; the
// checks look at the size alone.
std::vector<std::uint8_t> Png(int width, int height) {
    engine::Texture2D texture(width, height);
    texture.SetPixel32(0, 0, engine::Color32(255, 0, 0, 255));
    return texture.EncodeToPNG();
}

class UIUtilsNetImage : public ::testing::Test {
protected:
    // The components are created with the world because the event and web request components are
    // fetched from the framework a few lines below.
    UIUtilsNetImage() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        engine::ResetProcessState();
        // Static state survives from one test to the next, so it is cleared before this test's
        // entries are set.
        UIUtils::CleanCache();
        resources = std::make_shared<picture_test::FakeResources>();
        VexaGameEntryBase::SetResource(resources);
        VexaGameEntryBase::SetEvent(engine::appfw::Framework::Get<engine::appfw::EventComponent>());
        VexaGameEntryBase::SetWebRequest(engine::appfw::Framework::Get<engine::appfw::WebRequestComponent>());
        image = engine::GameObject::Create("Avatar")->AddComponent<engine::Image>();

        const std::optional<std::string> python = engine::testing::PythonServer::FindPython({"python3"}, {});
        // Returning here leaves `server` null, which SetUp takes as the sign to skip.
        if (!python)
            return;
        root = std::filesystem::path(engine::Application::PersistentDataPath()) / "site";
        std::filesystem::create_directories(root);
        WriteFile(root / "wide.png", Png(200, 100));
        // One pixel over the side limit and a single pixel high, so the file stays small and is
        // refused for its width, not its byte count.
        WriteFile(root / "huge-side.png", Png(UIUtils::NetImageMaxSide + 1, 1));
        // One byte over the size limit. The content is no picture either, so the log text is what
        // shows that the size caused the refusal.
        WriteFile(root / "heavy.png", std::vector<std::uint8_t>(UIUtils::NetImageMaxBytes + 1, 0x42));
        WriteFile(root / "text.png", std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'});
        const std::filesystem::path script =
            std::filesystem::path(engine::Application::PersistentDataPath()) / "serve.py";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before Python starts.
        std::ofstream(script) << kHttpServer;
        server = std::make_unique<engine::testing::PythonServer>(*python, script.string(),
                                                                 std::vector<std::string>{root.string()});
    }
    // Members are destroyed after this body, so the static state is cleaned up while `world` and
    // `resources` still exist.
    ~UIUtilsNetImage() override {
        server.reset();
        UIUtils::CleanCache();
        VexaGameEntryBase::Init();
    }

    // The skip and the fatal assertion stand here because these gtest macros cannot be used in a
    // constructor.
    void SetUp() override {
        if (!server)
            GTEST_SKIP() << "python3 is not installed";
        ASSERT_GT(server->Port(), 0) << "the loopback server did not start";
    }

    // Dereferences `server`, so it may be called only once SetUp has passed.
    std::string Url(const std::string& file) const {
        return "http://127.0.0.1:" + std::to_string(server->Port()) + "/" + file;
    }

    // Steps frames until the answer came, in real time: the download runs on the transport's thread.
    void WaitForAnswer() {
        // Twenty seconds bound the wait, so a lost answer fails the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answered && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(answered) << "no answer from the loopback server";
    }

    // Both callbacks capture the fixture, so it has to outlive the download.
    UIUtils::SpriteAction Succeed() {
        return [this](const std::shared_ptr<engine::Sprite>& sprite) {
            got = sprite;
            answered = true;
            calls.push_back("succeed");
        };
    }
    // Records how many resource loads were pending at the moment of failure. "fail:0" therefore
    // means that no fallback picture was waiting to load yet.
    UIUtils::FailAction Fail() {
        return [this] {
            answered = true;
            calls.push_back("fail:" + std::to_string(resources->Pending()));
        };
    }

    engine::testing::World world;
    std::shared_ptr<picture_test::FakeResources> resources;
    Ref<engine::Image> image;
    std::filesystem::path root;
    std::unique_ptr<engine::testing::PythonServer> server;
    bool answered = false;
    std::shared_ptr<engine::Sprite> got;
    // Callbacks in the order they ran. Comparing the whole list also proves that exactly one ran.
    std::vector<std::string> calls;
};

struct PivotCase {
    std::string name;
    bool isCenterPivot;
    engine::Vector2 pivot;
};

class UIUtilsNetImagePivot : public UIUtilsNetImage, public ::testing::WithParamInterface<PivotCase> {};

TEST_P(UIUtilsNetImagePivot, DownloadedPictureShowsOnTheWidget) {
    UIUtils::GetNetImage(Url("wide.png"), image, Succeed(), Fail(), GetParam().isCenterPivot);
    EXPECT_FALSE(image->enabled()) << "hidden while it downloads";
    WaitForAnswer();

    // Fatal, because the checks below read through the pointer.
    ASSERT_TRUE(got);
    EXPECT_EQ(calls, (std::vector<std::string>{"succeed"}));
    EXPECT_EQ(image->sprite(), got);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(got->rect().width, 200.0f);
    EXPECT_EQ(got->rect().height, 100.0f);
    EXPECT_EQ(got->normalizedPivot(), GetParam().pivot);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIUtilsNetImagePivot,
                         ::testing::Values(PivotCase{"BottomLeft", false, engine::Vector2(0.0f, 0.0f)},
                                           PivotCase{"Centre", true, engine::Vector2(0.5f, 0.5f)}),
                         engine::testing::NameField());

struct RefusedCase {
    std::string name;
    std::string file;
    // Part of the expected log text; left empty, it turns the log check off.
    std::string logged;
};

class UIUtilsNetImageRefused : public UIUtilsNetImage, public ::testing::WithParamInterface<RefusedCase> {};

// The widget is hidden when the download starts and a failure does not show it again, so it ends
// up disabled and without a sprite.
TEST_P(UIUtilsNetImageRefused, FailsAndLeavesTheWidgetHidden) {
    UIUtils::GetNetImage(Url(GetParam().file), image, Succeed(), Fail());
    WaitForAnswer();

    EXPECT_EQ(calls, (std::vector<std::string>{"fail:0"}));
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->enabled());
    if (!GetParam().logged.empty()) {
        EXPECT_TRUE(world.Logs().Contains(GetParam().logged));
    }
}

// The heavy file is requested twice: once as an ordinary file, and once under "stream/", where no
// length is announced and only counting the received bytes can reveal the excess.
INSTANTIATE_TEST_SUITE_P(Cases, UIUtilsNetImageRefused,
                         ::testing::Values(RefusedCase{"TooManyBytes", "heavy.png", "larger than"},
                                           RefusedCase{"TooManyBytesWithoutALength", "stream/heavy.png", "larger than"},
                                           RefusedCase{"TooWide", "huge-side.png", "on a side"},
                                           RefusedCase{"NotAPicture", "text.png", "is not a picture"},
                                           RefusedCase{"Missing", "missing.png", ""}),
                         engine::testing::NameField());

TEST_F(UIUtilsNetImage, FallbackPictureFollowsTheCallersFailure) {
    UIUtils::GetNetImage(Url("missing.png"), image, "Common/avatar", Succeed(), Fail());
    WaitForAnswer();

    // At the time of the callback no load was pending, yet one has been requested by now, so the
    // fallback started after onFail.
    EXPECT_EQ(calls, (std::vector<std::string>{"fail:0"})) << "the caller's onFail runs before the fallback load";
    EXPECT_EQ(resources->Loads(VexaAssetUtility::GetUISpriteAsset("Common/avatar", "", "UI")), 1);
}

TEST_F(UIUtilsNetImage, EmptyUrlFailsAtOnce) {
    UIUtils::GetNetImage("", image, Succeed(), Fail());
    // There is no WaitForAnswer before this check: the failure callback runs inside the call
    // itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"fail:0"}));
    EXPECT_FALSE(image->enabled());
}

} // namespace
