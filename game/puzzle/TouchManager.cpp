#include "game/puzzle/TouchManager.h"

#include "game/puzzle/LevelManager.h"

void TouchManager::SetCanBeInteracted(bool value) {
    if (LevelManager::HaveCompleted())
        return;
    canBeInteracted = value;
}

void TouchManager::Reset() {
    canBeInteracted = true;
    haveMiddleAni = false;
    canTapBtn = true;
}
