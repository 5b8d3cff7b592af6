#include "game/shell/GameEntry.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaSettingHelpers.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/VexaUIBinding.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/shell/RemoteConfigManager.h"
#include "game/shell/SaveManager.h"
#include "game/shop/ShopManager.h"

void GameEntry::CreateFirstScene(const engine::appfw::SceneConfig& config) {
    using namespace engine::appfw;
    CreateFrameworkComponents();
    auto settings = Framework::Get<SettingComponent>();
    settings->SetSettingHelper(CreateSettingHelper(config.SettingHelper));
    settings->Load();
    VexaConfigComponent::Create(config);
    if (!Framework::Get<PlatformComponent>())
        Framework::Register(std::make_shared<PlatformComponent>());
    // Pointer input reaches the forms through the scene's event system.
    if (!engine::EventSystem::current())
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

void GameEntry::RegisterGameProviders() {
    SaveManager::RegisterGameProvider();
    LevelManager::RegisterGameProvider();
    PetManager::RegisterGameProvider();
    ShopManager::RegisterGameProvider();
    RemoteConfigManager::RegisterGameProvider();
}

void GameEntry::Start(const std::function<void(const char* step)>& onBound) {
    RegisterGameProviders();
    BindEntry(onBound);
}

void GameEntry::BindPlatform() {
    PlatformComponentBase::Bind(engine::appfw::Framework::Get<PlatformComponent>());
}

void GameEntry::BindAnalytics() {
    VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
}

void GameEntry::BindUIHooks() {
    VexaUIBinding::Bind();
}
