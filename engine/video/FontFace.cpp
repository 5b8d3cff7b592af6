/*
 * Serves one font face through three libraries: HarfBuzz shapes, FreeType rasterises, and SDL2_ttf
 * gives the line metrics unless the face consists of colour strikes. Methods that need the file
 * pass through Open, which does its work once and remembers a failure. Fonts made for a size are
 * kept until the destructor. The FreeType face has just one current size and one glyph slot, so
 * the size is set again before either is read.
 */
#include "engine/video/FontFace.h"

#include "engine/base/Log.h"
#include "engine/video/GlyphScale.h"

#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::video {

FontFace::FontFace(FontSource source, FT_Library freetype) : m_Source(std::move(source)), m_Freetype(freetype) {}

// The FreeType library is borrowed and not released here. It must outlive this object, because the
// face is freed through it.
FontFace::~FontFace() {
    for (auto& [key, font] : m_Ttf)
        TTF_CloseFont(font);
    for (auto& [size, font] : m_Shapers)
        hb_font_destroy(font);
    if (m_HbFace != nullptr)
        hb_face_destroy(m_HbFace);
    if (m_FtFace != nullptr)
        FT_Done_Face(m_FtFace);
}

void FontFace::Fail(const std::string& what) {
    if (!m_Failed)
        Log::Error("Fonts: " + what + " " + m_Source.Path + " (face " + std::to_string(m_Source.Index) +
                   "); it is skipped");
    // Open tests this flag first, so a failure reported later by Ttf also shuts a face that had
    // already opened.
    m_Failed = true;
}

bool FontFace::Open() {
    if (m_Failed)
        return false;
    if (m_Opened)
        return true;
    if (m_Freetype == nullptr || FT_New_Face(m_Freetype, m_Source.Path.c_str(), m_Source.Index, &m_FtFace) != 0) {
        // Null tells the destructor that there is no face to release.
        m_FtFace = nullptr;
        Fail("cannot open the font file");
        return false;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(m_Source.Path.c_str());
    // Indices start at 0, so face 2 needs a count of at least 3. Data that HarfBuzz cannot read as
    // a font counts 0 faces and fails here too.
    if (blob == nullptr || static_cast<int>(hb_face_count(blob)) <= m_Source.Index) {
        hb_blob_destroy(blob);
        Fail("the shaper cannot read the font file");
        return false;
    }
    m_HbFace = hb_face_create(blob, static_cast<unsigned>(m_Source.Index));
    // The HarfBuzz face keeps its own reference to the blob, so the local one can go.
    hb_blob_destroy(blob);
    // A colour face that also has scalable outlines stays false here, since it can be set to any
    // pixel size directly.
    m_ColourStrikes = FT_HAS_COLOR(m_FtFace) && !FT_IS_SCALABLE(m_FtFace) && m_FtFace->num_fixed_sizes > 0;
    m_Opened = true;
    return true;
}

TTF_Font* FontFace::Ttf(int size, bool bold) {
    if (!Open())
        return nullptr;
    // The style is set on the font handle itself, so regular and bold at one size need separate
    // handles.
    const auto key = std::make_pair(size, bold);
    if (const auto found = m_Ttf.find(key); found != m_Ttf.end())
        return found->second;
    TTF_Font* font = TTF_OpenFontIndex(m_Source.Path.c_str(), size, m_Source.Index);
    if (font == nullptr) {
        Fail(std::string("SDL2_ttf cannot open (") + TTF_GetError() + ") the font file");
        return nullptr;
    }
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    m_Ttf.emplace(key, font);
    return font;
}

hb_font_t* FontFace::Shaper(int size) {
    if (!Open())
        return nullptr;
    if (const auto found = m_Shapers.find(size); found != m_Shapers.end())
        return found->second;
    hb_font_t* font = hb_font_create(m_HbFace);
    // At size 24 the em becomes 1536 units, so an advance of half an em comes out as 768, which is
    // 12 pixels.
    hb_font_set_scale(font, size * 64, size * 64);
    m_Shapers.emplace(size, font);
    return font;
}

bool FontFace::HasGlyph(char32_t character) {
    if (!Open())
        return false;
    // Glyph index 0 is the face's missing-glyph shape, so it means the character is not mapped.
    return FT_Get_Char_Index(m_FtFace, character) != 0;
}

FontLineMetrics FontFace::LineMetrics(int size, bool bold) {
    if (Open() && m_ColourStrikes) {
        // SDL2_ttf would answer the strike's own metrics, whatever the size.
        const float scale = SelectStrike(size);
        // Read after SelectStrike, which makes the chosen strike the current size. FreeType gives
        // the values in 1/64 pixel and the descender as negative below the baseline, hence the
        // division and the sign change.
        const FT_Size_Metrics& strike = m_FtFace->size->metrics;
        return {static_cast<float>(strike.ascender) / 64.0f * scale,
                static_cast<float>(-strike.descender) / 64.0f * scale, static_cast<float>(strike.height) / 64.0f * scale};
    }
    TTF_Font* font = Ttf(size, bold);
    if (font == nullptr)
        return {};
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

float FontFace::SelectStrike(int size) {
    // The smallest strike at least as large as the size, else the largest: shrinking keeps the detail.
    int best = 0;
    const auto ppem = [&](int strike) { return static_cast<float>(m_FtFace->available_sizes[strike].y_ppem) / 64.0f; };
    for (int strike = 1; strike < m_FtFace->num_fixed_sizes; ++strike) {
        // With strikes of 32, 64 and 128 and a size of 48, 32 is too small, 64 replaces it, and
        // 128 is passed over as larger than needed; the factor is 48 / 64 = 0.75.
        const bool bestTooSmall = ppem(best) < static_cast<float>(size);
        if ((bestTooSmall && ppem(strike) > ppem(best)) ||
            (!bestTooSmall && ppem(strike) >= static_cast<float>(size) && ppem(strike) < ppem(best)))
            best = strike;
    }
    if (FT_Select_Size(m_FtFace, best) != 0 || m_FtFace->size->metrics.y_ppem == 0)
        return 1.0f;
    return static_cast<float>(size) / static_cast<float>(m_FtFace->size->metrics.y_ppem);
}

// False covers both a failed load and a glyph that is no colour picture, so Rasterise can fall
// back to outlines for either.
bool FontFace::RasteriseColour(std::uint32_t glyph, int size, GlyphBitmap& bitmap) {
    const float scale = m_ColourStrikes ? SelectStrike(size) : 1.0f;
    if (!m_ColourStrikes && FT_Set_Pixel_Sizes(m_FtFace, 0, static_cast<FT_UInt>(size)) != 0)
        return false;
    if (FT_Load_Glyph(m_FtFace, glyph, FT_LOAD_COLOR) != 0)
        return false;
    FT_GlyphSlot slot = m_FtFace->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& source = slot->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA)
        return false;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    // Rounding could shrink a thin glyph to nothing, so a side keeps at least 1 pixel; 136 x 128
    // at a factor of 0.25 becomes 34 x 32. The offsets use the same factor to stay in line with
    // the picture.
    bitmap.Width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    bitmap.Height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    bitmap.Left = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale));
    bitmap.Top = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale));
    // A glyph without pixels, such as a space, is a success. It undoes the minimum of 1 and leaves
    // Bgra empty, so the bitmap does not count as coloured.
    if (width == 0 || height == 0) {
        bitmap.Width = 0;
        bitmap.Height = 0;
        return true;
    }
    bitmap.Bgra = ScaleBgra(source.buffer, width, height, source.pitch, bitmap.Width, bitmap.Height);
    bitmap.Alpha.resize(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    for (std::size_t i = 0; i < bitmap.Alpha.size(); ++i)
        bitmap.Alpha[i] = bitmap.Bgra[i * 4 + 3];
    return true;
}

bool FontFace::Rasterise(std::uint32_t glyph, int size, bool embolden, GlyphBitmap& bitmap) {
    bitmap = {};
    if (!Open())
        return false;
    // A colour face may still hold plain outlines for some glyphs: those load as below.
    if (FT_HAS_COLOR(m_FtFace)) {
        if (RasteriseColour(glyph, size, bitmap))
            return true;
        // The failed attempt may have left values behind, so the bitmap is cleared before the
        // outline path. A face of strikes has no outlines to try and ends here.
        bitmap = {};
        if (m_ColourStrikes)
            return false;
    }
    // Pixel size equals SDL2_ttf's point size at its 72 dpi. Light hinting keeps the horizontal shape, since
    // pen positions come unhinted from the shaper.
    if (FT_Set_Pixel_Sizes(m_FtFace, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Glyph(m_FtFace, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_GlyphSlot slot = m_FtFace->glyph;
    // Emboldening thickens the outline, so it comes after loading and before rendering.
    if (embolden)
        FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return false;
    const FT_Bitmap& source = slot->bitmap;
    bitmap.Width = static_cast<int>(source.width);
    bitmap.Height = static_cast<int>(source.rows);
    bitmap.Left = slot->bitmap_left;
    bitmap.Top = slot->bitmap_top;
    bitmap.Alpha.resize(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    // Rows are copied one at a time because FreeType's pitch may differ from the width, while
    // Alpha is packed without gaps.
    for (int row = 0; row < bitmap.Height; ++row)
        std::memcpy(bitmap.Alpha.data() + static_cast<std::size_t>(row) * bitmap.Width,
                    source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch, bitmap.Width);
    return true;
}

} // namespace engine::video
