/*
 * Forwards setting operations to one replaceable back end and tracks whether loading was attempted
 * and whether it failed. The back end is never null, so calls reach it unchecked.
 */
#include "engine/appfw/SettingComponent.h"

#include "engine/appfw/MemorySettingHelper.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"

namespace engine::appfw {

SettingComponent::SettingComponent() : m_SettingHelper(std::make_shared<MemorySettingHelper>()) {}

// Values are not carried over and nothing is loaded here; after an earlier Load call, Start will
// not load the new helper either.
void SettingComponent::SetSettingHelper(std::shared_ptr<SettingHelperBase> helper) {
    if (!helper)
        throw ArgumentNullException("Setting helper is invalid.");
    m_SettingHelper = std::move(helper);
}

bool SettingComponent::Load() {
    // Set before the attempt, so Start does not retry a failed load.
    m_LoadCalled = true;
    m_LoadFailed = !m_SettingHelper->Load();
    if (!m_LoadFailed)
        return true;
    Log::Write(LogLevel::Error, "Load settings failure.");
    return false;
}

bool SettingComponent::Save() {
    if (m_SettingHelper->Save())
        return true;
    Log::Write(LogLevel::Error, "Save settings failure.");
    if (m_SaveFailed)
        m_SaveFailed();
    return false;
}

void SettingComponent::Start() {
    if (!m_LoadCalled)
        Load();
}

void SettingComponent::Shutdown() {
    Save();
}

} // namespace engine::appfw
