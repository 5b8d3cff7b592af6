#pragma once

#include "engine/render/Texture.h"
#include "engine/video/FontSystem.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class Text;
}

namespace engine::video {

// Glyph triangles of one atlas page (or, with no page, plain-coloured triangles such as underlines). Mask is the
// page's white twin for a colour page, which outlines are drawn from; null where the page is its own mask.
struct TextBatch {
    std::shared_ptr<Texture2D> Page;
    std::shared_ptr<Texture2D> Mask;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};

// Turns a text's mesh into glyphs from the font system's atlases. The mesh holds a quad (two triangles) per
// visible character of the text's layout, where mesh effects may have moved, grown or recoloured it; each
// character's glyphs, as the shaper places them in its run (the characters of a line that share a size and a
// font style, so bold rich text draws from the bold face or emboldened), are drawn centred where its quad now is,
// tinted by the quad's corner colours; colour glyphs (emoji) keep their own colours and take only the corners'
// alpha, and Shadow and Outline copies draw them from their mask, in the copy's colour. A mesh of k x visible-character quads (Shadow and Outline put copies before
// the characters) is drawn as k passes in mesh order, copy p by quads p x visible ... ; triangles after them (an
// underline) are drawn in their colour, last. Effects that add such triangles therefore come after Shadow and
// Outline on the object. Shaped runs are cached. Main thread only.
class TextDrawer {
public:
    explicit TextDrawer(std::shared_ptr<FontSystem> fonts) : m_Fonts(std::move(fonts)) {}

    // Maps a point of the text's local plane to output pixels.
    using Place = std::function<SDL_FPoint(float x, float y)>;

    // Appends the text's triangles to the batches: per pass one per atlas page, then one without a page.
    void Build(Text& text, const Place& place, float alpha, std::vector<TextBatch>& batches);

    const std::shared_ptr<FontSystem>& fonts() const { return m_Fonts; }

private:
    using LineKey = std::tuple<std::string, int, int, std::string>;
    const ShapedText& ShapeRun(const std::u16string& units, int size, FontStyle style, const std::string& family);
    // The batch of the page among batches[from...], added when there is none.
    static TextBatch& BatchFor(std::vector<TextBatch>& batches, const std::shared_ptr<Texture2D>& page,
                               const std::shared_ptr<Texture2D>& mask, std::size_t from);

    static constexpr std::size_t MaxCachedLines = 4096;

    std::shared_ptr<FontSystem> m_Fonts;
    std::map<LineKey, ShapedText> m_Lines;
};

} // namespace engine::video
