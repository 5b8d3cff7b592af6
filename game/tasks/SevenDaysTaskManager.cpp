#include "game/tasks/SevenDaysTaskManager.h"

#include "engine/base/Clock.h"

void SevenDaysTaskManager::TryLogin() {
    const std::int64_t today = engine::Clock::Today().Ticks();
    if (m_LastLoginDay == today)
        return;
    m_LastLoginDay = today;
    ++LoginDays;
}
