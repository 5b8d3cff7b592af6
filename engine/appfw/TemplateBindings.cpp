/*
 * Stores what a template says about its components in parallel vectors, where one index across all
 * vectors makes one record. The asset records form a table searched by component and property. The
 * event records stay plain data until Awake looks their names up in ComponentRegistry and adds a
 * listener for each.
 */
#include "engine/appfw/TemplateBindings.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Log.h"

namespace engine::appfw {

// Keeps at most one record for each pair of target and property.
void TemplateAssetPaths::Set(const Ref<Component>& target, const std::string& property,
                             const TemplateAssetReference& asset) {
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        if (m_Targets[i] == target && m_Properties[i] == property) {
            m_Assets[i] = asset;
            return;
        }
    }
    m_Targets.push_back(target);
    m_Properties.push_back(property);
    m_Assets.push_back(asset);
}

// The result points into m_Assets, so a later Set that appends a record can leave it dangling.
const TemplateAssetReference* TemplateAssetPaths::Find(const Component& target, const std::string& property) const {
    for (std::size_t i = 0; i < m_Targets.size(); ++i)
        if (m_Targets[i].Get() == &target && m_Properties[i] == property)
            return &m_Assets[i];
    return nullptr;
}

// Unlike TemplateAssetPaths::Set, keeps duplicates: the same binding added twice gives two
// listeners.
void TemplateEventBindings::Add(const Ref<Component>& source, const std::string& event, const Ref<Component>& target,
                                const std::string& method) {
    m_Sources.push_back(source);
    m_Events.push_back(event);
    m_Targets.push_back(target);
    m_Methods.push_back(method);
}

void TemplateEventBindings::Awake() {
    for (std::size_t i = 0; i < m_Sources.size(); ++i) {
        std::shared_ptr<Component> source = m_Sources[i].Lock();
        std::shared_ptr<Component> target = m_Targets[i].Lock();
        if (!source || !target) {
            Log::Warning("Event binding '" + m_Events[i] + "' -> '" + m_Methods[i] + "' on '" + name() +
                         "' lost its source or target.");
            continue;
        }
        auto sourceType = ComponentRegistry::FindFor(*source);
        auto targetType = ComponentRegistry::FindFor(*target);
        const ComponentEvent* event = sourceType ? sourceType->FindEvent(m_Events[i]) : nullptr;
        const ComponentMethod* method = targetType ? targetType->FindMethod(m_Methods[i]) : nullptr;
        if (!event || !method) {
            Log::Error("Event binding '" + m_Events[i] + "' -> '" + m_Methods[i] + "' on '" + name() +
                       "' names an event or method that is not registered.");
            continue;
        }
        // The listener holds a Ref, not the locked pointer, which would keep the callee alive as
        // long as the listener. It locks again on each call, so a callee destroyed after Awake is
        // skipped.
        Ref<Component> callee = m_Targets[i];
        auto invoke = method->Invoke;
        event->AddListener(*source, [callee, invoke] {
            if (std::shared_ptr<Component> component = callee.Lock())
                invoke(*component);
        });
    }
}

} // namespace engine::appfw
