#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RenderMode : int {
    // Drawn straight onto the screen, over everything seen through cameras.
    ScreenSpaceOverlay = 0,
    // Drawn in front of a camera at planeDistance, covering its view.
    ScreenSpaceCamera = 1,
    // Placed in the world like any object.
    WorldSpace = 2,
};

// "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace".
const char* ToString(RenderMode mode);
bool TryParse(std::string_view text, RenderMode& mode);

// Vertex channels a canvas passes to shaders beyond position, colour and the first texture coordinates. Flags.
enum class AdditionalCanvasShaderChannels : int {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};

constexpr AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a, AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdditionalCanvasShaderChannels operator&(AdditionalCanvasShaderChannels a, AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasChannel(AdditionalCanvasShaderChannels set, AdditionalCanvasShaderChannels channel) {
    return (set & channel) == channel;
}

// The root of a drawn UI tree. A canvas with no active and enabled canvas above it is a root canvas; a root canvas
// places its own rectangle: in screen space it covers the screen (through its camera, when it has one) and its
// rectangle is the screen size divided by the scale factor. A nested canvas lies in its parent's rectangle like
// any UI object and only changes the drawing order.
//
// Drawing order: the sorting layer and order in effect are the canvas's own for a root canvas or one that overrides
// sorting, else those of the canvas above it. Later layers (SortingLayer) are drawn later, and within a layer
// higher orders, on top.
//
// Adding a canvas gives its object a rectangle transform when it has none.
class Canvas final : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera of a ScreenSpaceCamera canvas (without one it is drawn like an overlay) and the camera events
    // are seen through for a WorldSpace canvas (the main camera when none is set).
    Ref<Camera> worldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(const Ref<Camera>& camera);
    // Distance in front of the camera of a ScreenSpaceCamera canvas; 100 at start.
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);

    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    // The sorting order in effect (see the class comment).
    int sortingOrder() const;
    // Sets the canvas's own order, which is in effect for a root canvas or one that overrides sorting.
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // The canvas's own order, in effect or not.
    int ownSortingOrder() const { return m_SortingOrder; }
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    // The place of the sorting layer in effect among the layers (SortingLayer::GetLayerValueFromName).
    int sortingLayerValue() const;
    bool pixelPerfect() const { return m_PixelPerfect; }
    void SetPixelPerfect(bool value) { m_PixelPerfect = value; }

    // UI units per screen pixel of a root canvas (a nested canvas answers its root's). Factors of 0 or less are
    // logged and ignored.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    // Sprite pixels per UI unit at a sprite's own pixels per unit; 100 at start.
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_ReferencePixelsPerUnit = value; }

    AdditionalCanvasShaderChannels additionalShaderChannels() const { return m_AdditionalShaderChannels; }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) { m_AdditionalShaderChannels = channels; }

    bool isRootCanvas() const;
    // The topmost canvas this one is nested in (itself for a root canvas).
    Ref<Canvas> rootCanvas() const;
    // The canvas this one is nested in, or null.
    Ref<Canvas> parentCanvas() const;
    // The camera events on this canvas are seen through: null for a canvas drawn straight onto the screen.
    Ref<Camera> eventCamera() const;

    // Places every enabled root canvas for the current screen and cameras (canvases also do so when enabled,
    // when their settings change and after every scene update).
    static void ForceUpdateCanvases();
    // The canvases that are active and enabled, in the order they were enabled.
    static std::vector<Ref<Canvas>> allCanvases();

    // The nearest active and enabled canvas at or above an object, or null.
    static Ref<Canvas> Find(const GameObject& object);

    void VisitReferences(ReferenceVisitor& visit) override { visit("m_WorldCamera", m_WorldCamera); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Lays a root canvas's rectangle over the screen or its camera's view.
    void UpdatePlacement();

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100.0f;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    bool m_PixelPerfect = false;
    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    AdditionalCanvasShaderChannels m_AdditionalShaderChannels = AdditionalCanvasShaderChannels::None;
};

} // namespace engine
