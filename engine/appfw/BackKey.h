#pragma once

#include "engine/base/Delegate.h"

namespace engine::appfw {

// The platform's back action: Escape on the desktop, the back key on Android. The front end reports each press
// with Press; the framework registers what a press does. Handlers are asked newest first, and the first that
// answers true takes the press, so that the most recently opened screen can close itself before the one under it
// is asked. Main thread only.
class BackKey {
public:
    // Answers true when it took the press.
    using Handler = Delegate<bool()>;

    static void AddHandler(Handler handler);
    // Removes the most recently added equal handler; false when there is none.
    static bool RemoveHandler(const Handler& handler);
    static int HandlerCount();

    // Asks the handlers; true when one took the press. A handler may add or remove handlers: the press goes
    // to those registered when it began.
    static bool Press();

    static void Reset();
};

} // namespace engine::appfw
