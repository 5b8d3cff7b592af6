/*
 * Keeps the gates' one shared state; a completed level freezes the touch gate as it stands, open
 * or shut.
 */
#include "game/puzzle/TouchManager.h"

#include "engine/base/ProcessState.h"
#include "game/puzzle/LevelManager.h"

TouchManager::State& TouchManager::S() {
    return engine::ResetOnFirstUse<State>();
}

void TouchManager::SetCanBeInteracted(bool value) {
    if (LevelManager::HaveCompleted())
        return;
    S().canBeInteracted = value;
}
