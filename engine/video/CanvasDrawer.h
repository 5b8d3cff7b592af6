#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/video/MaterialPasses.h"
#include "engine/video/TextDrawer.h"
#include "engine/video/VideoTextures.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class SpriteRenderer;
class Graphic;
class Text;
class Transform;
} // namespace engine

namespace engine::video {

// What one frame drew.
struct DrawStats {
    int Graphics = 0;
    int Sprites = 0;
    int Triangles = 0;
    // False when DrawFrame found the frame the same as the last one it drew and left the picture as it was.
    bool Drawn = true;
};

// Draws the scene onto an SDL renderer, the same way for a window and for an off-screen target:
// 1. the sprite renderers seen by each enabled camera (lowest depth first), by sorting layer (SortingLayer), then
//    sorting order, then scene order;
// 2. every enabled canvas, and the sprites placed under canvases, by sorting layer then sorting order in effect
//    (equal places: canvases before sprites, then the order canvases were enabled, a nested canvas after the one it
//    is in), and on each canvas its graphics in hierarchy order.
// A graphic draws its mesh with its mainTexture; its colour is the mesh's vertex colour times the alpha of the
// canvas groups over it. Materials whose shaders a 2D renderer can not run draw as extra passes (MaterialPasses):
// a flow-light material on a graphic adds its band of light over it, an outline material on a text draws its
// glyphs in the outline's colour around and under them. A text draws its glyphs from the font system's atlases
// (TextDrawer) once fonts are set, and otherwise only when it has a texture. An enabled RectMask2D or Mask clips the
// graphics below its object (a maskable graphic) to its rectangle.
//
// Model coordinates have y up and the screen (Screen::width x Screen::height) covers the renderer's viewport; a
// screen-space overlay canvas lies on the screen as its canvas scaler places it, a canvas with a camera and a
// world-space canvas are seen through their camera.
//
// A frame is first gathered into a list of geometry submissions (texture, clip, vertices, indices), then sent to the
// renderer. DrawFrame compares the list with the last frame it drew: when they are the same (and the background,
// the viewport and the textures are too) the frame is not drawn again, so that a still screen costs only the
// gathering. Every draw call of the drawer goes through that list (Submit).
class CanvasDrawer {
public:
    explicit CanvasDrawer(SDL_Renderer* renderer);

    // Clears to the colour and draws the scene, unless the frame is the same as the last one this drew (Drawn is
    // then false and the picture is as it was).
    DrawStats DrawFrame(const Color& background);
    // Draws the scene over what is there, always.
    DrawStats Draw();
    // The next DrawFrame draws even if nothing changed: the picture on the renderer was lost or overdrawn.
    void Invalidate() { m_LastValid = false; }
    // Frames DrawFrame drew, and those it found unchanged.
    int framesDrawn() const { return m_FramesDrawn; }
    int framesUnchanged() const { return m_FramesUnchanged; }

    TextureCache& textures() { return m_Textures; }
    // The fonts texts are drawn with; null draws no glyphs.
    void SetFonts(std::shared_ptr<FontSystem> fonts);

private:
    // Maps world points to output pixels.
    struct View {
        // Output pixel = origin + x * axisX + y * axisY of the world point.
        Vector2 Origin;
        Vector2 AxisX;
        Vector2 AxisY;
        Vector2 Map(const Vector3& p) const {
            return {Origin.x + p.x * AxisX.x + p.y * AxisY.x, Origin.y + p.x * AxisX.y + p.y * AxisY.y};
        }
    };
    struct Clip {
        bool Active = false;
        SDL_Rect Area{};
    };

    View ScreenView() const;
    View CameraView(const Camera& camera) const;
    // Sprites that are (or are not) placed under a canvas, by sorting order.
    std::vector<Ref<SpriteRenderer>> DrawableSprites(bool underCanvas) const;
    // Sprites outside canvases, through every camera.
    void DrawSprites(DrawStats& stats);
    void DrawSprite(const SpriteRenderer& renderer, const View& view, DrawStats& stats);
    void DrawCanvas(const Canvas& canvas, DrawStats& stats);
    void DrawTree(const Transform& node, const View& view, Clip clip, bool isOwner, DrawStats& stats);
    Clip Clipped(const Clip& clip, const Transform& mask, const View& view) const;
    void DrawGraphic(Graphic& graphic, const View& view, const Clip& clip, DrawStats& stats);
    void DrawText(Text& text, const View& view, float alpha, DrawStats& stats);
    // Adds the light of a flow-light material over the graphic just submitted (its vertices still held).
    void DrawFlowLight(const Material& material, const std::shared_ptr<Texture>& texture, DrawStats& stats);
    // Copies of the text's glyph batches in the outline's colour, under the text; px and py map a unit of the
    // text's x and y to output pixels.
    void DrawGlyphOutline(const GlyphOutline& outline, const Vector2& px, const Vector2& py, DrawStats& stats);
    // One submission of the gathered frame.
    struct Command {
        SDL_Texture* Texture = nullptr;
        Clip Area;
        std::size_t FirstVertex = 0;
        std::size_t VertexCount = 0;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
        // How untextured geometry blends; a texture carries its own blend mode.
        SDL_BlendMode Blend = SDL_BLENDMODE_BLEND;
    };
    // The scene's submissions, in drawing order, gathered into m_Frame.
    struct Frame {
        std::vector<Command> Commands;
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
        bool SameAs(const Frame& other) const;
        void Clear();
    };

    // Gathers the scene into m_Frame.
    DrawStats Gather();
    // Sends m_Frame to the renderer.
    void Replay();
    void ApplyClip(const Clip& clip);
    void Submit(SDL_Texture* texture, DrawStats& stats, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    SDL_Renderer* m_Renderer;
    TextureCache m_Textures;
    int m_OutputWidth = 0;
    int m_OutputHeight = 0;
    // The clip of the submissions being gathered, and the one set on the renderer.
    Clip m_Clip;
    bool m_ClipSet = false;
    SDL_Rect m_ClipArea{};
    // Cuts the textured triangles the software renderer can not sample whole (see the definition).
    void SplitLargeTriangles(int textureSize);

    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    std::vector<SDL_Vertex> m_PassVertices;
    std::vector<int> m_PassIndices;
    SilhouetteCache m_Silhouettes;
    std::unique_ptr<TextDrawer> m_Text;
    std::vector<TextBatch> m_TextBatches;

    Frame m_Frame;
    // What the last DrawFrame drew, while it is still on the renderer.
    Frame m_Last;
    bool m_LastValid = false;
    Color m_LastBackground;
    SDL_Rect m_LastViewport{};
    int m_FramesDrawn = 0;
    int m_FramesUnchanged = 0;
};

} // namespace engine::video
