/*
 * Walks the active scene, turns sprites, graphics and glyphs into triangles in output pixels, and
 * plays the result back through SDL. A drawing path sets the clip with ApplyClip, fills the shared
 * scratch arrays m_Vertices and m_Indices, and calls Submit, which copies them to the end of
 * m_Frame. The scratch arrays and the clip stay as they were left until something overwrites them,
 * and the flow-light pass builds on that. Gather has to run before Replay, and it sets the output
 * size that the view mappings divide by. DrawFrame keeps the last frame it drew in m_Last and
 * skips the replay when the new one matches.
 */
#include "engine/video/CanvasDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine::video {

namespace {

// Clamping comes first because a value outside 0 to 1 would wrap in the narrowing cast. The result
// is rounded, not cut off: 0.5 gives 127.5 and so 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// DrawTree stops at such an object, since CollectNested has already given its canvas a place of
// its own in the order; without the test its graphics would be drawn twice. A disabled canvas does
// not count, so the graphics under it draw with the canvas above.
bool HasOwnCanvas(const GameObject& object) {
    for (const Ref<Canvas>& canvas : object.GetComponents<Canvas>())
        if (canvas->isActiveAndEnabled())
            return true;
    return false;
}

// Affects just the graphics on the mask's own object: its children are still drawn, clipped to its
// rectangle. DrawTree has already turned away inactive objects, so enabled() is enough here.
bool HidesOwnGraphic(const GameObject& object) {
    for (const Ref<Mask>& mask : object.GetComponents<Mask>())
        if (mask->enabled() && !mask->showMaskGraphic())
            return true;
    return false;
}

// The canvases below a canvas's object, depth first, that draw on their own.
void CollectNested(const Transform& node, std::vector<Ref<Canvas>>& out) {
    // An inactive child is skipped with everything below it. The walk goes on beneath a canvas it
    // has found, so deeper canvases are listed too, each after the one that holds it.
    for (int i = 0; i < node.childCount(); ++i) {
        const Ref<Transform> child = node.GetChild(i);
        if (!child->gameObject()->activeSelf())
            continue;
        for (const Ref<Canvas>& canvas : child->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) {
                // One canvas per object is enough: DrawCanvas draws the object's whole tree, and a
                // second entry would draw it again.
                out.push_back(canvas);
                break;
            }
        CollectNested(*child, out);
    }
}

// Gives each root canvas its scaler's factor for the current screen, then places the roots.
void PlaceCanvases(const std::vector<Ref<Canvas>>& canvases) {
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->isRootCanvas())
            for (const Ref<CanvasScaler>& scaler : canvas->GetComponents<CanvasScaler>())
                scaler->Handle();
    Canvas::ForceUpdateCanvases();
}

} // namespace

// The renderer is held as a plain pointer and is not destroyed here, so it has to outlive the
// drawer.
CanvasDrawer::CanvasDrawer(SDL_Renderer* renderer) : m_Renderer(renderer), m_Textures(renderer) {}

// Equal sizes are checked first so that the memory comparisons stay inside both arrays.
// FirstVertex and FirstIndex are left out because Submit packs the commands end to end, so equal
// counts imply equal offsets. Textures are compared by pointer alone; a change to their pixels is
// caught by the upload count in DrawFrame.
bool CanvasDrawer::Frame::SameAs(const Frame& other) const {
    if (Commands.size() != other.Commands.size() || Vertices.size() != other.Vertices.size() ||
        Indices.size() != other.Indices.size())
        return false;
    for (std::size_t i = 0; i < Commands.size(); ++i) {
        const Command& a = Commands[i];
        const Command& b = other.Commands[i];
        // The rectangle matters just when the clip is active; an inactive clip may carry any
        // leftover area.
        if (a.Texture != b.Texture || a.Blend != b.Blend || a.Area.Active != b.Area.Active ||
            a.VertexCount != b.VertexCount ||
            a.IndexCount != b.IndexCount ||
            (a.Area.Active && (a.Area.Area.x != b.Area.Area.x || a.Area.Area.y != b.Area.Area.y ||
                               a.Area.Area.w != b.Area.Area.w || a.Area.Area.h != b.Area.Area.h)))
            return false;
    }
    // Bitwise: a vertex that moved by any amount draws differently.
    return Commands.empty() ||
           (std::memcmp(Vertices.data(), other.Vertices.data(), Vertices.size() * sizeof(SDL_Vertex)) == 0 &&
            std::memcmp(Indices.data(), other.Indices.data(), Indices.size() * sizeof(int)) == 0);
}

// Clearing a vector keeps its capacity, so later frames reuse the memory.
void CanvasDrawer::Frame::Clear() {
    Commands.clear();
    Vertices.clear();
    Indices.clear();
}

DrawStats CanvasDrawer::DrawFrame(const Color& background) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(m_Renderer, &viewport);
    // Has to be read before Gather, which is where textures are fetched and uploaded; read
    // afterwards, it would equal the later count and hide new pixels.
    const std::uint64_t uploads = m_Textures.uploadCount();
    DrawStats stats = Gather();
    // A texture uploaded while gathering (new, or with new pixels) may change the picture under the same geometry.
    const bool unchanged = m_LastValid && uploads == m_Textures.uploadCount() && background == m_LastBackground &&
                           viewport.x == m_LastViewport.x && viewport.y == m_LastViewport.y &&
                           viewport.w == m_LastViewport.w && viewport.h == m_LastViewport.h && m_Frame.SameAs(m_Last);
    // The counts in stats still describe the gathered scene, though nothing was sent. m_Last stays
    // as it is, since it still matches the picture.
    if (unchanged) {
        stats.Drawn = false;
        ++m_FramesUnchanged;
        return stats;
    }
    // The renderer's clip and m_ClipSet are reset together: Replay sends a clip just when it
    // differs from the recorded one, so a mismatch would leave a stale clip in force.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_ClipSet = false;
    SDL_SetRenderDrawColor(m_Renderer, Channel(background.r), Channel(background.g), Channel(background.b),
                           Channel(background.a));
    SDL_RenderClear(m_Renderer);
    Replay();
    // Hands the drawn frame to m_Last without copying; m_Frame gets the older buffers, which the
    // next Gather clears and refills.
    std::swap(m_Frame, m_Last);
    m_LastValid = true;
    m_LastBackground = background;
    m_LastViewport = viewport;
    ++m_FramesDrawn;
    return stats;
}

DrawStats CanvasDrawer::Draw() {
    const DrawStats stats = Gather();
    Replay();
    // What is on the renderer is no longer the last frame DrawFrame drew.
    m_LastValid = false;
    return stats;
}

// Tracks the blend mode and clip already set, and calls SDL for them just when a command needs
// something else. It leaves the renderer unclipped and in ordinary blending.
void CanvasDrawer::Replay() {
    // The mode is set outright at the start so that the local copy is known to match the renderer,
    // whatever was drawn before.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(m_Renderer, blend);
    for (const Command& command : m_Frame.Commands) {
        if (command.Blend != blend) {
            blend = command.Blend;
            SDL_SetRenderDrawBlendMode(m_Renderer, blend);
        }
        const Clip& clip = command.Area;
        if (clip.Active != m_ClipSet || (clip.Active && (clip.Area.x != m_ClipArea.x || clip.Area.y != m_ClipArea.y ||
                                                         clip.Area.w != m_ClipArea.w || clip.Area.h != m_ClipArea.h))) {
            m_ClipSet = clip.Active;
            m_ClipArea = clip.Area;
            SDL_RenderSetClipRect(m_Renderer, clip.Active ? &clip.Area : nullptr);
        }
        // Indices count from the command's own first vertex, so the vertex pointer is moved
        // instead of the indices being rewritten. For a command with FirstVertex 4, index 0 reads
        // vertex 4 of the frame.
        SDL_RenderGeometry(m_Renderer, command.Texture, m_Frame.Vertices.data() + command.FirstVertex,
                           static_cast<int>(command.VertexCount), m_Frame.Indices.data() + command.FirstIndex,
                           static_cast<int>(command.IndexCount));
    }
    if (m_ClipSet) {
        m_ClipSet = false;
        SDL_RenderSetClipRect(m_Renderer, nullptr);
    }
    if (blend != SDL_BLENDMODE_BLEND)
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

// Rebuilds m_Frame from nothing and sends no geometry. With an empty viewport it returns an empty
// frame and zero counts, before any mapping is computed.
DrawStats CanvasDrawer::Gather() {
    m_Frame.Clear();
    m_Clip = {};
    DrawStats stats;
    // The screen covers the viewport: the whole output, or the part of it a window letterboxes.
    SDL_Rect viewport{};
    // ScreenView reads these sizes, so they have to be set before anything below maps a point.
    SDL_RenderGetViewport(m_Renderer, &viewport);
    m_OutputWidth = viewport.w;
    m_OutputHeight = viewport.h;
    if (m_OutputWidth < 1 || m_OutputHeight < 1)
        return stats;
    m_Silhouettes.Collect();
    m_Textures.Collect();

    // With cameras present, sprites outside canvases are submitted first and so lie under the
    // canvases.
    DrawSprites(stats);

    const std::vector<Ref<Canvas>> enabled = Canvas::allCanvases();
    PlaceCanvases(enabled);
    // Canvases and the sprites placed under them draw together by sorting order, a canvas before a sprite of the
    // same order: effects attached to a form show over it.
    struct Layer {
        Ref<Canvas> canvas;
        Ref<SpriteRenderer> sprite;
        int layer = 0;
        int order = 0;
    };
    std::vector<Layer> order;
    for (const Ref<Canvas>& canvas : enabled) {
        if (!canvas || !canvas->isRootCanvas())
            continue;
        // The root goes in ahead of its nested canvases, and the stable sort below keeps that
        // order when layer and order are equal.
        std::vector<Ref<Canvas>> tree{canvas};
        CollectNested(*canvas->transform(), tree);
        for (const Ref<Canvas>& each : tree)
            order.push_back({each, {}, each->sortingLayerValue(), each->sortingOrder()});
    }
    for (const Ref<SpriteRenderer>& sprite : DrawableSprites(true))
        order.push_back({{}, sprite, sprite->sortingLayerValue(), sprite->sortingOrder()});
    // For example, in one layer a sprite of order 4 comes first, then a canvas of order 5, then a
    // sprite of order 5. Two canvases with equal keys compare as equal both ways, which leaves
    // them in the order they were added.
    std::stable_sort(order.begin(), order.end(), [](const Layer& a, const Layer& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        return a.canvas && !b.canvas;
    });
    for (const Layer& layer : order) {
        if (layer.canvas) {
            DrawCanvas(*layer.canvas, stats);
            continue;
        }
        // Uses the root canvas's camera, the same choice as DrawCanvas, so that the sprite stays
        // aligned with the form it is attached to.
        const Ref<Canvas> canvas = layer.sprite->GetComponentInParent<Canvas>();
        const Ref<Canvas> root = canvas ? canvas->rootCanvas() : Ref<Canvas>();
        const Ref<Camera> camera = root ? root->eventCamera() : Ref<Camera>();
        // Masks are not applied to these sprites; without the reset they would inherit the clip of
        // the last graphic drawn.
        ApplyClip({});
        DrawSprite(*layer.sprite, camera ? CameraView(*camera) : ScreenView(), stats);
    }
    // Without a camera, world units are the overlay canvases' screen units: sprites outside canvases (effects
    // shown at a widget's world position) draw there, over the canvases.
    if (Camera::allCameras().empty()) {
        ApplyClip({});
        for (const Ref<SpriteRenderer>& sprite : DrawableSprites(false))
            DrawSprite(*sprite, ScreenView(), stats);
    }
    ApplyClip({});
    return stats;
}

// Screen y runs up and output y runs down, so the origin is the output's bottom edge and the y
// axis is negative. With a 1920x1080 screen on a 960x540 output both factors are 0.5: point (0,
// 1080) maps to (0, 0) and (1920, 0) to (960, 540). A screen size of zero is taken as 1 to keep
// the division defined.
CanvasDrawer::View CanvasDrawer::ScreenView() const {
    const float kx = static_cast<float>(m_OutputWidth) / static_cast<float>(std::max(1, Screen::width()));
    const float ky = static_cast<float>(m_OutputHeight) / static_cast<float>(std::max(1, Screen::height()));
    return {{0.0f, static_cast<float>(m_OutputHeight)}, {kx, 0.0f}, {0.0f, -ky}};
}

CanvasDrawer::View CanvasDrawer::CameraView(const Camera& camera) const {
    // An orthographic camera maps the plane affinely: three points give the map.
    const View screen = ScreenView();
    // The axes are differences from the mapped origin: if (0, 0) lands on pixel (400, 300) and (1,
    // 0) on (500, 300), AxisX is (100, 0). View::Map ignores z, so depth does not move a point.
    const Vector3 origin = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const Vector3 alongX = camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    const Vector3 alongY = camera.WorldToScreenPoint({0.0f, 1.0f, 0.0f});
    const Vector2 o = screen.Map(origin);
    return {o, screen.Map(alongX) - o, screen.Map(alongY) - o};
}

// Sprites without a texture are left out here, and DrawSprite relies on that when it dereferences
// the sprite unchecked. Equal layer and order keep the order of the scene walk.
std::vector<Ref<SpriteRenderer>> CanvasDrawer::DrawableSprites(bool underCanvas) const {
    std::vector<Ref<SpriteRenderer>> sprites;
    for (const Ref<GameObject>& root : Scene::GetRootGameObjects())
        if (root && root->activeSelf())
            for (const Ref<SpriteRenderer>& sprite : root->GetComponentsInChildren<SpriteRenderer>())
                if (sprite->isActiveAndEnabled() && sprite->sprite() && sprite->sprite()->texture() &&
                    static_cast<bool>(sprite->GetComponentInParent<Canvas>()) == underCanvas)
                    sprites.push_back(sprite);
    std::stable_sort(sprites.begin(), sprites.end(), [](const Ref<SpriteRenderer>& a, const Ref<SpriteRenderer>& b) {
        if (a->sortingLayerValue() != b->sortingLayerValue())
            return a->sortingLayerValue() < b->sortingLayerValue();
        return a->sortingOrder() < b->sortingOrder();
    });
    return sprites;
}

// Each camera draws the whole list through its own view, so one sprite counts in stats once for
// each camera that submits it.
void CanvasDrawer::DrawSprites(DrawStats& stats) {
    std::vector<Ref<Camera>> cameras = Camera::allCameras();
    if (cameras.empty())
        return;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
    const std::vector<Ref<SpriteRenderer>> sprites = DrawableSprites(false);
    if (sprites.empty())
        return;

    for (const Ref<Camera>& camera : cameras) {
        if (!camera)
            continue;
        const View view = CameraView(*camera);
        const Rect area = camera->pixelRect();
        const View screen = ScreenView();
        // The rectangle's top left is (xMin, yMax) because screen y runs up. On a 1920x1080 screen
        // with a 960x540 output, a camera covering y 540 to 1080 gives corners (0, 0) and (960,
        // 270), hence a clip 960 wide and 270 high.
        const Vector2 a = screen.Map({area.xMin(), area.yMax(), 0.0f});
        const Vector2 b = screen.Map({area.xMax(), area.yMin(), 0.0f});
        Clip clip{true,
                  {static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))}};
        if (clip.Area.w <= 0 || clip.Area.h <= 0)
            continue;
        ApplyClip(clip);
        for (const Ref<SpriteRenderer>& renderer : sprites)
            DrawSprite(*renderer, view, stats);
    }
}

// Builds a quad in the sprite's local units, takes its corners through the transform to world
// space and through the view to pixels. The caller sets the clip beforehand. A texture that can
// not be had drops the sprite.
void CanvasDrawer::DrawSprite(const SpriteRenderer& renderer, const View& view, DrawStats& stats) {
    const Sprite& sprite = *renderer.sprite();
    SDL_Texture* device = m_Textures.Get(sprite.texture());
    if (!device)
        return;
    const Vector2 size = renderer.size();
    const Vector2 pivot = sprite.normalizedPivot();
    // The pivot is a fraction of the size and lies at the local origin: size 2x1 with pivot (0.5,
    // 0) spans x -1 to 1 and y 0 to 1.
    Vector2 min{-pivot.x * size.x, -pivot.y * size.y};
    Vector2 max{min.x + size.x, min.y + size.y};
    // A flip mirrors the quad around the pivot.
    if (renderer.flipX()) {
        // After a flip min may exceed max. The texture coordinates stay with their corners, and
        // that is what mirrors the picture.
        min.x = -min.x;
        max.x = -max.x;
    }
    if (renderer.flipY()) {
        min.y = -min.y;
        max.y = -max.y;
    }
    const Rect& pixels = sprite.textureRect();
    const float tw = static_cast<float>(sprite.texture()->width());
    const float th = static_cast<float>(sprite.texture()->height());
    // Pixel edges become fractions of the texture: pixels 64 to 128 of a 256 wide texture give
    // 0.25 to 0.5.
    const float u0 = pixels.xMin() / tw, u1 = pixels.xMax() / tw;
    const float v0 = pixels.yMin() / th, v1 = pixels.yMax() / th;
    const Color& tint = renderer.color();
    const SDL_Color colour{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    const Ref<Transform> t = renderer.transform();
    const std::array<Vector3, 4> corners{Vector3{min.x, min.y, 0.0f}, Vector3{min.x, max.y, 0.0f},
                                         Vector3{max.x, max.y, 0.0f}, Vector3{max.x, min.y, 0.0f}};
    const std::array<SDL_FPoint, 4> uvs{SDL_FPoint{u0, v0}, SDL_FPoint{u0, v1}, SDL_FPoint{u1, v1}, SDL_FPoint{u1, v0}};
    m_Vertices.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 p = view.Map(t->TransformPoint(corners[i]));
        m_Vertices.push_back({{p.x, p.y}, colour, uvs[i]});
    }
    // Two triangles that share the diagonal between corners 0 and 2.
    m_Indices.assign({0, 1, 2, 2, 3, 0});
    Submit(device, stats);
    ++stats.Sprites;
}

// A nested canvas is seen through its root's camera, not through one of its own.
void CanvasDrawer::DrawCanvas(const Canvas& canvas, DrawStats& stats) {
    const Ref<Canvas> root = canvas.rootCanvas();
    const Ref<Camera> camera = root ? root->eventCamera() : Ref<Camera>();
    const View view = camera ? CameraView(*camera) : ScreenView();
    // Masks above a nested canvas clip it too.
    Clip clip;
    const Ref<Transform> own = canvas.transform();
    std::vector<Ref<Transform>> above;
    // The walk starts at the parent, because DrawTree applies the mask on the canvas's own object
    // itself.
    for (Ref<Transform> t = own->parent(); t; t = t->parent())
        above.push_back(t);
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if (MasksBelow(*(*it)->gameObject()))
            clip = Clipped(clip, **it, view);
    DrawTree(*own, view, clip, true, stats);
}

// The clip is passed by value, so narrowing it for one branch leaves the siblings alone. isOwner
// is true just for the canvas's own object, which would otherwise be refused for having a canvas.
void CanvasDrawer::DrawTree(const Transform& node, const View& view, Clip clip, bool isOwner, DrawStats& stats) {
    const Ref<GameObject> object = node.gameObject();
    if (!object->activeSelf() || (!isOwner && HasOwnCanvas(*object)))
        return;
    if (!clip.Active || (clip.Area.w > 0 && clip.Area.h > 0)) {
        const bool hidden = HidesOwnGraphic(*object);
        for (const Ref<Graphic>& graphic : object->GetComponents<Graphic>())
            if (!hidden && graphic->isActiveAndEnabled())
                DrawGraphic(*graphic, view, clip, stats);
    }
    // Narrowed after the object's own graphics are drawn: a mask clips what is below it, not
    // itself.
    if (MasksBelow(*object))
        clip = Clipped(clip, node, view);
    for (int i = 0; i < node.childCount(); ++i)
        DrawTree(*node.GetChild(i), view, clip, false, stats);
}

// Takes the bounding box of the mapped corners, so a rotated mask clips to its upright bounds. An
// object without a RectTransform has no rectangle and leaves the clip unchanged.
CanvasDrawer::Clip CanvasDrawer::Clipped(const Clip& clip, const Transform& mask, const View& view) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&mask);
    if (!rect)
        return clip;
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& corner : corners) {
        const Vector2 p = view.Map(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    SDL_Rect area{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    // The size comes from the rounded edges, so both edges land on their nearest pixel: 10.4 to
    // 20.6 gives x 10 and width 21 - 10 = 11, where rounding the width itself would give 10.
    area.w = static_cast<int>(std::lround(x1)) - area.x;
    area.h = static_cast<int>(std::lround(y1)) - area.y;
    Clip result{true, area};
    // Nested masks intersect: 0 to 100 with 60 to 160 leaves 60 to 100, width 40. Ranges that do
    // not meet, such as 0 to 50 and 60 to 100, would give -10 and are held at 0. The clip stays
    // active then, so it means nothing shows, not that clipping is off.
    if (clip.Active) {
        const int left = std::max(area.x, clip.Area.x);
        const int top = std::max(area.y, clip.Area.y);
        const int right = std::min(area.x + area.w, clip.Area.x + clip.Area.w);
        const int bottom = std::min(area.y + area.h, clip.Area.y + clip.Area.h);
        result.Area = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    return result;
}

// Chooses between glyph drawing, for a text without a texture, and drawing the graphic's mesh.
// Cheap reasons to draw nothing are tested before any vertex is mapped.
void CanvasDrawer::DrawGraphic(Graphic& graphic, const View& view, const Clip& clip, DrawStats& stats) {
    const std::shared_ptr<Texture> texture = graphic.mainTexture();
    auto* text = dynamic_cast<Text*>(&graphic);
    if (!texture && text && !m_Text)
        return;
    const UIMesh& mesh = graphic.mesh();
    if (mesh.indices.empty())
        return;
    const float alpha = CanvasGroup::AlphaOf(*graphic.gameObject());
    if (alpha <= 0.0f)
        return;
    if (!texture && text) {
        const auto* maskable = static_cast<const MaskableGraphic*>(text);
        ApplyClip(maskable->maskable() ? clip : Clip{});
        DrawText(*text, view, alpha, stats);
        return;
    }
    SDL_Texture* device = nullptr;
    if (texture) {
        // A graphic whose texture can not be had is dropped; a null texture passed on would draw
        // it as a plain coloured shape.
        device = m_Textures.Get(texture);
        if (!device)
            return;
    }
    const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
    // Just a maskable graphic with masking switched off escapes the clip; a graphic of another
    // kind is clipped.
    ApplyClip(maskable && !maskable->maskable() ? Clip{} : clip);

    // The graphic's local plane to output pixels, from three points.
    const Ref<Transform> t = graphic.transform();
    // The mapping is affine, so three mapped points serve for the whole mesh and each vertex needs
    // just a few multiplications.
    const Vector3 o = t->TransformPoint({0.0f, 0.0f, 0.0f});
    const Vector2 po = view.Map(o);
    const Vector2 px = view.Map(t->TransformPoint({1.0f, 0.0f, 0.0f})) - po;
    const Vector2 py = view.Map(t->TransformPoint({0.0f, 1.0f, 0.0f})) - po;

    m_Vertices.clear();
    m_Vertices.reserve(mesh.vertices.size());
    bool visible = false;
    for (const UIVertex& vertex : mesh.vertices) {
        const Vector3& p = vertex.position;
        // The group alpha scales the vertex alpha: 200 at 0.5 becomes 100. At 1 or more the vertex
        // alpha is kept, so it can not overflow.
        const Uint8 a = alpha >= 1.0f ? vertex.color.a : static_cast<Uint8>(std::lround(vertex.color.a * alpha));
        visible = visible || a > 0;
        m_Vertices.push_back({{po.x + p.x * px.x + p.y * py.x, po.y + p.x * px.y + p.y * py.y},
                              {vertex.color.r, vertex.color.g, vertex.color.b, a},
                              {vertex.uv0.x, vertex.uv0.y}});
    }
    // A fully transparent graphic (a dimmer at rest, a touch catcher) costs a blend over its area and shows nothing.
    if (!visible)
        return;
    m_Indices.clear();
    const int count = static_cast<int>(mesh.vertices.size());
    // An incomplete last triangle is ignored and one with an index outside the mesh is dropped,
    // since Submit's splitting reads m_Vertices by these indices without checks.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= 0 && b >= 0 && c >= 0 && a < count && b < count && c < count)
            m_Indices.insert(m_Indices.end(), {a, b, c});
    }
    Submit(device, stats);
    // Has to follow Submit at once: the light is built from m_Vertices and m_Indices, which still
    // hold this graphic, with any large triangles already cut.
    if (graphic.hasOwnMaterial())
        DrawFlowLight(*graphic.material(), texture, stats);
    ++stats.Graphics;
}

// A textured graphic without a usable silhouette gets no light at all. Textured light blends by
// the mode set on the silhouette's texture, untextured light by the mode passed to Submit.
void CanvasDrawer::DrawFlowLight(const Material& material, const std::shared_ptr<Texture>& texture, DrawStats& stats) {
    const std::optional<FlowLight> light = FlowLight::Of(material);
    if (!light)
        return;
    // The light is added where the picture is opaque: through a white copy of it, or over a plain colour.
    SDL_Texture* white = nullptr;
    if (texture) {
        const std::shared_ptr<Texture2D> silhouette = m_Silhouettes.Get(texture);
        white = silhouette ? m_Textures.Get(silhouette) : nullptr;
        if (!white)
            return;
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_ADD);
    }
    // The swap below leaves older geometry in these arrays, so they are emptied before Build fills
    // them.
    m_PassVertices.clear();
    m_PassIndices.clear();
    light->Build(m_Vertices, m_Indices, m_PassVertices, m_PassIndices);
    // Submit reads just m_Vertices and m_Indices, so the band is swapped in; the graphic's own
    // geometry is already in m_Frame.
    m_Vertices.swap(m_PassVertices);
    m_Indices.swap(m_PassIndices);
    Submit(white, stats, SDL_BLENDMODE_ADD);
}

void CanvasDrawer::SetFonts(std::shared_ptr<FontSystem> fonts) {
    m_Text = fonts ? std::make_unique<TextDrawer>(std::move(fonts)) : nullptr;
}

// Needs m_Text, which DrawGraphic has checked, and the clip DrawGraphic has set. TextDrawer
// produces the batches, with glyph positions taken to pixels by the mapping passed in.
void CanvasDrawer::DrawText(Text& text, const View& view, float alpha, DrawStats& stats) {
    const Ref<Transform> t = text.transform();
    const Vector2 po = view.Map(t->TransformPoint({0.0f, 0.0f, 0.0f}));
    const Vector2 px = view.Map(t->TransformPoint({1.0f, 0.0f, 0.0f})) - po;
    const Vector2 py = view.Map(t->TransformPoint({0.0f, 1.0f, 0.0f})) - po;
    m_TextBatches.clear();
    m_Text->Build(
        text,
        [&](float x, float y) {
            return SDL_FPoint{po.x + x * px.x + y * py.x, po.y + x * px.y + y * py.y};
        },
        alpha, m_TextBatches);
    // The outline goes first so that it lies under the glyphs, and because the loop below swaps
    // the vertices out of the batches it copies from.
    if (text.hasOwnMaterial())
        if (const std::optional<GlyphOutline> outline = GlyphOutline::Of(*text.material()))
            DrawGlyphOutline(*outline, px, py, stats);
    for (TextBatch& batch : m_TextBatches) {
        // A batch without a page is drawn untextured; one whose page has no texture is skipped,
        // and the rest of the text still draws.
        SDL_Texture* device = batch.Page ? m_Textures.Get(batch.Page) : nullptr;
        if (batch.Page && !device)
            continue;
        m_Vertices.swap(batch.Vertices);
        m_Indices.swap(batch.Indices);
        Submit(device, stats);
    }
    ++stats.Graphics;
}

// Submits one shifted, recoloured copy of each drawable batch per offset, so the cost grows with
// batches times offsets.
void CanvasDrawer::DrawGlyphOutline(const GlyphOutline& outline, const Vector2& px, const Vector2& py,
                                    DrawStats& stats) {
    // Pixels per text unit, measured along the text's x axis so that rotation does not change it:
    // px of (3, 4) gives 5.
    const float scale = std::sqrt(px.x * px.x + px.y * px.y);
    const std::vector<Vector2> offsets = outline.Offsets(scale);
    for (const TextBatch& batch : m_TextBatches) {
        // Colour glyphs are outlined from their coverage, not tinted in their colours.
        const std::shared_ptr<Texture2D>& page = batch.Mask ? batch.Mask : batch.Page;
        SDL_Texture* device = page ? m_Textures.Get(page) : nullptr;
        if (page && !device)
            continue;
        for (const Vector2& offset : offsets) {
            // An offset is a direction, so the axes apply without the origin: (2, 0) with px (0.5,
            // 0) moves the copy one pixel right.
            const SDL_FPoint move{offset.x * px.x + offset.y * py.x, offset.x * px.y + offset.y * py.y};
            // Copied, not swapped: the next offset and the glyphs themselves still need the batch.
            m_Vertices.assign(batch.Vertices.begin(), batch.Vertices.end());
            for (SDL_Vertex& v : m_Vertices) {
                v.position.x += move.x;
                v.position.y += move.y;
                // The glyph's alpha is kept as a factor, so the outline fades with its text: 128
                // under an outline alpha of 0.5 gives 64.
                v.color = {Channel(outline.Colour.r), Channel(outline.Colour.g), Channel(outline.Colour.b),
                           static_cast<Uint8>(std::lround(v.color.a * std::clamp(outline.Colour.a, 0.0f, 1.0f)))};
            }
            m_Indices.assign(batch.Indices.begin(), batch.Indices.end());
            Submit(device, stats);
        }
    }
}

// Just records the clip for the submissions that follow, until the next call; the renderer's own
// clip is set in Replay.
void CanvasDrawer::ApplyClip(const Clip& clip) {
    m_Clip = clip;
}

// Appends the scratch geometry to m_Frame as one command and leaves it in place for the caller.
// Empty geometry adds no command.
void CanvasDrawer::Submit(SDL_Texture* texture, DrawStats& stats, SDL_BlendMode blend) {
    if (m_Indices.empty())
        return;
    int width = 0;
    int height = 0;
    // Has to precede the command, which records the counts after splitting. Untextured geometry is
    // never split.
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0)
        SplitLargeTriangles(std::max(width, height));
    // The frame's sizes are read before the arrays are appended, so they are the offsets of the
    // new data.
    m_Frame.Commands.push_back({texture, m_Clip, m_Frame.Vertices.size(), m_Vertices.size(), m_Frame.Indices.size(),
                                m_Indices.size(), blend});
    m_Frame.Vertices.insert(m_Frame.Vertices.end(), m_Vertices.begin(), m_Vertices.end());
    m_Frame.Indices.insert(m_Frame.Indices.end(), m_Indices.begin(), m_Indices.end());
    stats.Triangles += static_cast<int>(m_Indices.size() / 3);
}

namespace {

// Position, colour and texture coordinate are all halved, so the pieces keep the gradient and
// picture of the whole. Channels are summed as int, as two bytes may exceed 255, and round up: 10
// and 11 give 11.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + y + 1) / 2); };
    return {
        {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
        {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
        {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

} // namespace

// Rewrites m_Indices and appends to m_Vertices, leaving existing vertices where they are.
void CanvasDrawer::SplitLargeTriangles(int textureSize) {
    // The software renderer's textured triangles keep twice their area (in half pixels) times the texture's size in
    // 32 bits: beyond that it reads outside the texture and faults. Such triangles are cut into four until they fit.
    constexpr double Limit = static_cast<double>(1 << 29);
    const auto tooLarge = [textureSize, Limit](const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
        const double cross =
            std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                      static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
        // The cross product is twice the area in pixels, and the 4 turns it into half pixels on
        // both axes. With a 2048 texture the limit is met at 65536, a right triangle with legs of
        // 256; one cut leaves pieces of 16384, which fit. Working in double keeps the test itself
        // from overflowing.
        return cross * 4.0 * textureSize >= Limit;
    };
    // Usually settles the matter without rebuilding the index list.
    bool any = false;
    for (std::size_t i = 0; i + 2 < m_Indices.size() && !any; i += 3)
        any = tooLarge(m_Vertices[m_Indices[i]], m_Vertices[m_Indices[i + 1]], m_Vertices[m_Indices[i + 2]]);
    if (!any)
        return;
    // Reversed so that taking from the end yields the triangles in their first order, which
    // blended geometry that overlaps depends on.
    std::vector<int> pending(m_Indices.rbegin(), m_Indices.rend());
    m_Indices.clear();
    while (pending.size() >= 3) {
        const int a = pending.back();
        const int b = pending[pending.size() - 2];
        const int c = pending[pending.size() - 3];
        pending.resize(pending.size() - 3);
        if (!tooLarge(m_Vertices[a], m_Vertices[b], m_Vertices[c])) {
            m_Indices.insert(m_Indices.end(), {a, b, c});
            continue;
        }
        // The three midpoints go to the end of the array: with 4 vertices present they become 4, 5
        // and 6. Midpoint returns a value, so its references into m_Vertices are finished with
        // before push_back may move the array.
        const int ab = static_cast<int>(m_Vertices.size());
        m_Vertices.push_back(Midpoint(m_Vertices[a], m_Vertices[b]));
        m_Vertices.push_back(Midpoint(m_Vertices[b], m_Vertices[c]));
        m_Vertices.push_back(Midpoint(m_Vertices[c], m_Vertices[a]));
        const int bc = ab + 1;
        const int ca = ab + 2;
        // Pushed in reverse, as pending is taken from its end.
        for (const std::array<int, 3>& part : {std::array<int, 3>{ab, bc, ca}, std::array<int, 3>{ca, bc, c},
                                               std::array<int, 3>{ab, b, bc}, std::array<int, 3>{a, ab, ca}})
            pending.insert(pending.end(), {part[2], part[1], part[0]});
    }
}

} // namespace engine::video
