#pragma once

#include "engine/render/Font.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine::video {

// One face of a font file as fontconfig describes it.
struct FontSource {
    std::string Path;
    int Index = 0;      // face index inside a collection (.ttc); 0 for a single-face file
    std::string Family; // the first family name fontconfig reports
    std::string StyleName;
    bool Embolden = false; // fontconfig asks for a synthetic bold (a bold request matched a regular face)
};

// The languages the game ships, in its own order, as fontconfig language tags.
const std::vector<std::string>& GameLanguages();

// Font discovery through fontconfig. A chain is the ordered list of faces to try for a family and style: the
// face that matches the request best, then the best face for each of the game's languages (the preferred
// language first), then whatever else fontconfig sorts in to cover more characters. Chains are cached.
class FontCatalog {
public:
    struct Options {
        // Know the system's fonts; off, only FontFiles are known. The system's matching rules apply either way.
        bool SystemFonts = true;
        // Extra font files made known to this catalog only.
        std::vector<std::filesystem::path> FontFiles;
    };

    FontCatalog() : FontCatalog(Options{}) {}
    explicit FontCatalog(const Options& options);
    ~FontCatalog();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    // An empty family asks for the default sans-serif face. An empty language keeps the game's order. The
    // answer is empty when fontconfig knows no font at all.
    const std::vector<FontSource>& Chain(const std::string& family, FontStyle style, const std::string& language = "");
    // The colour emoji face fontconfig names for "emoji", or none when that face has no colour glyphs (a
    // monochrome emoji font is left to the chains' order).
    const std::optional<FontSource>& ColourEmoji();
    // Whether fontconfig lists the character in the face's character set (no file is opened).
    bool Covers(const FontSource& source, char32_t character) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace engine::video
