#pragma once

#include "engine/appfw/UIGroupHelper.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

// The group helper the scene's UI configuration names for the game's groups ("VexaUGuiGroupHelper"): the group's
// object gets its own sorting canvas at depth x DepthFactor and a raycaster, and is stretched over its parent.
class VexaUGuiGroupHelper : public engine::appfw::UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 10000;

    VexaUGuiGroupHelper() = default;
    VexaUGuiGroupHelper(const VexaUGuiGroupHelper& other) = default;

    // Makes the type available to the UI configuration and templates as "VexaUGuiGroupHelper".
    static void RegisterComponentType();

    int Depth() const { return m_Depth; }
    // Stores the depth and sorts the group canvas on its own at depth x DepthFactor.
    void SetDepth(int depth) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("m_CachedCanvas", m_CachedCanvas); }

protected:
    // Gets or adds the canvas and the raycaster.
    void Awake() override;
    // Own sorting at the stored depth, the rectangle stretched over the parent, world z 0.
    void Start() override;

private:
    int m_Depth = 0;
    engine::Ref<engine::Canvas> m_CachedCanvas;
};

// A group helper that only keeps the depth ("VexaPlainGroupHelper"), for groups whose forms sort themselves.
class VexaPlainGroupHelper : public engine::appfw::UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 10000;

    VexaPlainGroupHelper() = default;
    VexaPlainGroupHelper(const VexaPlainGroupHelper& other) = default;

    static void RegisterComponentType();

    int Depth() const { return mDepth; }
    void SetDepth(int depth) override { mDepth = depth; }

private:
    int mDepth = 0;
};
