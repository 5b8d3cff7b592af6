#include "engine/render/Font.h"

#include "engine/base/Utf16.h"

namespace engine {

void Font::RequestCharactersInTexture(const std::string& characters, int size, FontStyle style) {
    m_Requests.push_back({characters, size > 0 ? size : m_FontSize, style});
}

bool Font::HasCharacter(char32_t character, int size, FontStyle style) const {
    for (const CharacterRequest& request : m_Requests) {
        if (request.Size != size || request.Style != style)
            continue;
        std::size_t offset = 0;
        while (offset < request.Characters.size())
            if (Utf16::DecodeCodePoint(request.Characters, offset) == character)
                return true;
    }
    return false;
}

} // namespace engine
