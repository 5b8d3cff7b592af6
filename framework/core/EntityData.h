#pragma once

#include "engine/appfw/ReferencePool.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <any>
#include <memory>

// The parameters an entity is shown with, a pooled record. An entity's user data carries it as
// std::shared_ptr<EntityData> (From reads it back); a derived record is reached with std::dynamic_pointer_cast.
class EntityData : public engine::appfw::IReference {
public:
    int Id() const { return m_Id; }
    void SetEntityId(int id) { m_Id = id; }
    // Row id in the entity table: which asset is loaded.
    int TypeId() const { return m_TypeId; }
    void SetTypeId(int typeId) { m_TypeId = typeId; }
    // A free id for the game's own lookups.
    int InfoId() const { return mInfoId; }
    void SetInfoId(int infoId) { mInfoId = infoId; }
    // Local position and rotation applied on show.
    const engine::Vector3& Position() const { return mPosition; }
    void SetPosition(const engine::Vector3& position) { mPosition = position; }
    const engine::Quaternion& Rotation() const { return mRotation; }
    void SetRotation(const engine::Quaternion& rotation) { mRotation = rotation; }
    // Set when the entity was moved under a scene transform.
    const engine::Ref<engine::Transform>& ParentTransform() const { return mParentTransform; }
    void SetParentTransform(engine::Ref<engine::Transform> parent) { mParentTransform = std::move(parent); }
    // Non-zero when the entity is attached to another entity.
    int ParentEntityId() const { return mParentEntityId; }
    void SetParentEntityId(int parentEntityId) { mParentEntityId = parentEntityId; }

    void Fill(int id, int typeId);
    // Zeroes the ids, the parent entity id and the position, puts the rotation back to the identity and drops the
    // parent transform; InfoId and the order slot keep their values.
    void Clear() override;
    // Hands the record back to the reference pool, which clears it.
    void Recycle();

    // The record an entity's user data carries, or null.
    static std::shared_ptr<EntityData> From(const std::any& userData);

protected:
    EntityData() = default;
    EntityData(int entityId, int typeId);
    // Takes its id from the serial counter (EntityExtensionBase::GenerateSerialId).
    explicit EntityData(int typeId);

    int m_Id = 0;
    int m_TypeId = 0;
    int mInfoId = 0;
    engine::Vector3 mPosition{0.0f, 0.0f, 0.0f};
    engine::Quaternion mRotation = engine::Quaternion::identity();
    // Sorting order slot; nothing reads it.
    int m_order = 0;
    engine::Ref<engine::Transform> mParentTransform;
    int mParentEntityId = 0;
};

// Data whose id is drawn from the serial counter at construction.
class EntityDataAutoId : public EntityData {
protected:
    explicit EntityDataAutoId(int typeId);
};
