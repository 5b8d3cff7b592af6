#pragma once

#include "engine/video/FontCatalog.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine::video {

// Line metrics of a face at a pixel size: ascent and descent are distances from the baseline (both positive),
// the line height is the distance between the baselines of two lines.
struct FontLineMetrics {
    float Ascent = 0.0f;
    float Descent = 0.0f;
    float LineHeight = 0.0f;
};

// A rasterised glyph: a coverage mask, top row first, placed by its left and top edges relative to the pen
// position on the baseline (top is upwards). A colour glyph also has its picture as premultiplied BGRA (4 bytes a
// pixel); its coverage is the picture's alpha.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
    std::vector<std::uint8_t> Alpha;
    std::vector<std::uint8_t> Bgra;

    bool Colour() const { return !Bgra.empty(); }
};

// One face of a font file, opened on first use: through SDL2_ttf once per size and style (line metrics), through
// HarfBuzz (shaping, from the same file and face index) and FreeType (rasterising by glyph index, which SDL2_ttf
// does not offer: the shaper's substitutes such as Thai marks above a tall consonant have no code point). A face of
// colour bitmap strikes takes its line metrics from a strike, scaled to the size, as SDL2_ttf would answer the
// strike's own. A file that does not open is logged once with its path and reads as failed from then on.
class FontFace {
public:
    FontFace(FontSource source, FT_Library freetype);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontSource& Source() const { return m_Source; }
    // Opens the face for shaping and rasterising; false when the file does not open.
    bool Open();
    bool Failed() const { return m_Failed; }

    // The SDL2_ttf font at a size (synthetic bold when bold); null when the face does not open.
    TTF_Font* Ttf(int size, bool bold);
    // The shaping font at a size, scaled so that positions are in 1/64 pixel; null when the face does not open.
    hb_font_t* Shaper(int size);
    // Whether the face maps the character to a glyph of its own.
    bool HasGlyph(char32_t character);
    FontLineMetrics LineMetrics(int size, bool bold);
    // The extra advance a synthetic bold adds to every glyph that advances, in pixels.
    static float EmboldenAdvance(int size) { return static_cast<float>(size) / 24.0f; }
    // Rasterises a glyph by index at a size as a grey coverage mask, or as a colour picture where the face has
    // one (colour bitmap strikes are scaled from the nearest strike to the size); false when the face cannot load
    // it. Colour glyphs are not emboldened.
    bool Rasterise(std::uint32_t glyph, int size, bool embolden, GlyphBitmap& bitmap);
    // Whether the face draws its glyphs from fixed-size colour bitmap strikes (no outlines to scale).
    bool ColourStrikes() const { return m_ColourStrikes; }

private:
    void Fail(const std::string& what);
    // Selects the strike that scales best to the size and answers the factor from its pixels to the size's.
    float SelectStrike(int size);
    bool RasteriseColour(std::uint32_t glyph, int size, GlyphBitmap& bitmap);

    FontSource m_Source;
    FT_Library m_Freetype = nullptr;
    FT_Face m_FtFace = nullptr;
    hb_face_t* m_HbFace = nullptr;
    std::map<int, hb_font_t*> m_Shapers;
    std::map<std::pair<int, bool>, TTF_Font*> m_Ttf;
    bool m_Opened = false;
    bool m_Failed = false;
    bool m_ColourStrikes = false;
};

} // namespace engine::video
