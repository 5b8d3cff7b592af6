#include "game/shell/RemoteConfigManager.h"

#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/VexaGameProvider.h"

namespace {

engine::Task<void> SyncOnNextFrame() {
    co_await engine::NextFrame();
    VexaDebug::Log0("Remote config re-read after a push: no game parameter reads it yet.");
}

} // namespace

void RemoteConfigManager::RegisterGameProvider() {
    VexaGameProvider::Registered().SyncRemoteConfig = [] { Instance()->SyncNetworkRemoteConfig(); };
}

void RemoteConfigManager::SyncNetworkRemoteConfig() {
    SyncOnNextFrame().Forget();
}
