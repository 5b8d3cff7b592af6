#include "engine/appfw/Asset.h"

#include "engine/appfw/AssetObject.h"
#include "engine/appfw/LoadAssetCallbacks.h"
#include "engine/base/AsciiText.h"
#include "engine/base/EnumNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine::appfw {

namespace {

constexpr auto kKindNames = engine::MakeEnumNames<AssetKind>({
    {AssetKind::Auto, "Auto"},
    {AssetKind::Template, "Template"},
    {AssetKind::Sprite, "Sprite"},
    {AssetKind::SpriteAtlas, "SpriteAtlas"},
    {AssetKind::Texture, "Texture"},
    {AssetKind::Material, "Material"},
    {AssetKind::AudioClip, "AudioClip"},
    {AssetKind::Text, "Text"},
    {AssetKind::Bytes, "Bytes"},
});

constexpr std::array<std::pair<const char*, AssetKind>, 11> kSuffixes{{
    {".template", AssetKind::Template},
    {".png", AssetKind::Sprite},
    {".spriteatlas", AssetKind::SpriteAtlas},
    {".mat", AssetKind::Material},
    {".wav", AssetKind::AudioClip},
    {".mp3", AssetKind::AudioClip},
    {".ogg", AssetKind::AudioClip},
    {".txt", AssetKind::Text},
    {".json", AssetKind::Text},
    {".xml", AssetKind::Text},
    {".csv", AssetKind::Text},
}};

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && EqualsIgnoreCaseAscii(text.substr(text.size() - suffix.size()), suffix);
}

} // namespace

const char* ToString(AssetKind kind) {
    return kKindNames.NameOr(kind, "Unknown").data();
}

bool TryParse(std::string_view text, AssetKind& kind) {
    return kKindNames.TryParse(text, kind);
}

AssetKind AssetKindFromName(std::string_view assetName) {
    for (const auto& [suffix, kind] : kSuffixes)
        if (EndsWithNoCase(assetName, suffix))
            return kind;
    return AssetKind::Bytes;
}

namespace {

constexpr auto kStatusNames = engine::MakeEnumNames<LoadResourceStatus>({
    {LoadResourceStatus::Success, "Success"},
    {LoadResourceStatus::NotExist, "NotExist"},
    {LoadResourceStatus::TypeError, "TypeError"},
    {LoadResourceStatus::AssetError, "AssetError"},
    {LoadResourceStatus::DependencyAssetError, "DependencyAssetError"},
});

} // namespace

const char* ToString(LoadResourceStatus status) {
    return kStatusNames.NameOr(status, "Unknown").data();
}

Asset AssetObject::Target(AssetKind kind) const {
    if (kind == AssetKind::Auto || kind == m_Target.Kind())
        return m_Target;
    if (kind == AssetKind::Texture && m_Texture)
        return m_Texture;
    // Text and bytes are one content.
    if ((kind == AssetKind::Text || kind == AssetKind::Bytes) &&
        (m_Target.Kind() == AssetKind::Text || m_Target.Kind() == AssetKind::Bytes))
        return Asset(m_Target.As<TextAsset>(), kind);
    return {};
}

} // namespace engine::appfw
