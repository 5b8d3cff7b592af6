#pragma once

#include "engine/appfw/EntityLogic.h"
#include "engine/scene/Behaviour.h"
#include "framework/core/EntityData.h"

#include <any>
#include <memory>
#include <string>

// Entity data for logic that lives in a hot-fix script. There is no hot-fix runtime: nothing shows these.
class HVexaEntityData : public EntityData {
public:
    HVexaEntityData() = default;

    std::string HotfixEntityName;
    std::any UserData;

    HVexaEntityData& Fill(int id, int typeId, std::string hotfixEntityName, std::any userData);
    void Clear() override;
};

// An entity logic that would hand its hooks to a hot-fix script; without a runtime it only keeps the data.
class HVexaEntityLogic : public engine::appfw::EntityLogic {
public:
    HVexaEntityLogic() = default;
    HVexaEntityLogic(const HVexaEntityLogic& other) : EntityLogic(other) {}

    // Copies the hot-fix name from the user data when it carries an HVexaEntityData.
    void OnInit(std::any userData) override;
    // As Entity::OnShow, with HVexaEntityData.
    void OnShow(std::any userData) override;
    // Always empty: there is no hot-fix runtime.
    std::any GetHotfixInstance() const { return {}; }

    std::shared_ptr<HVexaEntityData> m_Data;
    std::string m_HotfixEntityLogicName;
};

// A scene component that would run a hot-fix script; it does nothing.
class HVexaScriptComponent : public engine::Behaviour {
public:
    const std::string& HotfixScriptName() const { return m_HotfixScriptName; }
    void SetHotfixScriptName(std::string name) { m_HotfixScriptName = std::move(name); }
    void SetHotfixScript(const std::string& name) { (void)name; }
    void OnHotfixScriptInit() {}

    std::string m_HotfixScriptName;
    // Nothing reads it.
    std::string hotfixScriptFullName;
};
