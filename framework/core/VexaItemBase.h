#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// The base of a view holder that keeps one transform. Nothing in the game derives from it.
class VexaItemBase {
public:
    virtual ~VexaItemBase() = default;

    const engine::Ref<engine::Transform>& Transform() const { return m_Transform; }
    const engine::Ref<engine::Transform>& transform() const { return m_Transform; }
    void SetTransform(engine::Ref<engine::Transform> transform) { m_Transform = std::move(transform); }

    virtual void Clear() {}

protected:
    VexaItemBase() = default;
    explicit VexaItemBase(engine::Ref<engine::Transform> transform) : m_Transform(std::move(transform)) {}

private:
    engine::Ref<engine::Transform> m_Transform;
};
