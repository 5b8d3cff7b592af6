/*
 * Writes one log line on opening and ignores the transform it receives.
 */
#include "framework/ui/VexaSimpleTweenAnimation.h"

#include "framework/core/VexaDebug.h"

void VexaSimpleTweenAnimation::Open(const engine::Ref<engine::Transform>& tran) {
    (void)tran;
    VexaDebug::Log("Open In VexaSimpleTweenAnimation", VexaDebug::blackTheme, "");
}
