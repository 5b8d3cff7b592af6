#include "game/tasks/SevenDaysTaskManager.h"

#include "engine/base/Clock.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RewardItems.h"

void SevenDaysTaskManager::InitData() {
    VexaInstance::InitData();
    RewardItems::Instance()->RegisterGrant(ShopItemType::SevenTaskPoint, [](int num, const RewardAnimations&) {
        Instance()->UpdateTaskProgress(TaskType::SevenDayTaskPoint, num);
    });
    auto& hooks = *PlayerStateHooks::Instance();
    hooks.GoldGained = [](int gained) { Instance()->UpdateTaskProgress(TaskType::GoldCount, gained); };
    hooks.BoosterUsed = [](int uses) { Instance()->UpdateTaskProgress(TaskType::UseAllProps, uses); };
    hooks.TaskProgress = [](TaskType type, int value) { Instance()->UpdateTaskProgress(type, value); };
}

void SevenDaysTaskManager::TryLogin() {
    const std::int64_t today = engine::Clock::Today().Ticks();
    if (m_LastLoginDay == today)
        return;
    m_LastLoginDay = today;
    ++LoginDays;
}
