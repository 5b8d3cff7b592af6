/*
 * Tracks the enabled canvases and fits each screen-space root canvas to the screen or its camera's
 * view. Nesting is not cached: each query walks up the transform parents, so reparenting and
 * disabling take effect at once. Enabling, the placement setters, LateUpdate and
 * ForceUpdateCanvases all lead to UpdatePlacement, which leaves nested and inactive canvases
 * alone. Nested canvases take their scale factor and event camera from the root.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Allocated once and never freed, so canvases disabled during static destruction still find it.
std::vector<Ref<Canvas>>& Registry() {
    static auto* canvases = new std::vector<Ref<Canvas>>();
    return *canvases;
}

void DropDead() {
    std::erase_if(Registry(), [](const Ref<Canvas>& canvas) { return !canvas; });
}

constexpr auto kModeNames = MakeEnumNames<RenderMode>({
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
    {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {RenderMode::WorldSpace, "WorldSpace"},
});

// A zero divisor returns the value unchanged, which keeps infinities out of the scale of a canvas
// under a flattened parent.
float Divide(float value, float by) {
    return by != 0.0f ? value / by : value;
}

} // namespace

const char* ToString(RenderMode mode) {
    return kModeNames.NameOr(mode, "Unknown").data();
}

bool TryParse(std::string_view text, RenderMode& mode) {
    return kModeNames.TryParse(text, mode);
}

// Disabled canvases are passed over, so an object under one belongs to the next enabled canvas
// further up.
Ref<Canvas> Canvas::Find(const GameObject& object) {
    for (Ref<Transform> t = object.transform(); t; t = t->parent())
        for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled())
                return canvas;
    return {};
}

Ref<Canvas> Canvas::parentCanvas() const {
    const Ref<Transform> own = transform();
    if (!own)
        return {};
    // The search starts at the parent, since starting at its own object would find this canvas
    // itself.
    const Ref<Transform> parent = own->parent();
    return parent ? Find(*parent->gameObject()) : Ref<Canvas>();
}

bool Canvas::isRootCanvas() const {
    return !parentCanvas();
}

Ref<Canvas> Canvas::rootCanvas() const {
    Ref<Canvas> top(const_cast<Canvas*>(this));
    for (Ref<Canvas> above = top ? top->parentCanvas() : Ref<Canvas>(); above; above = above->parentCanvas())
        top = above;
    return top;
}

// Climbs until a canvas overrides sorting or has none above it. Under a root of order 5, a nested
// canvas with own order 2 answers 5, or 2 once it overrides.
int Canvas::sortingOrder() const {
    if (m_OverrideSorting)
        return m_SortingOrder;
    const Ref<Canvas> parent = parentCanvas();
    return parent ? parent->sortingOrder() : m_SortingOrder;
}

int Canvas::sortingLayerValue() const {
    const Ref<Canvas> parent = m_OverrideSorting ? Ref<Canvas>() : parentCanvas();
    return parent ? parent->sortingLayerValue() : SortingLayer::GetLayerValueFromName(m_SortingLayerName);
}

float Canvas::scaleFactor() const {
    const Ref<Canvas> root = rootCanvas();
    // Reads the root's field directly; a nested canvas's own factor is stored but not in effect.
    return root && root.Get() != this ? root->m_ScaleFactor : m_ScaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::Error("A canvas scale factor must be above 0; " + std::to_string(factor) + " is ignored.");
        return;
    }
    m_ScaleFactor = factor;
    UpdatePlacement();
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    UpdatePlacement();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    m_WorldCamera = camera;
    UpdatePlacement();
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    UpdatePlacement();
}

// The root's mode decides, whatever mode a nested canvas has. A camera-mode root without a camera
// answers null, as an overlay does.
Ref<Camera> Canvas::eventCamera() const {
    const Ref<Canvas> root = rootCanvas();
    const Canvas& top = root ? *root : *this;
    switch (top.m_RenderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return {};
    case RenderMode::ScreenSpaceCamera:
        return top.m_WorldCamera;
    case RenderMode::WorldSpace:
        return top.m_WorldCamera ? top.m_WorldCamera : Camera::main();
    }
    return {};
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>())
        gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    DropDead();
    Registry().push_back(Ref<Canvas>(this));
    UpdatePlacement();
}

void Canvas::OnDisable() {
    const Object* self = this;
    std::erase_if(Registry(), [self](const Ref<Canvas>& canvas) { return !canvas || canvas.Identity() == self; });
}

// Placement is repeated after each update because the screen size, camera or parent scale can
// change without any call to this canvas.
void Canvas::LateUpdate() {
    LayoutRebuilder::RebuildPending();
    UpdatePlacement();
}

void Canvas::UpdatePlacement() {
    if (!isActiveAndEnabled() || !isRootCanvas())
        return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    // An unchanged factor is not set again, as this runs every frame.
    if (rect->rootScaleFactor() != m_ScaleFactor)
        rect->SetRootScaleFactor(m_ScaleFactor);
    // World-space canvases take the scale factor but keep the position, rotation and scale they
    // were given.
    if (m_RenderMode == RenderMode::WorldSpace)
        return;

    // The rectangle is positioned by its pivot, so the pivot's place on the screen is needed. On a
    // 1920 by 1080 screen a pivot of (0.5, 0.5) gives (960, 540).
    const Vector2 pivot = rect->pivot();
    const Vector2 screenPivot{pivot.x * static_cast<float>(Screen::width()),
                              pivot.y * static_cast<float>(Screen::height())};
    const Ref<Camera> camera = m_RenderMode == RenderMode::ScreenSpaceCamera ? m_WorldCamera : Ref<Camera>();
    Vector3 position{screenPivot.x, screenPivot.y, 0.0f};
    float worldScale = m_ScaleFactor;
    float angle = 0.0f;
    if (camera) {
        position = camera->ScreenToWorldPoint({screenPivot.x, screenPivot.y, m_PlaneDistance});
        // The same point one pixel higher, at the same distance; the gap between the two is the
        // world size of a pixel. A gap of 0.01 with scale factor 2 gives a world scale of 0.02.
        const Vector3 abovePivot = camera->ScreenToWorldPoint({screenPivot.x, screenPivot.y + 1.0f, m_PlaneDistance});
        worldScale = m_ScaleFactor * Vector3::Distance(position, abovePivot);
        angle = camera->transform()->eulerAngles().z;
    }
    // Local scale is multiplied by the parents' scale, so that is divided out first: a wanted 1
    // under a parent of 2 becomes 0.5.
    const Ref<Transform> parent = rect->parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    rect->SetLocalScale(
        {Divide(worldScale, parentScale.x), Divide(worldScale, parentScale.y), Divide(worldScale, parentScale.z)});
    rect->SetEulerAngles({0.0f, 0.0f, angle});
    rect->SetPosition(position);
}

void Canvas::ForceUpdateCanvases() {
    // Walks a copy of the registry, so canvases enabled or disabled meanwhile do not disturb the
    // loop.
    for (const Ref<Canvas>& canvas : allCanvases())
        canvas->UpdatePlacement();
}

std::vector<Ref<Canvas>> Canvas::allCanvases() {
    DropDead();
    return Registry();
}

} // namespace engine
