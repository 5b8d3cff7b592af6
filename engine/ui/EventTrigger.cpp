/*
 * Stores the entries in a vector and, for each event, invokes those of the matching kind in the
 * order they were added.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

UIEvent<BaseEventData&>& EventTrigger::Add(EventTriggerType eventID) {
    m_Triggers.push_back(Entry{eventID, {}});
    return m_Triggers.back().callback;
}

void EventTrigger::Run(EventTriggerType eventID, BaseEventData& eventData) {
    // By index: a callback may add entries.
    for (std::size_t i = 0; i < m_Triggers.size(); ++i)
        if (m_Triggers[i].eventID == eventID)
            m_Triggers[i].callback.Invoke(eventData);
}

} // namespace engine
