// The program as it is run: its command line, its off-screen picture and, where an X server can be started, its
// window.
#include "engine/video/VideoImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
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

// Runs the program with the arguments (and the environment prefix).
ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "") {
    return RunCommand(environment + " " VEXA_GAME_PROGRAM " " + arguments + " 2>&1");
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
    const ProgramRun run = RunCommand(VEXA_XVFB_RUN " -a sh -c '" + script + "' 2>&1");

    // By then the loading form's closing mask covers the screen, as no first screen exists to follow it.
    ExpectFramePicture(run, picture, "in a window", 540, 960, 0);
}
#endif
#endif

} // namespace
