// The program as it is run: its command line, its off-screen picture and, where an X server can be started, its
// window.
#include "engine/video/VideoImage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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

int Lines(const std::string& text) {
    int count = 0;
    for (char c : text)
        count += c == '\n';
    return count;
}

TEST(Program, HelpListsTheOptions) {
    const ProgramRun run = RunProgram("--help");

    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option : {"--headless", "--screenshot", "--frames", "--size", "--help"})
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

// A data home of its own for a run, removed at the end; the game's folder is `Data()`.
class ProgramDataFolder : public testing::Test {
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
#endif
#endif

} // namespace
