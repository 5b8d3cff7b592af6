/*
 * Fills the framework registry with its standard components, making only those it cannot find.
 */
#include "engine/appfw/FrameworkComponents.h"

namespace engine::appfw {

namespace {

// Get also accepts derived types, so a subclass registered beforehand takes the slot and no plain
// T is made.
template <typename T> void Ensure() {
    if (!Framework::Get<T>())
        Framework::Register(std::make_shared<T>());
}

} // namespace

// Among equal priorities, the order of these calls becomes the update order, and its reverse the
// shutdown order.
void CreateFrameworkComponents() {
    Ensure<BaseComponent>();
    Ensure<DataNodeComponent>();
    Ensure<DataTableComponent>();
    Ensure<DebuggerComponent>();
    Ensure<DownloadComponent>();
    Ensure<EntityComponent>();
    Ensure<EventComponent>();
    Ensure<FsmComponent>();
    Ensure<LocalizationComponent>();
    Ensure<NetworkComponent>();
    Ensure<ObjectPoolComponent>();
    Ensure<ProcedureComponent>();
    Ensure<ResourceComponent>();
    Ensure<SceneComponent>();
    Ensure<SettingComponent>();
    Ensure<SoundComponent>();
    Ensure<UIComponent>();
    Ensure<WebRequestComponent>();
    Ensure<ConfigComponent>();
}

} // namespace engine::appfw
