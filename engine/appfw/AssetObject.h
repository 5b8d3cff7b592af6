#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/ReferencePool.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

class ResourceComponent;

// The resource manager's pool entry for one asset name: the loaded asset, its count of uses and the names of the
// assets it depends on. Each use of an asset object holds one use of each of its dependencies.
class AssetObject {
public:
    const std::string& Name() const { return m_Name; }
    // The kind the asset was loaded as (a picture answers both Sprite and Texture).
    AssetKind Kind() const { return m_Kind; }
    // The asset: the sprite of a picture, else the one object loaded.
    const Asset& Target() const { return m_Target; }
    // The asset as the requested kind; none when it does not fit (Auto answers Target()).
    Asset Target(AssetKind kind) const;
    int SpawnCount() const { return m_SpawnCount; }
    // Direct dependencies, in the order they were found.
    const std::vector<std::string>& DependencyAssetNames() const { return m_Dependencies; }
    // False once the pool has let the asset go.
    bool IsPooled() const { return m_Pooled; }

private:
    friend class ResourceComponent;

    std::string m_Name;
    AssetKind m_Kind = AssetKind::Auto;
    Asset m_Target;
    // For a picture: the texture under the sprite.
    Asset m_Texture;
    int m_SpawnCount = 0;
    std::vector<std::string> m_Dependencies;
    // Real time at which the count last fell to 0 (or the object was made without a use).
    float m_UnusedSince = 0.0f;
    bool m_Pooled = true;
};

// A widget binding of the resource manager: the widget (by its instance id), the name of the form or entity under
// which it was first bound, and the asset object of which it holds one use. Records come from the reference pool.
class AssetObjectKey final : public IReference {
public:
    std::string FromName;
    int HashCode = 0;
    std::shared_ptr<AssetObject> Resource;

    void Clear() override {
        FromName.clear();
        HashCode = 0;
        Resource.reset();
    }
};

} // namespace engine::appfw
