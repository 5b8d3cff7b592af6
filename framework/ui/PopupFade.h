#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

// The common popup's fades, held by the popup form: the opening (the popup sound, then the panel grows and fades in
// over the dimming background) and the closing, whose callback closes the form once the fade has ended. One fade
// runs at a time. A form cloned from a template starts without a fade of its own.
class PopupFade {
public:
    PopupFade() = default;
    PopupFade(const PopupFade&) {}
    PopupFade& operator=(const PopupFade&) { return *this; }

    void Open(const engine::Ref<engine::CanvasGroup>& panel, const engine::Ref<engine::Image>& background, float alpha);
    // The panel stops taking input and fades out; then onHidden runs, unless this fade is gone by then.
    void Close(const engine::Ref<engine::CanvasGroup>& panel, const engine::Ref<engine::Image>& background, float alpha,
               std::function<void()> onHidden);
    // Kills the running fade.
    void Stop();

private:
    std::shared_ptr<engine::tween::SequencePtr> m_Fade = std::make_shared<engine::tween::SequencePtr>();
};
