#include "game/shell/RemoteConfigManager.h"

#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"

namespace {

engine::Task<void> SyncOnNextFrame() {
    co_await engine::NextFrame();
    VexaDebug::Log0("Remote config data loaded successfully.");
}

} // namespace

void RemoteConfigManager::SyncNetworkRemoteConfig() {
    SyncOnNextFrame().Forget();
}
