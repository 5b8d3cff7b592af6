#pragma once

// How the resource manager turns the bytes of a file into an asset. Used by ResourceComponent only.

#include "engine/appfw/Asset.h"
#include "engine/appfw/AssetObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::appfw::detail {

struct AssetDependency {
    std::string AssetName;
    AssetKind Kind = AssetKind::Auto;

    bool operator==(const AssetDependency&) const = default;
};

// An asset read from its bytes, with the assets it needs. Finish builds the asset once they are loaded: it gets
// one entry per dependency, in order, null for one that failed (only when Optional).
struct DecodedAsset {
    Asset Target;
    // For a picture: the texture under the sprite.
    Asset Texture;
    std::vector<AssetDependency> Dependencies;
    // A failed dependency is logged and the asset is built without it (templates); otherwise it fails the load.
    bool OptionalDependencies = false;
    std::function<void(DecodedAsset& self, const std::vector<std::shared_ptr<AssetObject>>& dependencies)> Finish;
};

// The kinds that one pooled object can answer together: a load of one family can be joined or served only by
// requests of the same family.
int KindFamily(AssetKind kind);

// The file name without its folders and its extension: what loaded assets are named.
std::string AssetStem(std::string_view assetName);
// A name given inside an asset: "Assets/..." as it is, anything else relative to the folder of `from`.
std::string ResolveAssetName(const std::string& from, const std::string& name);

// Throws (engine::Exception or a JSON error) when the bytes are not a valid asset of the kind.
DecodedAsset DecodeAsset(const std::string& assetName, AssetKind kind, std::string bytes);

} // namespace engine::appfw::detail
