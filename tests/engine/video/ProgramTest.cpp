// The program as it is run: its command line, its off-screen picture and, where an X server can be started, its
// window.
#include "engine/appfw/DefaultSetting.h"
#include "engine/appfw/DefaultSettingSerializer.h"
#include "engine/video/ContentArea.h"
#include "engine/video/VideoImage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct ProgramRun {
    int ExitCode = -1;
    std::string Output;
};

// Runs a shell command, output and errors together.
ProgramRun RunCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.Output += buffer;
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A data home of this test process's own: one game runs per data folder, and tests (or a player) running at the
// same time must not meet in the default one. Removed when the process ends.
const std::string& PrivateDataHome() {
    struct Home {
        std::filesystem::path Path =
            std::filesystem::temp_directory_path() / ("vexa-program-home-" + std::to_string(getpid()));
        ~Home() {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    };
    static const Home home;
    static const std::string assignment = "XDG_DATA_HOME=" + home.Path.string();
    return assignment;
}

// Runs the program with the arguments (and the environment prefix, which may give another data home).
ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "") {
    return RunCommand(PrivateDataHome() + " " + environment + " " VEXA_GAME_PROGRAM " " + arguments + " 2>&1");
}

std::filesystem::path TempPicture(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("vexa-program-" + std::to_string(getpid()) + "-" + name);
}

// How many pixels differ from the top-left one: a blank frame has none.
int PixelsApartFromTheCorner(const engine::video::ScreenImage& image) {
    const engine::Color32 corner = image.At(0, 0);
    int count = 0;
    for (const engine::Color32& pixel : image.Pixels)
        if (!(pixel == corner))
            ++count;
    return count;
}

// The run exited 0 in the mode it reports and wrote a picture of the size, with at least `drawn` pixels apart from
// the background; the picture is removed.
void ExpectFramePicture(const ProgramRun& run, const std::filesystem::path& picture, const std::string& mode, int width,
                        int height, int drawn) {
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("booted " + mode), std::string::npos) << run.Output;
    const auto image = engine::video::ScreenImage::LoadPng(picture);
    ASSERT_TRUE(image) << "no picture at " << picture;
    EXPECT_EQ(image->Width, width);
    EXPECT_EQ(image->Height, height);
    EXPECT_GE(PixelsApartFromTheCorner(*image), drawn);
    std::filesystem::remove(picture);
}

// An environment prefix that gives the run a data folder of its own (removed by the destructor), so that runs side
// by side do not share the player's records.
class OwnDataFolder {
public:
    explicit OwnDataFolder(const std::string& name)
        : m_Folder(std::filesystem::temp_directory_path() / ("vexa-program-" + std::to_string(getpid()) + "-" + name)) {
        std::filesystem::create_directories(m_Folder);
    }
    ~OwnDataFolder() { std::filesystem::remove_all(m_Folder); }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

    std::string Environment() const { return "XDG_DATA_HOME=" + m_Folder.string(); }

private:
    std::filesystem::path m_Folder;
};

// The program's window colour, around what the game draws.
constexpr engine::Color32 WindowColour(237, 232, 219, 255);

// How a picture of a portrait game on an output of any shape splits into bars and the game's area.
struct BarsAndContent {
    int Bars = 0;
    // Pixels of the bars in another colour than the window's.
    int OffColourBars = 0;
    int Content = 0;
    // Pixels of the game's area in the window's colour.
    int BareContent = 0;
};

BarsAndContent SplitIntoBarsAndContent(const engine::video::ScreenImage& image) {
    const SDL_Rect area = engine::video::FitContent(image.Width, image.Height, 9, 16);
    BarsAndContent split;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const bool background = image.At(x, y) == WindowColour;
            if (x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h) {
                ++split.Content;
                split.BareContent += background ? 1 : 0;
            } else {
                ++split.Bars;
                split.OffColourBars += background ? 0 : 1;
            }
        }
    }
    return split;
}

// The light parts of the first screen: the level screen's near-white tiles, or on a first launch the cream pages of
// the first-play guide over the dimmed level.
int LightPixels(const engine::video::ScreenImage& image) {
    int count = 0;
    for (const engine::Color32& pixel : image.Pixels)
        count += pixel.r >= 235 && pixel.g >= 210 && pixel.b >= 185 ? 1 : 0;
    return count;
}

// The level screen's near-white tiles, which the home screen has too few of.
int NearWhitePixels(const engine::video::ScreenImage& image) {
    int count = 0;
    for (const engine::Color32& pixel : image.Pixels)
        count += pixel.r >= 235 && pixel.g >= 235 && pixel.b >= 235 ? 1 : 0;
    return count;
}

int Lines(const std::string& text) {
    int count = 0;
    for (char c : text)
        count += c == '\n';
    return count;
}

TEST(Program, HelpListsTheOptions) {
    const ProgramRun run = RunProgram("--help");

    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option : {"--headless", "--screenshot", "--frames", "--size", "--auto-play", "--help"})
        EXPECT_NE(run.Output.find(option), std::string::npos) << option;
}

struct BadCommandLine {
    const char* Name;
    const char* Arguments;
};

class BadCommandLineTable : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTable, IsRefusedInOneLineWithExitCodeTwo) {
    const ProgramRun run = RunProgram(GetParam().Arguments);

    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(Lines(run.Output), 1) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(Program, BadCommandLineTable,
                         ::testing::Values(BadCommandLine{"UnknownOption", "--fullscreen"},
                                           BadCommandLine{"FramesNotANumber", "--headless --frames many"},
                                           BadCommandLine{"FramesZero", "--headless --frames 0"},
                                           BadCommandLine{"MissingValue", "--headless --screenshot"},
                                           BadCommandLine{"BadSize", "--headless --size 540by960"}),
                         [](const ::testing::TestParamInfo<BadCommandLine>& info) { return info.param.Name; });

TEST(Program, WithoutADisplayItSaysHowToRunHeadless) {
    const ProgramRun run = RunProgram("--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");

    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(Lines(run.Output), 1) << run.Output;
    EXPECT_NE(run.Output.find("--headless"), std::string::npos) << run.Output;
}

TEST(Program, HeadlessItWritesAPictureOfTheFrameAndReportsItsBoot) {
    const std::filesystem::path picture = TempPicture("headless.png");

    const ProgramRun run = RunProgram("--headless --size 270x480 --screenshot " + picture.string() + " --frames 5");

    // The loading screen's bar and text over its background.
    ExpectFramePicture(run, picture, "headless", 270, 480, 270 * 480 / 100);
}

TEST(Program, HeadlessWithoutFramesThePictureIsOfTheFirstScreenOnceItIsReady) {
    const OwnDataFolder data("ready");
    const std::filesystem::path picture = TempPicture("ready.png");

    const ProgramRun run = RunProgram("--headless --size 270x480 --screenshot " + picture.string(), data.Environment());

    EXPECT_NE(run.Output.find("(first screen ready)"), std::string::npos) << run.Output;
    // Not the first frame, one colour: the first-play guide over the level screen with its 24 tiles dealt.
    const auto image = engine::video::ScreenImage::LoadPng(picture);
    ASSERT_TRUE(image) << run.Output;
    EXPECT_GE(LightPixels(*image), 270 * 480 / 5);
    ExpectFramePicture(run, picture, "headless", 270, 480, 270 * 480 / 10);
}

struct UnwritablePicture {
    const char* Name;
    const char* Arguments;
    bool Window;
};

class UnwritablePictureTable : public ::testing::TestWithParam<UnwritablePicture> {};

TEST_P(UnwritablePictureTable, FailsTheRunAndTheReportSaysSo) {
    const UnwritablePicture& c = GetParam();
    const OwnDataFolder data(c.Name);
    const std::string path = (TempPicture(c.Name) / "missing-folder" / "picture.png").string();
    std::string environment = data.Environment();
#ifdef VEXA_XVFB_RUN
    if (c.Window)
        environment += " ASAN_OPTIONS=detect_leaks=0 " VEXA_XVFB_RUN " -a";
#else
    if (c.Window)
        GTEST_SKIP() << "no virtual X server";
#endif

    const ProgramRun run = RunProgram(std::string(c.Arguments) + " --screenshot " + path, environment);

    EXPECT_NE(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("booted"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("the screenshot could not be written to " + path), std::string::npos) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(Program, UnwritablePictureTable,
                         ::testing::Values(UnwritablePicture{"Headless", "--headless --frames 2", false},
                                           UnwritablePicture{"Window", "--frames 2", true}),
                         [](const ::testing::TestParamInfo<UnwritablePicture>& info) { return info.param.Name; });

// A data home of its own for a run, removed at the end; the game's folder is `Data()`.
class ProgramDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = std::filesystem::temp_directory_path() / ("vexa-program-data-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_home);
    }
    void TearDown() override {
        if (m_running > 0) {
            kill(m_running, SIGKILL);
            waitpid(m_running, nullptr, 0);
        }
        std::filesystem::remove_all(m_home);
    }

    std::string Environment() const { return "XDG_DATA_HOME=" + m_home.string(); }
    std::filesystem::path LockFile() const { return m_home / "VexaWordGame" / ".vexa-game.lock"; }

    // Starts the program headless for a long run in the background and waits until it holds the data folder.
    void StartFirstGame() {
        m_running = fork();
        if (m_running == 0) {
            setenv("XDG_DATA_HOME", m_home.c_str(), 1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl(VEXA_GAME_PROGRAM, VEXA_GAME_PROGRAM, "--headless", "--frames", "1000000", nullptr);
            _exit(127);
        }
        ASSERT_GT(m_running, 0);
        // A guard against a program that never locks; a started program locks before its first frame.
        for (int tries = 0; tries < 6000 && !LockHeldElsewhere(); ++tries) {
            ASSERT_EQ(waitpid(m_running, nullptr, WNOHANG), 0) << "the first game exited before locking";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(LockHeldElsewhere());
    }

    void KillFirstGame() {
        kill(m_running, SIGKILL);
        waitpid(m_running, nullptr, 0);
        m_running = -1;
    }

    bool LockHeldElsewhere() const {
        const int fd = open(LockFile().c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(fd);
        return held;
    }

private:
    std::filesystem::path m_home;
    pid_t m_running = -1;
};

TEST_F(ProgramDataFolder, ASecondGameOnTheSameDataFolderSaysSoInOneLineAndDoesNotStart) {
    StartFirstGame();

    const ProgramRun second = RunProgram("--headless --frames 1", Environment());

    EXPECT_EQ(second.ExitCode, 3) << second.Output;
    EXPECT_EQ(Lines(second.Output), 1) << second.Output;
    EXPECT_NE(second.Output.find("another vexa-game is running"), std::string::npos) << second.Output;
    EXPECT_EQ(second.Output.find("booted"), std::string::npos) << second.Output;
}

TEST_F(ProgramDataFolder, TheLockLeftByAKilledGameIsTakenOver) {
    StartFirstGame();
    KillFirstGame();
    ASSERT_TRUE(std::filesystem::exists(LockFile()));

    const ProgramRun next = RunProgram("--headless --frames 1", Environment());

    EXPECT_EQ(next.ExitCode, 0) << next.Output;
    EXPECT_NE(next.Output.find("booted headless"), std::string::npos) << next.Output;
}

// How many 16-bit samples of a raw capture stand out of silence.
std::size_t AudibleSamples(const std::filesystem::path& capture) {
    std::ifstream file(capture, std::ios::binary);
    std::size_t audible = 0;
    std::int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample))
        audible += std::abs(static_cast<int>(sample)) > 1000;
    return audible;
}

TEST(Program, TheMergesOfTheAutoPlayedLevelSoundThroughTheAudioDevice) {
    const std::filesystem::path folder = TempPicture("sound");
    std::filesystem::create_directories(folder);
    const std::filesystem::path capture = folder / "device.raw";

    // A fresh data folder starts at level 1. The dummy video driver gives a window without a display, whose frames
    // step the game's clock by the time they took and at least a 60th of a second, as the device plays by the clock:
    // a sound lives on the device as long as it lives in the game. 150 frames are then at least 2.5 s of play; the
    // auto-player finishes level 1 in less than 1.5 s. The disk driver writes what the device plays (16-bit stereo).
    const std::string environment = "XDG_DATA_HOME=" + (folder / "data").string() +
                                    " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + capture.string();
    const ProgramRun run = RunProgram("--auto-play --frames 150", environment);

    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Level Completed!"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("is not exist"), std::string::npos) << run.Output;
    // At least a tenth of a second of sound (44100 frames of two samples a second).
    EXPECT_GT(AudibleSamples(capture), 44100u / 10u * 2u);
    std::filesystem::remove_all(folder);
}

#ifdef VEXA_XVFB_RUN
TEST(Program, InAWindowItWritesAPictureOfTheFrame) {
    const std::filesystem::path picture = TempPicture("window.png");

    // The display stack (D-Bus, the GL driver) keeps allocations past exit; leak checks stay with the headless run.
    const ProgramRun run = RunProgram("--screenshot " + picture.string() + " --frames 5",
                                      "ASAN_OPTIONS=detect_leaks=0 " VEXA_XVFB_RUN " -a");

    ExpectFramePicture(run, picture, "in a window", 540, 960, 540 * 960 / 100);
}

#ifdef VEXA_XDOTOOL
// A real click through the X server while the start-up runs: the window takes it and goes on to its last frame. (The
// start-up screens have no button yet, so what a click reaches is checked by the input tests through SDL's queue.)
TEST(Program, AClickInTheWindowDuringTheStartUpLeavesItRunning) {
    const std::filesystem::path picture = TempPicture("clicked.png");
    // The program runs 300 frames (about 5 s) while xdotool waits for its window, lets it settle (a click at the
    // moment it is mapped is lost) and clicks at its centre.
    const std::string script = "ASAN_OPTIONS=detect_leaks=0 " VEXA_GAME_PROGRAM " --screenshot " + picture.string() +
                               " --frames 300 & game=$!; window=$(" VEXA_XDOTOOL
                               " search --sync --onlyvisible --name Vexa | head -n 1); sleep 1; " VEXA_XDOTOOL
                               " mousemove --window \"$window\" 270 480; sleep 0.2; " VEXA_XDOTOOL
                               " click 1; wait $game";
    const ProgramRun run = RunCommand(PrivateDataHome() + " " VEXA_XVFB_RUN " -a sh -c '" + script + "' 2>&1");

    // By then the loading form's closing mask covers the screen, as no first screen exists to follow it.
    ExpectFramePicture(run, picture, "in a window", 540, 960, 0);
}

// A player past the first-play guide starts on the home screen. Its start button sits at the lower middle of the
// window; clicks there, once a second while the start-up runs, reach it once its mask has faded (earlier ones fall
// on the loading screen, later ones on the level screen's board between its tiles), and the level screen opens.
TEST(Program, AClickOnTheHomeScreensStartButtonOpensTheLevelScreen) {
    const OwnDataFolder data("home");
    {
        engine::appfw::DefaultSetting settings;
        settings.SetBool("Guide", true);
        const std::filesystem::path folder =
            std::filesystem::path(data.Environment().substr(std::string("XDG_DATA_HOME=").size())) / "VexaWordGame";
        std::filesystem::create_directories(folder);
        std::ofstream file(folder / "VexaSetting.dat", std::ios::binary);
        ASSERT_TRUE(engine::appfw::DefaultSettingSerializer::CreateDefault().Serialize(file, settings));
    }
    const std::filesystem::path picture = TempPicture("home-start.png");
    std::string clicks;
    for (int i = 0; i < 10; ++i)
        clicks += "sleep 1; " VEXA_XDOTOOL " click 1; ";
    const std::string script = data.Environment() + " ASAN_OPTIONS=detect_leaks=0 " VEXA_GAME_PROGRAM " --screenshot " +
                               picture.string() +
                               " --frames 900 & game=$!; window=$(" VEXA_XDOTOOL
                               " search --sync --onlyvisible --name Vexa | head -n 1); sleep 1; " VEXA_XDOTOOL
                               " mousemove --window \"$window\" 270 775; " +
                               clicks + "wait $game";
    const ProgramRun run = RunCommand(VEXA_XVFB_RUN " -a sh -c '" + script + "' 2>&1");

    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const auto image = engine::video::ScreenImage::LoadPng(picture);
    ASSERT_TRUE(image) << run.Output;
    EXPECT_GE(NearWhitePixels(*image), 540 * 960 / 5) << "the level screen's tiles show";
    std::filesystem::remove(picture);
}

// A window of another shape than the game's, opened so or resized by the X server: the game keeps its portrait
// shape between bars of the window's colour, and its picture is taken once the first screen is ready.
struct WindowShape {
    const char* Name;
    const char* Size;
    // Empty: the window keeps the size it opened with.
    const char* ResizeTo;
    int Width, Height;
};

class WindowShapeTable : public ::testing::TestWithParam<WindowShape> {};

TEST_P(WindowShapeTable, TheGameKeepsItsShapeBetweenBarsOfTheWindowColour) {
    const WindowShape& c = GetParam();
    const OwnDataFolder data(c.Name);
    const std::filesystem::path picture = TempPicture(std::string(c.Name) + ".png");
    std::string script = data.Environment() + " ASAN_OPTIONS=detect_leaks=0 " VEXA_GAME_PROGRAM " --size " + c.Size +
                         " --screenshot " + picture.string() + " & game=$!; ";
    // The picture waits for the first screen, which comes seconds after the window is mapped.
    if (*c.ResizeTo)
        script += "window=$(" VEXA_XDOTOOL " search --sync --onlyvisible --name Vexa | head -n 1); " VEXA_XDOTOOL
                  " windowsize --sync \"$window\" " +
                  std::string(c.ResizeTo) + "; ";
    script += "wait $game";

    const ProgramRun run = RunCommand(VEXA_XVFB_RUN " -a sh -c '" + script + "' 2>&1");

    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("(first screen ready)"), std::string::npos) << run.Output;
    const auto image = engine::video::ScreenImage::LoadPng(picture);
    ASSERT_TRUE(image) << "no picture at " << picture;
    std::filesystem::remove(picture);
    ASSERT_EQ(image->Width, c.Width);
    ASSERT_EQ(image->Height, c.Height);
    const BarsAndContent split = SplitIntoBarsAndContent(*image);
    EXPECT_GT(split.Bars, c.Width * c.Height / 10);
    EXPECT_EQ(split.OffColourBars, 0) << "nothing of the game is drawn on the bars";
    EXPECT_LT(split.BareContent, split.Content / 20) << "the game covers its area";
    EXPECT_GE(LightPixels(*image), split.Content / 5) << "the guide's page over the level screen shows";
}

INSTANTIATE_TEST_SUITE_P(Program, WindowShapeTable,
                         ::testing::Values(WindowShape{"OpenedWide", "960x540", "", 960, 540},
                                           WindowShape{"ResizedTall", "540x960", "480 1200", 480, 1200},
                                           WindowShape{"ResizedWide", "540x960", "1000 400", 1000, 400}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) { return info.param.Name; });
#endif
#endif

} // namespace
