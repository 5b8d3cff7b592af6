/*
 * Turns UTF-8 text into positioned glyphs and hands out their atlas images. Shape decodes the
 * text, gives each code point a place in a fallback chain, cuts the text where face or script
 * changes and has HarfBuzz shape each run; Glyph rasterises a shaped glyph when it is first asked
 * for. Two kinds of number are in play: a face id indexes m_Faces, while an entry is a position in
 * one Chain, and Chain::Faces maps entries to ids. Chains, faces and atlases are built on demand
 * and kept until destruction, so the face ids in shaped text stay usable.
 */
#include "engine/video/FontSystem.h"

#include "engine/base/Log.h"
#include "engine/video/EmojiSequence.h"

#include <algorithm>
#include <limits>

namespace engine::video {

namespace {

// Decodes strict UTF-8 (no overlong forms, surrogates or values above U+10FFFF) up to the first bad byte and
// answers how many bytes were valid.
std::size_t DecodeValid(std::string_view text, std::vector<char32_t>& codePoints) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(offset);
        int length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        // The lead byte sets the length, its own payload bits and the smallest value that length
        // may encode. C3 A9 starts with 3, and the second byte makes it (3 << 6) | 0x29 = 0xE9. C0
        // and C1 match no branch, as they could only start overlong forms.
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        } else {
            break;
        }
        // A sequence cut off by the end of the text stops here, before bytes past the view are
        // read.
        if (offset + length > text.size())
            break;
        bool valid = true;
        for (int i = 1; i < length; ++i) {
            const unsigned char next = byte(offset + i);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            value = (value << 6) | (next & 0x3F);
        }
        // The lead byte alone does not rule out E0 80 80, which decodes to 0 and is below the
        // minimum of 0x800, or ED A0 80, which decodes to the surrogate 0xD800.
        if (!valid || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            break;
        codePoints.push_back(value);
        offset += static_cast<std::size_t>(length);
    }
    return offset;
}

// These fit any script, so they must not decide where a run is cut; Shape lends them a neighbour's
// script.
bool IsNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

bool IsMark(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Takes each maximum by itself, so the result may match no single face: ascents 12 and 10 with
// descents 3 and 5 give 12 and 5.
void Merge(FontLineMetrics& into, const FontLineMetrics& metrics) {
    into.Ascent = std::max(into.Ascent, metrics.Ascent);
    into.Descent = std::max(into.Descent, metrics.Descent);
    into.LineHeight = std::max(into.LineHeight, metrics.LineHeight);
}

std::string FamilyText(const std::string& family) {
    return family.empty() ? "sans-serif" : family;
}

} // namespace

// m_Options is declared before m_Catalog and so is built first; the catalogue has to read
// m_Options, since the parameter is already moved from. A library that fails to start is logged
// and construction goes on.
FontSystem::FontSystem(Options options) : m_Options(std::move(options)), m_Catalog(m_Options.Catalog) {
    if (TTF_Init() == 0)
        m_TtfStarted = true;
    else
        Log::Error(std::string("Fonts: SDL2_ttf could not be initialised: ") + TTF_GetError());
    if (FT_Init_FreeType(&m_Freetype) != 0) {
        m_Freetype = nullptr;
        Log::Error("Fonts: FreeType could not be initialised; no glyph can be drawn");
    }
}

FontSystem::~FontSystem() {
    // Fonts close before the libraries that opened them.
    m_Atlases.clear();
    m_Faces.clear();
    if (m_Freetype != nullptr)
        FT_Done_FreeType(m_Freetype);
    // Only a TTF_Init that succeeded is paired with a quit.
    if (m_TtfStarted)
        TTF_Quit();
}

void FontSystem::LogOnce(std::unordered_set<std::string>& logged, const std::string& key, const std::string& message) {
    // Bounded, so that a stream of distinct bad texts cannot grow it without end.
    if (logged.size() >= 1024)
        logged.clear();
    // The second member is true only for a key not yet in the set. After a clear, an old message
    // can be logged once more.
    if (logged.insert(key).second)
        Log::Error(message);
}

// The id is the position in m_Faces, which only grows until the destructor, so an id keeps its
// meaning. The index is in the key because a font collection holds several faces in one file.
// Embolden is not in it: one face serves both looks, and each chain keeps its own flag.
int FontSystem::FaceId(const FontSource& source) {
    const std::string key = source.Path + "#" + std::to_string(source.Index);
    if (const auto found = m_FaceIds.find(key); found != m_FaceIds.end())
        return found->second;
    const int id = static_cast<int>(m_Faces.size());
    m_Faces.push_back(std::make_unique<FontFace>(source, m_Freetype));
    m_FaceIds.emplace(key, id);
    return id;
}

// The language is part of the key, so SetLanguage needs no flush: the next call finds or builds
// another chain. The reference stays valid while other chains are added, because std::map does not
// move its nodes.
FontSystem::Chain& FontSystem::ChainFor(FontStyle style, const std::string& family) {
    const auto key = std::make_tuple(family, static_cast<int>(style), m_Options.Language);
    auto found = m_Chains.find(key);
    if (found == m_Chains.end()) {
        Chain chain;
        for (const FontSource& source : m_Catalog.Chain(family, style, m_Options.Language)) {
            chain.Faces.push_back(FaceId(source));
            chain.Embolden.push_back(source.Embolden);
        }
        // An empty chain gets no emoji face, so colour emoji alone never count as a usable font.
        if (const std::optional<FontSource>& emoji = m_Catalog.ColourEmoji(); emoji && !chain.Faces.empty()) {
            const int id = FaceId(*emoji);
            // The emoji face may already be in the chain. With Faces {4, 7, 9}, id 7 gives
            // position 1; id 12 is not found, so the position is 3, which the push_back below
            // makes real. Faces and Embolden must stay the same length, and the emoji face is
            // never emboldened.
            const auto at = std::find(chain.Faces.begin(), chain.Faces.end(), id);
            chain.Emoji = static_cast<int>(at - chain.Faces.begin());
            if (at == chain.Faces.end()) {
                chain.Faces.push_back(id);
                chain.Embolden.push_back(false);
            } else {
                chain.Embolden[static_cast<std::size_t>(chain.Emoji)] = false;
            }
        }
        found = m_Chains.emplace(key, std::move(chain)).first;
    }
    return found->second;
}

// Takes a chain position, not a face id. The face itself is asked last, once it is known not to
// have failed and the catalogue says it covers the character.
bool FontSystem::EntryHas(Chain& chain, int entry, char32_t character) {
    FontFace& face = *m_Faces[static_cast<std::size_t>(chain.Faces[static_cast<std::size_t>(entry)])];
    return !face.Failed() && m_Catalog.Covers(face.Source(), character) && face.HasGlyph(character);
}

// The first entry in chain order wins. A miss is stored as -1 too, so the chain is searched once
// per character.
int FontSystem::PickEntry(Chain& chain, char32_t character) {
    if (const auto found = chain.Pick.find(character); found != chain.Pick.end())
        return found->second;
    int pick = -1;
    for (int entry = 0; entry < static_cast<int>(chain.Faces.size()) && pick < 0; ++entry)
        if (EntryHas(chain, entry, character))
            pick = entry;
    chain.Pick.emplace(character, pick);
    return pick;
}

// Gives the face whose missing-glyph box and line metrics stand for the whole chain; -1 when the
// chain is empty or nothing in it opens.
int FontSystem::FirstOpenEntry(Chain& chain) {
    for (int entry = 0; entry < static_cast<int>(chain.Faces.size()); ++entry)
        if (m_Faces[static_cast<std::size_t>(chain.Faces[static_cast<std::size_t>(entry)])]->Open())
            return entry;
    return -1;
}

int FontSystem::FaceFor(char32_t character, FontStyle style, const std::string& family) {
    Chain& chain = ChainFor(style, family);
    int entry = -1;
    // The emoji face is tried before chain order, since an ordinary text face earlier in the chain
    // may have a glyph for the same character. This result bypasses the Pick cache, which holds
    // chain order only.
    if (chain.Emoji >= 0 && EmojiSequenceLength(std::u32string_view(&character, 1)) == 1 &&
        EntryHas(chain, chain.Emoji, character))
        entry = chain.Emoji;
    else
        entry = PickEntry(chain, character);
    return entry < 0 ? -1 : chain.Faces[static_cast<std::size_t>(entry)];
}

// Fallback must be a valid position: with it, each entry returned is valid and Shape can index the
// chain without checks. Missing is added to, not reset.
std::vector<int> FontSystem::PickEntries(Chain& chain, const std::vector<char32_t>& codePoints, int fallback,
                                         int& missing) {
    // Neutral characters (spaces, digits, punctuation) and marks stay with the face before them when it has them,
    // so that runs are not cut needlessly; not with the emoji face, which has digits and spaces of its own.
    const std::size_t count = codePoints.size();
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<int> entries(count, -1);
    int previous = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = codePoints[i];
        if (chain.Emoji >= 0) {
            const std::size_t length =
                EmojiSequenceLength(std::u32string_view(codePoints.data() + i, count - i));
            if (length > 0 && EntryHas(chain, chain.Emoji, c)) {
                // The whole sequence goes to one face so that the shaper can join it into one
                // picture; only its first code point is looked up. For length 4 at i = 3, entries
                // 3 to 6 are filled and i becomes 6, which the loop steps to 7.
                std::fill_n(entries.begin() + static_cast<std::ptrdiff_t>(i), length, chain.Emoji);
                i += length - 1;
                previous = -1;
                continue;
            }
        }
        const hb_script_t script = hb_unicode_script(unicode, c);
        const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, c);
        int entry = -1;
        // Control characters draw nothing, so they are neither looked up nor counted as missing.
        if (category == HB_UNICODE_GENERAL_CATEGORY_CONTROL)
            entry = previous >= 0 ? previous : fallback;
        else if ((IsNeutral(script) || IsMark(category)) && previous >= 0 && EntryHas(chain, previous, c))
            entry = previous;
        else
            entry = PickEntry(chain, c);
        if (entry < 0) {
            entry = fallback;
            ++missing;
        }
        entries[i] = entry;
        previous = entry;
    }
    return entries;
}

// Sizes below 1 are raised to 1, as in Shape, so both measure the same size.
FontLineMetrics FontSystem::LineMetrics(int size, FontStyle style, const std::string& family) {
    Chain& chain = ChainFor(style, family);
    const int entry = FirstOpenEntry(chain);
    if (entry < 0)
        return {};
    return m_Faces[static_cast<std::size_t>(chain.Faces[static_cast<std::size_t>(entry)])]->LineMetrics(
        std::max(size, 1), chain.Embolden[static_cast<std::size_t>(entry)]);
}

ShapedText FontSystem::Shape(std::string_view text, int size, FontStyle style, const std::string& family) {
    ShapedText shaped;
    size = std::max(size, 1);
    std::vector<char32_t> codePoints;
    shaped.ValidBytes = DecodeValid(text, codePoints);
    if (shaped.ValidBytes < text.size())
        LogOnce(m_LoggedTexts, std::string(text),
                "Fonts: invalid UTF-8 at byte " + std::to_string(shaped.ValidBytes) + " of a text starting \"" +
                    std::string(text.substr(0, shaped.ValidBytes)) + "\"; it is shaped up to there");

    // The reference is used to the end of the method; shaping adds no chain.
    Chain& chain = ChainFor(style, family);
    const int fallback = FirstOpenEntry(chain);
    // ValidBytes is already set here, but Characters stays empty, so callers must check HasFont
    // before indexing by unit.
    if (fallback < 0) {
        LogOnce(m_LoggedChains, FamilyText(family) + "/" + std::to_string(static_cast<int>(style)),
                "Fonts: no font could be opened for \"" + FamilyText(family) + "\"; texts are not shaped");
        return shaped;
    }
    shaped.HasFont = true;

    // The chain position and the script of each code point.
    const std::size_t count = codePoints.size();
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const std::vector<int> entries = PickEntries(chain, codePoints, fallback, shaped.MissingGlyphs);
    std::vector<hb_script_t> scripts(count);
    // Running totals that turn a code point index into a UTF-16 index. U+0061, U+1F600, U+0062
    // give 0, 1, 3, 4; the extra last element is the total and closes the last character.
    std::vector<int> unitStart(count + 1);
    std::vector<bool> control(count);
    // Neutral characters before the first real script take that script.
    hb_script_t firstScript = HB_SCRIPT_LATIN;
    bool scriptSeen = false;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = codePoints[i];
        const hb_script_t script = hb_unicode_script(unicode, c);
        control[i] = hb_unicode_general_category(unicode, c) == HB_UNICODE_GENERAL_CATEGORY_CONTROL;
        // HB_SCRIPT_INVALID only marks a gap here; the pass below fills each one.
        scripts[i] = IsNeutral(script) ? HB_SCRIPT_INVALID : script;
        if (!scriptSeen && scripts[i] != HB_SCRIPT_INVALID) {
            firstScript = scripts[i];
            scriptSeen = true;
        }
        unitStart[i + 1] = unitStart[i] + (c >= 0x10000 ? 2 : 1);
    }
    // Later neutral characters take the script before them. For "(日) a" the first four code points
    // become Han and only the last is Latin, so the brackets do not split the run. A text with no
    // real script, such as "123", is shaped as Latin.
    hb_script_t current = firstScript;
    for (hb_script_t& script : scripts)
        script = script == HB_SCRIPT_INVALID ? current : (current = script);

    // Sized up front and filled by index, because glyphs of a right-to-left run do not arrive in
    // text order.
    shaped.Characters.resize(static_cast<std::size_t>(unitStart[count]));
    const hb_language_t language = m_Options.Language.empty() ? hb_language_get_default()
                                                              : hb_language_from_string(m_Options.Language.c_str(), -1);
    hb_buffer_t* buffer = hb_buffer_create();
    float pen = 0.0f;
    for (std::size_t start = 0; start < count;) {
        std::size_t end = start + 1;
        while (end < count && entries[end] == entries[start] && scripts[end] == scripts[start])
            ++end;
        const auto entry = static_cast<std::size_t>(entries[start]);
        const int faceId = chain.Faces[entry];
        const bool embolden = chain.Embolden[entry];
        FontFace& face = *m_Faces[static_cast<std::size_t>(faceId)];
        // Done before the shaper is checked, so a run left without glyphs still counts towards the
        // line's height.
        Merge(shaped.Metrics, face.LineMetrics(size, embolden));
        hb_font_t* font = face.Shaper(size);
        if (font == nullptr) {
            // SDL2_ttf refused the file at this size (logged): the run is left without glyphs.
            for (std::size_t index = start; index < end; ++index) {
                for (int unit = unitStart[index]; unit < unitStart[index + 1]; ++unit)
                    shaped.Characters[static_cast<std::size_t>(unit)] = {pen, 0.0f, -1, 0, faceId};
                if (!control[index])
                    ++shaped.MissingGlyphs;
            }
            start = end;
            continue;
        }

        hb_buffer_clear_contents(buffer);
        // The whole text is passed with the run as a slice, so the shaper sees the neighbours as
        // context, which joining scripts need. Cluster values therefore index the whole text, not
        // the run.
        hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(codePoints.data()),
                                 static_cast<int>(count), static_cast<unsigned>(start), static_cast<int>(end - start));
        // Clearing the buffer also cleared its script, direction and language, so they are set for
        // each run.
        hb_buffer_set_script(buffer, scripts[start]);
        hb_buffer_set_direction(buffer, hb_script_get_horizontal_direction(scripts[start]));
        hb_buffer_set_language(buffer, language);
        // Keeps marks from being merged into their base's cluster up front, so that each character
        // can have its own cursor position.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>((start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                                   (end == count ? HB_BUFFER_FLAG_EOT : 0)));
        hb_shape(font, buffer, nullptr, 0);
        unsigned glyphCount = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphCount);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &glyphCount);

        // Each cluster's left edge, advance and glyphs, by the code point that starts it.
        const std::size_t length = end - start;
        // Infinity means that no glyph has named this cluster yet.
        std::vector<float> clusterX(length, std::numeric_limits<float>::infinity());
        std::vector<float> clusterAdvance(length, 0.0f);
        std::vector<int> firstGlyph(length, -1);
        std::vector<int> glyphsOf(length, 0);
        std::vector<bool> starts(length, false);
        for (unsigned g = 0; g < glyphCount; ++g) {
            const std::size_t cluster = infos[g].cluster;
            const std::size_t local = cluster - start;
            starts[local] = true;
            clusterX[local] = std::min(clusterX[local], pen);
            // A control character still starts a cluster, and so has a position, but gets no glyph
            // and no width.
            if (control[cluster])
                continue;
            // Positions come in 1/64 pixel: an x_advance of 640 is 10 pixels.
            float advance = static_cast<float>(positions[g].x_advance) / 64.0f;
            // Glyphs with no advance, such as marks placed over a letter, must not start pushing
            // the pen.
            if (embolden && advance != 0.0f)
                advance += FontFace::EmboldenAdvance(size);
            if (firstGlyph[local] < 0)
                firstGlyph[local] = static_cast<int>(shaped.Glyphs.size());
            ++glyphsOf[local];
            clusterAdvance[local] += advance;
            // After shaping, codepoint holds a glyph index of the face, not a character.
            shaped.Glyphs.push_back({faceId, infos[g].codepoint, size, embolden, unitStart[cluster],
                                     pen + static_cast<float>(positions[g].x_offset) / 64.0f,
                                     static_cast<float>(positions[g].y_offset) / 64.0f, advance});
            pen += advance;
        }

        // The characters a cluster joins (a ligature) share its advance evenly; the second unit of a surrogate
        // pair sits at the end of its character.
        float x = clusterX[0] == std::numeric_limits<float>::infinity() ? pen : clusterX[0];
        // For a three-letter ligature at x = 30 with an advance of 12, the share is 4 and the
        // letters sit at 30, 34 and 38; only the first carries the glyph.
        for (std::size_t local = 0; local < length;) {
            std::size_t next = local + 1;
            while (next < length && !starts[next])
                ++next;
            // Clusters of a right-to-left run go leftwards in text order, so x is taken afresh
            // from each one instead of carried on.
            if (starts[local])
                x = clusterX[local];
            const float share = clusterAdvance[local] / static_cast<float>(next - local);
            for (std::size_t member = local; member < next; ++member) {
                const std::size_t index = start + member;
                ShapedCharacter& character = shaped.Characters[static_cast<std::size_t>(unitStart[index])];
                character.X = x;
                character.Advance = share;
                character.Face = faceId;
                if (member == local) {
                    character.FirstGlyph = firstGlyph[local];
                    character.GlyphCount = glyphsOf[local];
                }
                x += share;
                if (unitStart[index + 1] - unitStart[index] == 2)
                    shaped.Characters[static_cast<std::size_t>(unitStart[index]) + 1] = {x, 0.0f, -1, 0, faceId};
            }
            local = next;
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    shaped.Width = pen;
    return shaped;
}

// Shapes the text in full on each call and keeps nothing; Advances is empty when no font opened.
TextMeasure FontSystem::Measure(std::string_view text, int size, FontStyle style, const std::string& family) {
    const ShapedText shaped = Shape(text, size, style, family);
    TextMeasure measure;
    measure.HasFont = shaped.HasFont;
    measure.Width = shaped.Width;
    measure.Advances.reserve(shaped.Characters.size());
    for (const ShapedCharacter& character : shaped.Characters)
        measure.Advances.push_back(character.Advance);
    return measure;
}

const FontGlyph* FontSystem::Glyph(const ShapedGlyph& glyph) {
    if (glyph.Face < 0 || glyph.Face >= static_cast<int>(m_Faces.size()))
        return nullptr;
    const auto key = std::make_tuple(glyph.Face, glyph.Size, glyph.Embolden);
    auto atlas = m_Atlases.find(key);
    if (atlas == m_Atlases.end()) {
        const FontSource& source = Source(glyph.Face);
        const std::string name =
            source.Family + " " + source.StyleName + " " + std::to_string(glyph.Size) + (glyph.Embolden ? " bold" : "");
        // Face, size and emboldening each separate atlases, as the same glyph index gives a
        // different image for each.
        atlas = m_Atlases.try_emplace(key, name, m_Options.AtlasPageSize).first;
    }
    if (const FontGlyph* found = atlas->second.Find(glyph.Glyph))
        return found;
    GlyphBitmap bitmap;
    // A glyph that does not load is kept empty, so that it is not tried again every frame.
    m_Faces[static_cast<std::size_t>(glyph.Face)]->Rasterise(glyph.Glyph, glyph.Size, glyph.Embolden, bitmap);
    return &atlas->second.Add(glyph.Glyph, bitmap);
}

// Only looks up; unlike Glyph it never creates an atlas.
const FontAtlas* FontSystem::Atlas(int face, int size, bool embolden) const {
    const auto found = m_Atlases.find(std::make_tuple(face, size, embolden));
    return found == m_Atlases.end() ? nullptr : &found->second;
}

} // namespace engine::video
