/*
 * Carries a script name and nested user data through the entity hooks: Fill stores both in the
 * record, OnInit copies the name into the logic, and OnShow keeps the record and applies its
 * placement.
 */
#include "framework/core/HVexaEntity.h"

#include "framework/core/Entity.h"

namespace {

std::shared_ptr<HVexaEntityData> HotfixDataOf(const std::any& userData) {
    return std::dynamic_pointer_cast<HVexaEntityData>(EntityData::From(userData));
}

} // namespace

HVexaEntityData& HVexaEntityData::Fill(int id, int typeId, std::string hotfixEntityName, std::any userData) {
    EntityData::Fill(id, typeId);
    HotfixEntityName = std::move(hotfixEntityName);
    UserData = std::move(userData);
    return *this;
}

void HVexaEntityData::Clear() {
    EntityData::Clear();
    HotfixEntityName.clear();
    UserData.reset();
}

void HVexaEntityLogic::OnInit(std::any userData) {
    EntityLogic::OnInit(userData);
    if (std::shared_ptr<HVexaEntityData> data = HotfixDataOf(userData))
        m_HotfixEntityLogicName = data->HotfixEntityName;
}

void HVexaEntityLogic::OnShow(std::any userData) {
    EntityLogic::OnShow(userData);
    // Assigned even when the cast fails, so a record from an earlier show is not kept.
    m_Data = HotfixDataOf(userData);
    ApplyEntityData(*this, m_Data.get());
}
