#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine::appfw {

// The scene side of one UI group: a component on the group's object, under which the group's forms are placed.
// The manager tells it the group's depth when the group is made and whenever the depth changes.
class UIGroupHelperBase : public engine::Behaviour {
public:
    virtual void SetDepth(int depth) = 0;

protected:
    UIGroupHelperBase() = default;
    UIGroupHelperBase(const UIGroupHelperBase& other) = default;
};

// The helper used when the configuration names none: the group's canvas sorts on its own at depth x DepthFactor.
class DefaultUIGroupHelper final : public UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 10000;

    DefaultUIGroupHelper() = default;
    DefaultUIGroupHelper(const DefaultUIGroupHelper& other) = default;

    int Depth() const { return m_Depth; }
    void SetDepth(int depth) override;

    void VisitReferences(ReferenceVisitor& visit) override { visit("m_CachedCanvas", m_CachedCanvas); }

protected:
    void Awake() override;

private:
    int m_Depth = 0;
    Ref<engine::Canvas> m_CachedCanvas;
};

} // namespace engine::appfw
