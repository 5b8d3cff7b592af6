#include "engine/appfw/AssetReader.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "game/shell/GameEntry.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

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

// One line on what the start bound: slots with behaviour apart from those that only hold their place.
void Report(const engine::appfw::SceneConfig& config, int steps) {
    const std::vector<std::string> idle = VexaGameEntryBase::SlotsWithoutBehaviour();
    std::printf("vexa-game %s: booted headless in %d binding steps; %zu of 19 framework slots with behaviour, %zu "
                "holding their slot only (%s); the platform simulated without a native SDK; content from %s, data "
                "in %s\n",
                config.VersionName.c_str(), steps, 19 - idle.size(), idle.size(), Joined(idle).c_str(),
                engine::Application::ContentRoot().c_str(), engine::Application::PersistentDataPath().c_str());
}

} // namespace

// Boots the game headless as the first scene would, runs a few frames and shuts down.
int main() {
    try {
        FindContent();
        std::filesystem::create_directories(engine::Application::PersistentDataPath());
        const auto config = engine::appfw::SceneConfigLoader::LoadFirstScene();
        GameEntry::CreateFirstScene(config);

        GameEntry entry;
        int steps = 0;
        entry.Start([&steps](const char*) { ++steps; });
        entry.OnEnable();
        for (int frame = 0; frame < 3; ++frame)
            engine::FrameLoop::Step(1.0f / 60.0f);

        Report(config, steps);
        entry.OnDisable();
        VexaGameEntryBase::Shutdown(engine::appfw::ShutdownType::Quit);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexa-game: start-up failed: %s\n", error.what());
        return 1;
    }
}
