#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/VertexHelper.h"

#include <memory>

namespace engine {

class Canvas;

// A component that decides whether a pointer at a screen point hits its graphic (holes, alpha tests). The
// filters on a graphic's own object are asked after the point was found inside its rectangle.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) = 0;
};

// Whether an enabled RectMask2D or Mask on the object clips what lies below it.
bool MasksBelow(const GameObject& object);
// Whether the screen point lies inside the rectangle of every enabled RectMask2D and Mask above the node (its own
// object not counted), seen through the camera.
bool InsideMasks(const Transform& node, const Vector2& screenPoint, const Ref<Camera>& eventCamera);

// A component that changes the geometry of the graphic on its object each time that is rebuilt.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

// Something drawn on a canvas: a colour, a material, and geometry built over its rectangle. A graphic that is a
// raycast target can be hit by pointer events (see GraphicRaycaster).
//
// Changes mark the graphic dirty and call the registered dirty callbacks; the geometry is rebuilt when it is
// next asked for (mesh()), and also when its rectangle has changed since it was built.
class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    const Color& color() const { return m_Color; }
    void SetColor(const Color& color);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

    // The material set on the graphic, or the default UI material when none is.
    std::shared_ptr<Material> material() const { return m_Material ? m_Material : defaultGraphicMaterial(); }
    void SetMaterial(std::shared_ptr<Material> material);
    // True when a material of its own is set.
    bool hasOwnMaterial() const { return static_cast<bool>(m_Material); }
    std::shared_ptr<Material> materialForRendering() const { return material(); }
    static std::shared_ptr<Material> defaultGraphicMaterial();
    // The texture the graphic draws; null for a plain colour.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    // The nearest active and enabled canvas at or above the graphic.
    Ref<Canvas> canvas() const;
    Ref<RectTransform> rectTransform() const { return GetComponent<RectTransform>(); }
    Rect GetPixelAdjustedRect() const;

    void SetAllDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetLayoutDirty();
    bool verticesDirty() const { return m_VerticesDirty; }
    // Callbacks run each time the graphic is marked dirty.
    void RegisterDirtyVerticesCallback(Delegate<void()> callback) {
        m_OnDirtyVertices.AddListener(std::move(callback));
    }
    void UnregisterDirtyVerticesCallback(const Delegate<void()>& callback) {
        m_OnDirtyVertices.RemoveListener(callback);
    }
    void RegisterDirtyMaterialCallback(Delegate<void()> callback) {
        m_OnDirtyMaterial.AddListener(std::move(callback));
    }
    void UnregisterDirtyMaterialCallback(const Delegate<void()>& callback) {
        m_OnDirtyMaterial.RemoveListener(callback);
    }
    void RegisterDirtyLayoutCallback(Delegate<void()> callback) { m_OnDirtyLayout.AddListener(std::move(callback)); }
    void UnregisterDirtyLayoutCallback(const Delegate<void()>& callback) { m_OnDirtyLayout.RemoveListener(callback); }

    // The geometry, rebuilt first when it is dirty or the rectangle it was built over has changed.
    const UIMesh& mesh();
    // Builds the geometry now: OnPopulateMesh, then every enabled mesh modifier on the object in order.
    void Rebuild();

    // Whether a pointer at the screen point, already found inside the rectangle, hits this graphic: it must be
    // active and enabled, every canvas group that applies must block raycasts, every raycast filter on the
    // object (enabled, when a behaviour) must accept the point, and a maskable graphic must lie inside every
    // enabled RectMask2D or Mask above it there (what a mask clips away takes no pointer).
    virtual bool Raycast(const Vector2& screenPoint, const Ref<Camera>& eventCamera);

protected:
    // A quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);
    void OnEnable() override { SetAllDirty(); }

    std::shared_ptr<Material> m_Material;

private:
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    bool m_VerticesDirty = true;
    UIMesh m_Mesh;
    Rect m_MeshRect;
    UIEvent<> m_OnDirtyVertices;
    UIEvent<> m_OnDirtyMaterial;
    UIEvent<> m_OnDirtyLayout;
};

// A graphic that a mask can clip.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool value) { m_Maskable = value; }

protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic& other) = default;

private:
    bool m_Maskable = true;
};

// A mesh effect: changes the geometry of the graphic on its object. Enabling or disabling it marks the graphic's
// vertices dirty.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    Ref<Graphic> graphic() const { return GetComponent<Graphic>(); }

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) = default;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
