#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/ProcedureBase.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <initializer_list>
#include <utility>

// The game's procedures. UseNativeDialog tells whether a procedure runs before the game's own forms exist.
class ProcedureBase : public engine::appfw::ProcedureBase {
public:
    virtual bool UseNativeDialog() const = 0;

protected:
    using Handlers = std::initializer_list<std::pair<int, engine::appfw::EventHandler>>;

    // Adds each handler to its event id, or removes those that are subscribed.
    static void SubscribeHandlers(engine::appfw::EventComponent& events, bool subscribe, Handlers handlers) {
        for (const auto& [id, handler] : handlers) {
            if (subscribe)
                events.Subscribe(id, handler);
            else if (events.Check(id, handler))
                events.Unsubscribe(id, handler);
        }
    }

    // Destroys the object of a form the procedure made, if it is still there, and forgets it.
    template <class T> static void DestroyForm(engine::Ref<T>& form) {
        if (form)
            engine::Object::Destroy(form->gameObject());
        form = nullptr;
    }
};
