/*
 * Fills, clears and recycles the pooled record an entity is shown with. The id comes either from
 * the caller or from the shared serial counter, and the record is read back out of type-erased
 * user data.
 */
#include "framework/core/EntityData.h"

#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaGameEntryBase.h"

EntityData::EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}

EntityData::EntityData(int typeId)
    : m_Id(EntityExtensionBase::GenerateSerialId(VexaGameEntryBase::Entity())), m_TypeId(typeId) {}

void EntityData::Fill(int id, int typeId) {
    m_Id = id;
    m_TypeId = typeId;
}

void EntityData::Clear() {
    m_Id = 0;
    m_TypeId = 0;
    mParentEntityId = 0;
    mPosition = engine::Vector3(0.0f, 0.0f, 0.0f);
    // A recycled record starts from the rotation a new one has; a zero quaternion is no rotation at all.
    mRotation = engine::Quaternion::identity();
    mParentTransform.Reset();
}

void EntityData::Recycle() {
    engine::appfw::ReferencePool::Release(this);
}

std::shared_ptr<EntityData> EntityData::From(const std::any& userData) {
    // The pointer form of any_cast gives null instead of throwing. It matches the stored type
    // exactly, so a shared_ptr to a derived record is not found.
    if (const auto* data = std::any_cast<std::shared_ptr<EntityData>>(&userData))
        return *data;
    return nullptr;
}

EntityDataAutoId::EntityDataAutoId(int typeId)
    : EntityData(EntityExtensionBase::GenerateSerialId(VexaGameEntryBase::Entity()), typeId) {}
