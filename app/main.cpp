#include "engine/appfw/AssetReader.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaLogHelper.h"
#include "framework/core/VexaSettingHelpers.h"
#include "framework/platform/PlatformComponent.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

// Boots the framework headless as the first scene would: creates the components, binds the registry, runs a
// few frames and shuts down.
class HeadlessEntry : public VexaGameEntryBase {
public:
    int BoundSlots = 0;

    void Start(const engine::appfw::SceneConfig& config) {
        using namespace engine::appfw;
        auto settings = Framework::Get<SettingComponent>();
        settings->SetSettingHelper(CreateSettingHelper(config.SettingHelper));
        settings->Load();

        BindFrameworkComponents([this](const char*) { ++BoundSlots; });
        SetVexaConfig(VexaConfigComponent::Create(config));
        auto platform = std::make_shared<PlatformComponent>();
        Framework::Register(platform);
        SetPlatform(platform);
        VexaLogHelper::LogMessageReceived();
        OnEnable();
    }

protected:
    std::string EntryName() const override { return "HeadlessEntry"; }
};

// The content tree: the configured one when it exists, else the one in the source tree this was built from;
// generated tables come from the build tree.
void FindContent() {
    if (!std::filesystem::exists(engine::Application::ContentRoot()))
        engine::Application::SetContentRoot(VEXA_SOURCE_DIR "/content");
    if (engine::appfw::AssetReader::GeneratedContentRoot().empty())
        engine::appfw::AssetReader::SetGeneratedContentRoot(VEXA_GENERATED_CONTENT_DIR);
}

} // namespace

int main() {
    try {
        FindContent();
        std::filesystem::create_directories(engine::Application::PersistentDataPath());
        engine::appfw::CreateFrameworkComponents();
        const auto config = engine::appfw::SceneConfigLoader::LoadFirstScene();

        HeadlessEntry entry;
        entry.Start(config);
        for (int frame = 0; frame < 3; ++frame)
            engine::FrameLoop::Step(1.0f / 60.0f);

        std::printf("vexa-game %s: booted headless, %d framework slots and the platform bound, content from %s, data "
                    "in %s\n",
                    config.VersionName.c_str(), entry.BoundSlots, engine::Application::ContentRoot().c_str(),
                    engine::Application::PersistentDataPath().c_str());
        entry.OnDisable();
        VexaGameEntryBase::Shutdown(engine::appfw::ShutdownType::Quit);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexa-game: start-up failed: %s\n", error.what());
        return 1;
    }
}
