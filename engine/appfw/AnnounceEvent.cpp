#include "engine/appfw/AnnounceEvent.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"

namespace engine::appfw {

void FireNowOrRelease(std::any sender, std::shared_ptr<GameEventArgs> e) {
    auto events = Framework::Get<EventComponent>();
    if (!events) {
        ReferencePool::Release(e);
        return;
    }
    events->FireNow(std::move(sender), std::move(e));
}

} // namespace engine::appfw
