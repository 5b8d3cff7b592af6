/*
 * Asks fontconfig which faces to try and keeps the answers. All queries run against the one
 * configuration loaded by the constructor; each match goes through Impl::Add, which turns it into
 * a FontSource and notes its character set on the way. Covers therefore knows only faces that an
 * earlier Chain or ColourEmoji call has met. Empty answers are cached like the others, so a query
 * that found nothing is not repeated.
 */
#include "engine/video/FontCatalog.h"

#include "engine/base/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine::video {

const std::vector<std::string>& GameLanguages() {
    static const std::vector<std::string> languages = {"en",    "pt-br", "it", "es", "de", "fr",
                                                       "zh-tw", "ja",    "ko", "ms", "id", "th"};
    return languages;
}

namespace {

// The path alone would mix up the faces of a collection, so the index is part of the key, as in
// "fonts.ttc#2".
std::string FaceKey(const std::string& path, int index) {
    return path + "#" + std::to_string(index);
}

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr)
        return {};
    // The string belongs to the pattern, so it is copied before the caller destroys that pattern.
    return reinterpret_cast<const char*>(value);
}

} // namespace

struct FontCatalog::Impl {
    FcConfig* config = nullptr;
    std::map<std::tuple<std::string, int, std::string>, std::vector<FontSource>> chains;
    std::map<std::string, FcCharSet*> coverage;
    // The outer optional is empty until the face is first asked for; an empty inner one means the
    // search ran and found none.
    std::optional<std::optional<FontSource>> emoji;

    ~Impl() {
        // Each set here holds a reference taken by FcCharSetCopy in Add.
        for (auto& [key, charset] : coverage)
            FcCharSetDestroy(charset);
        if (config != nullptr)
            FcConfigDestroy(config);
    }

    // Builds a query ready for matching; the caller owns the pattern and must destroy it.
    FcPattern* Request(const std::string& family, FontStyle style, const std::string& language) const {
        FcPattern* pattern = FcPatternCreate();
        const std::string name = family.empty() ? "sans-serif" : family;
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
        const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        if (!language.empty())
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
        // Fontconfig expects both steps before a match: the configured rules edit the request
        // first, then the defaults fill what is still open.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        return pattern;
    }

    // Adds a prepared match to the chain unless its face is there already or it is no file.
    void Add(std::vector<FontSource>& chain, FcPattern* font) {
        FontSource source;
        source.Path = StringOf(font, FC_FILE);
        if (source.Path.empty())
            return;
        // A pattern without an index leaves the field at 0, the face of a single-face file.
        FcPatternGetInteger(font, FC_INDEX, 0, &source.Index);
        const auto same = [&](const FontSource& other) {
            return other.Path == source.Path && other.Index == source.Index;
        };
        if (std::any_of(chain.begin(), chain.end(), same))
            return;
        source.Family = StringOf(font, FC_FAMILY);
        source.StyleName = StringOf(font, FC_STYLE);
        FcBool embolden = FcFalse;
        if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
            source.Embolden = embolden == FcTrue;
        FcCharSet* charset = nullptr;
        const std::string key = FaceKey(source.Path, source.Index);
        // A face may turn up in several chains, but its set is stored once; copying again over the
        // old pointer would lose a reference. The copy is needed because the set read from the
        // pattern goes away with it.
        if (!coverage.contains(key) && FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch)
            coverage[key] = FcCharSetCopy(charset);
        chain.push_back(std::move(source));
    }

    std::optional<FontSource> FindColourEmoji() {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("emoji"));
        FcPatternAddBool(pattern, FC_COLOR, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Fontconfig answers with the nearest face it has, which need not be in colour, so the
        // result's own colour flag is tested below.
        FcPattern* font = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        if (font == nullptr)
            return std::nullopt;
        FcBool colour = FcFalse;
        // A throwaway chain lets Add do the conversion, which also records the coverage so that
        // Covers can answer for the emoji face.
        std::vector<FontSource> found;
        if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour == FcTrue)
            Add(found, font);
        FcPatternDestroy(font);
        if (found.empty())
            return std::nullopt;
        return found.front();
    }

    // The best face for the request, or null.
    FcPattern* Match(const std::string& family, FontStyle style, const std::string& language) const {
        // The match is a pattern of its own, so the request can go at once; the caller destroys
        // the result.
        FcPattern* pattern = Request(family, style, language);
        FcResult result = FcResultNoMatch;
        FcPattern* font = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        return font;
    }

    static bool SupportsLanguage(FcPattern* font, const std::string& language) {
        FcLangSet* languages = nullptr;
        if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch)
            return false;
        // A face for the same language in another territory also passes; only a different language
        // is refused.
        return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str())) != FcLangDifferentLang;
    }

    // Builds the chain in three passes: the plain request, one match per language, then the sorted
    // rest. Add drops repeats, so a face keeps the earliest place it earned.
    std::vector<FontSource> Build(const std::string& family, FontStyle style, const std::string& preferred) {
        std::vector<FontSource> chain;
        if (FcPattern* font = Match(family, style, "")) {
            Add(chain, font);
            FcPatternDestroy(font);
        }
        std::vector<std::string> languages = GameLanguages();
        if (!preferred.empty()) {
            // Erasing first keeps the preferred language from being asked twice: "ja" gives ja,
            // en, pt-br and so on. One that is not in the list is simply put in front.
            std::erase(languages, preferred);
            languages.insert(languages.begin(), preferred);
        }
        for (const std::string& language : languages) {
            FcPattern* font = Match(family, style, language);
            // A named family wins over the language in fontconfig's ranking; ask the default face for it then.
            if (font != nullptr && !family.empty() && !SupportsLanguage(font, language)) {
                FcPatternDestroy(font);
                font = Match("", style, language);
            }
            if (font != nullptr) {
                // The second match may miss the language as well. Such a face is left out here,
                // though the sorted pass below can still bring it in.
                if (SupportsLanguage(font, language))
                    Add(chain, font);
                FcPatternDestroy(font);
            }
        }
        FcPattern* pattern = Request(family, style, "");
        FcResult result = FcResultNoMatch;
        // FcTrue trims faces that add no characters beyond those sorted before them, which keeps
        // the tail of the chain short.
        if (FcFontSet* sorted = FcFontSort(config, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < sorted->nfont; ++i) {
                // The sorted patterns belong to the set; preparing one merges the request into it
                // and yields a new pattern, which is destroyed here. The request must therefore
                // outlive the loop.
                FcPattern* font = FcFontRenderPrepare(config, pattern, sorted->fonts[i]);
                if (font != nullptr) {
                    Add(chain, font);
                    FcPatternDestroy(font);
                }
            }
            FcFontSetDestroy(sorted);
        }
        FcPatternDestroy(pattern);
        return chain;
    }
};

FontCatalog::FontCatalog(const Options& options) : m_Impl(std::make_unique<Impl>()) {
    // Both calls read the configuration, but only the first also loads the fonts it lists. When
    // the result is null, Chain and ColourEmoji skip fontconfig and answer empty.
    m_Impl->config = options.SystemFonts ? FcInitLoadConfigAndFonts() : FcInitLoadConfig();
    if (m_Impl->config == nullptr) {
        Log::Error("Fonts: fontconfig could not be initialised; no font is known");
        return;
    }
    for (const std::filesystem::path& file : options.FontFiles)
        if (!FcConfigAppFontAddFile(m_Impl->config, reinterpret_cast<const FcChar8*>(file.c_str())))
            Log::Error("Fonts: fontconfig did not take the font file " + file.string());
}

FontCatalog::~FontCatalog() = default;

const std::vector<FontSource>& FontCatalog::Chain(const std::string& family, FontStyle style,
                                                  const std::string& language) {
    // The preferred language changes the order of the chain, so it belongs to the key.
    const auto key = std::make_tuple(family, static_cast<int>(style), language);
    auto found = m_Impl->chains.find(key);
    if (found == m_Impl->chains.end()) {
        std::vector<FontSource> chain;
        if (m_Impl->config != nullptr)
            chain = m_Impl->Build(family, style, language);
        if (chain.empty())
            Log::Error("Fonts: fontconfig found no font for \"" + (family.empty() ? "sans-serif" : family) + "\"");
        // An empty chain is stored too, so its error is logged once per key. Map elements do not
        // move, so references returned earlier stay valid as chains are added.
        found = m_Impl->chains.emplace(key, std::move(chain)).first;
    }
    return found->second;
}

const std::optional<FontSource>& FontCatalog::ColourEmoji() {
    // Assigning an inner optional without a value still fills the outer one, so the search runs
    // once even when it finds nothing.
    if (!m_Impl->emoji)
        m_Impl->emoji = m_Impl->config != nullptr ? m_Impl->FindColourEmoji() : std::nullopt;
    return *m_Impl->emoji;
}

bool FontCatalog::Covers(const FontSource& source, char32_t character) const {
    const auto found = m_Impl->coverage.find(FaceKey(source.Path, source.Index));
    // A face no query has met, or one that came without a character set, reads as covering
    // nothing.
    return found != m_Impl->coverage.end() && FcCharSetHasChar(found->second, character);
}

} // namespace engine::video
