/*
 * Answers a push of remote parameters with a log entry on the next frame. RegisterGameProvider
 * installs the callback, which starts a detached coroutine and returns without waiting for it.
 */
#include "game/shell/RemoteConfigManager.h"

#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaGameProvider.h"

#include <cstddef>

namespace {

engine::Task<void> SyncOnNextFrame() {
    co_await engine::NextFrame();
    const auto& platform = VexaGameEntryBase::Platform();
    // Read after the wait, so entries cached during the rest of the pushing frame count too. A
    // missing component or cache counts as 0.
    const std::size_t cached = platform && platform->mConfigData ? platform->mConfigData->Count() : 0;
    VexaDebug::LogD0("Remote config: no game parameter reads the pushed entries yet, so nothing was loaded; the "
                     "platform component's cache holds {0} entries.",
                     cached);
}

} // namespace

void RemoteConfigManager::RegisterGameProvider() {
    VexaGameProvider::Registered().SyncRemoteConfig = [] { Instance()->SyncNetworkRemoteConfig(); };
}

void RemoteConfigManager::SyncNetworkRemoteConfig() {
    SyncOnNextFrame().Forget();
}
