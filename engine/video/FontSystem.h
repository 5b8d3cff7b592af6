#pragma once

#include "engine/render/Font.h"
#include "engine/video/FontAtlas.h"
#include "engine/video/FontCatalog.h"
#include "engine/video/FontFace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::video {

// A glyph placed by the shaper. X and Y are the glyph's origin relative to the start of the text's baseline,
// in pixels, Y upwards; Character is the UTF-16 index of the unit it belongs to.
struct ShapedGlyph {
    int Face = -1;
    std::uint32_t Glyph = 0;
    int Size = 0;
    bool Embolden = false;
    int Character = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Advance = 0.0f;
};

// One UTF-16 code unit of the shaped text: its cursor position, its advance and the glyphs that draw it
// (FirstGlyph indexes ShapedText::Glyphs; none for the units a ligature or a surrogate pair shares, and for
// control characters). A cluster's advance is shared evenly by the characters it joins.
struct ShapedCharacter {
    float X = 0.0f;
    float Advance = 0.0f;
    int FirstGlyph = -1;
    int GlyphCount = 0;
    int Face = -1;
};

struct ShapedText {
    std::vector<ShapedCharacter> Characters;
    std::vector<ShapedGlyph> Glyphs;
    float Width = 0.0f;
    // The largest of the faces the text uses.
    FontLineMetrics Metrics;
    // False when no font could be opened: nothing is shaped and the caller falls back.
    bool HasFont = false;
    // Characters no face of the chain has; they are drawn with the missing-glyph box of the first face.
    int MissingGlyphs = 0;
    // Bytes of the input that were shaped: all of it unless it holds invalid UTF-8.
    std::size_t ValidBytes = 0;
};

// What Measure answers: the advance of each UTF-16 unit, as layout places them.
struct TextMeasure {
    std::vector<float> Advances;
    float Width = 0.0f;
    bool HasFont = false;
};

// The font backend: discovery and fallback through fontconfig, shaping with HarfBuzz, glyph atlases rasterised
// by glyph index. Sizes are in pixels. An empty family is the default sans-serif face. Used from the main thread.
class FontSystem {
public:
    struct Options {
        FontCatalog::Options Catalog;
        int AtlasPageSize = 1024;
        // The text's language (a fontconfig tag such as "ja"): its face comes first for shared characters
        // (Han) and the shaper takes its local forms. Empty keeps the game's language order.
        std::string Language;
    };

    FontSystem() : FontSystem(Options{}) {}
    explicit FontSystem(Options options);
    ~FontSystem();
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    const std::string& Language() const { return m_Options.Language; }
    void SetLanguage(std::string language) { m_Options.Language = std::move(language); }

    // Invalid UTF-8 is shaped up to the first bad byte (logged once per text).
    ShapedText Shape(std::string_view text, int size, FontStyle style = FontStyle::Normal,
                     const std::string& family = "");
    // The advances Shape gives.
    TextMeasure Measure(std::string_view text, int size, FontStyle style = FontStyle::Normal,
                        const std::string& family = "");
    // Line metrics of the first face of the chain that opens; zero when none does.
    FontLineMetrics LineMetrics(int size, FontStyle style = FontStyle::Normal, const std::string& family = "");

    // The face that draws the character: the colour emoji face for a character drawn as an emoji by default
    // when it has it, else the first of the chain that has its glyph; -1 when none has. In a text, emoji
    // sequences (EmojiSequence.h) go to the colour emoji face as a whole.
    int FaceFor(char32_t character, FontStyle style = FontStyle::Normal, const std::string& family = "");
    const FontSource& Source(int face) const { return m_Faces.at(static_cast<std::size_t>(face))->Source(); }

    // The glyph in its atlas, rasterised on first use; null for a glyph of no face.
    const FontGlyph* Glyph(const ShapedGlyph& glyph);
    // The atlas of a face at a size, or null before any of its glyphs was drawn.
    const FontAtlas* Atlas(int face, int size, bool embolden) const;

private:
    struct Chain {
        std::vector<int> Faces; // face ids, in chain order
        std::vector<bool> Embolden;
        std::unordered_map<char32_t, int> Pick; // code point -> position in the chain, -1 for none
        int Emoji = -1;                         // position of the colour emoji face, -1 without one
    };

    Chain& ChainFor(FontStyle style, const std::string& family);
    int PickEntry(Chain& chain, char32_t character);
    // The chain positions of the text's code points.
    std::vector<int> PickEntries(Chain& chain, const std::vector<char32_t>& codePoints, int fallback,
                                 int& missing);
    bool EntryHas(Chain& chain, int entry, char32_t character);
    int FirstOpenEntry(Chain& chain);
    int FaceId(const FontSource& source);
    void LogOnce(std::unordered_set<std::string>& logged, const std::string& key, const std::string& message);

    Options m_Options;
    bool m_TtfStarted = false;
    FT_Library m_Freetype = nullptr;
    FontCatalog m_Catalog;
    std::vector<std::unique_ptr<FontFace>> m_Faces;
    std::map<std::string, int> m_FaceIds;
    std::map<std::tuple<std::string, int, std::string>, Chain> m_Chains;
    std::map<std::tuple<int, int, bool>, FontAtlas> m_Atlases;
    std::unordered_set<std::string> m_LoggedTexts;
    std::unordered_set<std::string> m_LoggedChains;
};

} // namespace engine::video
