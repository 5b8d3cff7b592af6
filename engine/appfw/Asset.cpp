#include "engine/appfw/Asset.h"

#include "engine/appfw/AssetObject.h"
#include "engine/appfw/LoadAssetCallbacks.h"
#include "engine/base/AsciiText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine::appfw {

namespace {

constexpr std::array<std::pair<AssetKind, const char*>, 9> kKindNames{{
    {AssetKind::Auto, "Auto"},
    {AssetKind::Template, "Template"},
    {AssetKind::Sprite, "Sprite"},
    {AssetKind::SpriteAtlas, "SpriteAtlas"},
    {AssetKind::Texture, "Texture"},
    {AssetKind::Material, "Material"},
    {AssetKind::AudioClip, "AudioClip"},
    {AssetKind::Text, "Text"},
    {AssetKind::Bytes, "Bytes"},
}};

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
    for (const auto& [value, name] : kKindNames)
        if (value == kind)
            return name;
    return "Unknown";
}

bool TryParse(std::string_view text, AssetKind& kind) {
    for (const auto& [value, name] : kKindNames) {
        if (text == name) {
            kind = value;
            return true;
        }
    }
    return false;
}

AssetKind AssetKindFromName(std::string_view assetName) {
    for (const auto& [suffix, kind] : kSuffixes)
        if (EndsWithNoCase(assetName, suffix))
            return kind;
    return AssetKind::Bytes;
}

const char* ToString(LoadResourceStatus status) {
    switch (status) {
    case LoadResourceStatus::Success:
        return "Success";
    case LoadResourceStatus::NotExist:
        return "NotExist";
    case LoadResourceStatus::TypeError:
        return "TypeError";
    case LoadResourceStatus::AssetError:
        return "AssetError";
    case LoadResourceStatus::DependencyAssetError:
        return "DependencyAssetError";
    }
    return "Unknown";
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
