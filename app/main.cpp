#include "app/DataFolderLock.h"
#include "app/FirstScreen.h"
#include "app/Options.h"
#include "engine/appfw/AssetReader.h"
#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/render/FontMetrics.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/video/FontSystemMetrics.h"
#include "engine/video/OffscreenTarget.h"
#include "engine/video/SdlAudio.h"
#include "engine/video/Window.h"
#include "game/shell/GameEntry.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Behind the first screen until the game draws its own.
constexpr engine::Color Background{0.93f, 0.91f, 0.86f, 1.0f};
// A run left to reach the first screen by itself steps until it is ready, at most this many frames.
constexpr int MaxBootFrames = 60 * 60;

// The content tree: the configured one when it exists, else the one in the source tree this was built from;
// generated tables come from the build tree.
void FindContent() {
    if (!std::filesystem::exists(engine::Application::ContentRoot()))
        engine::Application::SetContentRoot(VEXA_SOURCE_DIR "/content");
    if (engine::appfw::AssetReader::GeneratedContentRoot().empty())
        engine::appfw::AssetReader::SetGeneratedContentRoot(VEXA_GENERATED_CONTENT_DIR);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// How a run ended: the frames it ran and, when a picture was asked for and not written, why.
struct RunResult {
    int Frames = 0;
    std::string PictureError;
};

// One line on what the start bound (slots with behaviour apart from those that only hold their place), how far the
// start-up got and, when it could not be written, the picture.
void Report(const engine::appfw::SceneConfig& config, int steps, const char* mode, const RunResult& run) {
    const std::vector<std::string> idle = VexaGameEntryBase::SlotsWithoutBehaviour();
    const std::string startup = DescribeStartup(ReadStartupState());
    const std::string picture = run.PictureError.empty() ? "" : "; " + run.PictureError;
    std::printf("vexa-game %s: booted %s in %d binding steps; %zu of 19 framework slots with behaviour, %zu "
                "holding their slot only (%s); after %d frames %s%s; the platform simulated without a native SDK; "
                "content from %s, data in %s\n",
                config.VersionName.c_str(), mode, steps, 19 - idle.size(), idle.size(), Joined(idle).c_str(),
                run.Frames, startup.c_str(), picture.c_str(), engine::Application::ContentRoot().c_str(),
                engine::Application::PersistentDataPath().c_str());
}

// The start-up has nothing more to do by itself: the first screen is ready, or it waits for the player's retry.
bool StartupSettled() {
    const StartupState state = ReadStartupState();
    return state.Ready || state.WaitingForRetry;
}

// The game asked the framework to quit (the loading layer's quit button).
bool QuitRequested() {
    return engine::appfw::Framework::IsShutdown() &&
           engine::appfw::Framework::LastShutdownType() == engine::appfw::ShutdownType::Quit;
}

std::string NotWritten(const std::string& path) {
    return "the screenshot could not be written to " + path;
}

// Steps and draws off-screen, the frames asked for or until the start-up settles; writes the last frame when asked.
RunResult RunHeadless(const Options& options, const std::shared_ptr<engine::video::FontSystem>& fonts) {
    engine::video::OffscreenTarget target(options.Width, options.Height);
    target.SetContentShape(GameEntry::ReferenceWidth, GameEntry::ReferenceHeight);
    target.drawer().SetFonts(fonts);
    RunResult run;
    while (!QuitRequested() &&
           (options.Frames > 0 ? run.Frames < options.Frames : run.Frames < MaxBootFrames && !StartupSettled())) {
        engine::FrameLoop::Step(1.0f / 60.0f);
        target.DrawFrame(Background);
        ++run.Frames;
    }
    if (!options.Screenshot.empty() && !target.SavePng(options.Screenshot))
        run.PictureError = NotWritten(options.Screenshot);
    return run;
}

// Runs in a window until it is closed, for the frames asked for, or, for a screenshot without them, until the
// start-up settles; writes the last frame when asked.
RunResult RunWindow(const Options& options, const std::shared_ptr<engine::video::FontSystem>& fonts) {
    engine::video::WindowOptions windowOptions;
    windowOptions.Title = "Vexa";
    windowOptions.Width = options.Width;
    windowOptions.Height = options.Height;
    windowOptions.ContentWidth = GameEntry::ReferenceWidth;
    windowOptions.ContentHeight = GameEntry::ReferenceHeight;
    engine::video::Window window(windowOptions);
    window.Background = Background;
    if (const auto& base = VexaGameEntryBase::Base())
        window.input().SetMultiTouchEnabled(base->EnableMultiTouch());
    // A quit the game asks for closes the window after that frame.
    engine::FrameLoop::AddFrameworkUpdate("app.quit", [](float, float) {
        static bool pushed = false;
        if (pushed || !QuitRequested())
            return;
        pushed = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    window.drawer().SetFonts(fonts);
    engine::video::SdlAudio::Open();
    RunResult run;
    if (options.Screenshot.empty()) {
        run.Frames = window.Run(options.Frames);
        return run;
    }
    engine::video::ScreenImage last;
    if (options.Frames > 0)
        run.Frames = window.Run(options.Frames, &last);
    else
        run.Frames = window.Run(MaxBootFrames, &last, StartupSettled);
    if (last.Pixels.empty())
        run.PictureError = "the window closed before the picture was taken; " + NotWritten(options.Screenshot);
    else if (!last.SavePng(options.Screenshot))
        run.PictureError = NotWritten(options.Screenshot);
    return run;
}

} // namespace

// Boots the game as the first scene would and shows it: in a window, or off-screen with --headless.
int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Error.empty()) {
        std::fprintf(stderr, "vexa-game: %s (see --help)\n", parsed.Error.c_str());
        return 2;
    }
    const Options& options = parsed.Values;
    if (options.Help) {
        std::fputs(OptionsHelp().c_str(), stdout);
        return 0;
    }
    if (!options.Headless && SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr,
                     "vexa-game: no display to open a window on (%s); run 'vexa-game --headless' to draw "
                     "off-screen\n",
                     SDL_GetError());
        return 1;
    }
    try {
        FindContent();
        std::filesystem::create_directories(engine::Application::PersistentDataPath());
        // One game per data folder; a folder that cannot be locked (not writable) still plays, its saves warn.
        const DataFolderLock lock(engine::Application::PersistentDataPath());
        if (lock.HeldElsewhere()) {
            std::fprintf(stderr, "vexa-game: %s; close it first\n", lock.Error().c_str());
            SDL_Quit();
            return 3;
        }
        if (!lock.Held())
            engine::Log::Warning("vexa-game: " + lock.Error() + "; a second game on this folder is not detected");
        const auto config = engine::appfw::SceneConfigLoader::LoadFirstScene();
        GameEntry::CreateFirstScene(config);

        GameEntry entry;
        int steps = 0;
        entry.Start([&steps](const char*) { ++steps; });
        entry.OnEnable();
        if (options.AutoPlay)
            GameEntry::StartDebugAutoPlay();

        // Texts measure and draw with the installed fonts.
        const auto fonts = std::make_shared<engine::video::FontSystem>();
        engine::SetFontMetrics(std::make_shared<engine::video::FontSystemMetrics>(fonts));
        const RunResult run = options.Headless ? RunHeadless(options, fonts) : RunWindow(options, fonts);
        // A boot left to reach the first screen by itself fails when it does not; a quit the player chose does not.
        const bool waitedForTheFirstScreen = options.Frames == 0 && (options.Headless || !options.Screenshot.empty());
        const bool shown =
            run.PictureError.empty() && (!waitedForTheFirstScreen || QuitRequested() || ReadStartupState().Ready);

        Report(config, steps, options.Headless ? "headless" : "in a window", run);
        engine::video::SdlAudio::Close();
        engine::ResetFontMetrics();
        engine::Scene::SendApplicationQuit();
        entry.OnDisable();
        VexaGameEntryBase::Shutdown(engine::appfw::ShutdownType::Quit);
        SDL_Quit();
        return shown ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexa-game: start-up failed: %s\n", error.what());
        engine::ResetFontMetrics();
        SDL_Quit();
        return 1;
    }
}
