#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FontStyle : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

// Where a glyph prepared in a font's texture lies, and how far it advances the cursor.
struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    float advance = 0.0f;
    Vector2 uvBottomLeft;
    Vector2 uvBottomRight;
    Vector2 uvTopLeft;
    Vector2 uvTopRight;
};

// A font asset: a name, a default size and the glyphs prepared in its texture. Glyphs are prepared by
// RequestCharactersInTexture and placed by the glyph-metrics provider (FontMetrics.h); when preparing new glyphs moves
// glyphs already placed, the texture counts as rebuilt and the rebuilt callbacks run. Shared like every asset.
class Font {
public:
    struct CharacterRequest {
        std::string Characters;
        int Size = 0;
        FontStyle Style = FontStyle::Normal;
    };
    // A glyph of the texture: a character at a size and style.
    struct Glyph {
        char32_t Character = 0;
        int Size = 0;
        FontStyle Style = FontStyle::Normal;
        friend bool operator==(const Glyph&, const Glyph&) = default;
    };

    explicit Font(std::string name = "Font", int fontSize = 14) : m_Name(std::move(name)), m_FontSize(fontSize) {}

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    bool dynamic() const { return true; }

    // Prepares the characters (UTF-8) at a size and style; a size of 0 takes the font's own.
    void RequestCharactersInTexture(const std::string& characters, int size = 0, FontStyle style = FontStyle::Normal);
    const std::vector<CharacterRequest>& characterRequests() const { return m_Requests; }
    // True once the character was requested at that size and style.
    bool HasCharacter(char32_t character, int size, FontStyle style = FontStyle::Normal) const;
    // Fills info for a glyph already prepared; false (info untouched) for one that is not. A size of 0 takes the
    // font's own.
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;
    const std::vector<Glyph>& glyphs() const { return m_Glyphs; }
    // Counts the rebuilds of the texture.
    int textureVersion() const { return m_TextureVersion; }

    // Callbacks run after the texture was rebuilt.
    void RegisterTextureRebuiltCallback(Delegate<void()> callback) { m_OnTextureRebuilt.Add(std::move(callback)); }
    void UnregisterTextureRebuiltCallback(const Delegate<void()>& callback) { m_OnTextureRebuilt.Remove(callback); }

private:
    int IndexOf(const Glyph& glyph) const;

    std::string m_Name;
    int m_FontSize = 14;
    std::vector<CharacterRequest> m_Requests;
    std::vector<Glyph> m_Glyphs;
    std::vector<Rect> m_Places;
    int m_TextureVersion = 0;
    DelegateList<void()> m_OnTextureRebuilt;
};

} // namespace engine
