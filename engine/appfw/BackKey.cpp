/*
 * Keeps one process-wide handler list and offers each press to it from the newest handler to the
 * oldest, stopping at the first that takes it.
 */
#include "engine/appfw/BackKey.h"

#include "engine/base/ProcessState.h"

namespace engine::appfw {

namespace {

DelegateList<bool()>& Handlers() {
    static DelegateList<bool()>& handlers = NeverDestroyed<DelegateList<bool()>>();
    return handlers;
}

} // namespace

void BackKey::AddHandler(Handler handler) {
    Handlers().Add(std::move(handler));
}

bool BackKey::RemoveHandler(const Handler& handler) {
    return Handlers().Remove(handler);
}

int BackKey::HandlerCount() {
    return static_cast<int>(Handlers().Count());
}

bool BackKey::Press() {
    // Walking a snapshot keeps the iterators valid while handlers add or remove others.
    const auto snapshot = Handlers().Snapshot();
    for (auto it = snapshot->rbegin(); it != snapshot->rend(); ++it)
        if ((*it)())
            return true;
    return false;
}

void BackKey::Reset() {
    Handlers().Clear();
}

} // namespace engine::appfw
