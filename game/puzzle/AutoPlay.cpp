#include "game/puzzle/AutoPlay.h"

void AutoPlay::StartAutoPlay() {
    IsAutoPlay = true;
}

void AutoPlay::StopAutoPlay() {
    IsAutoPlay = false;
}

void AutoPlay::SetSpeed(int) {}

void AutoPlay::GetSameGroupWordItems() {}

engine::Task<void> AutoPlay::ExchangeTwoWordItems(WordItemPtr, WordItemPtr) {
    co_return;
}
