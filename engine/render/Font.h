#pragma once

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

// A font asset: a name and a default size. There is no glyph rasteriser here; requests to prepare characters are
// remembered so that effects that depend on them can be tested. Shared like every asset.
class Font {
public:
    struct CharacterRequest {
        std::string Characters;
        int Size = 0;
        FontStyle Style = FontStyle::Normal;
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

private:
    std::string m_Name;
    int m_FontSize = 14;
    std::vector<CharacterRequest> m_Requests;
};

} // namespace engine
