#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A set of sprites looked up by name, kept in the order they were added. Shared like every asset.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string name, std::string tag = "") : m_Name(std::move(name)), m_Tag(std::move(tag)) {}

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The name by which late-bound requests ask for this atlas; the name itself when not set.
    const std::string& tag() const { return m_Tag.empty() ? m_Name : m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    // Adds a sprite under its own name. A null sprite or a name already present is logged and refused.
    bool Add(const std::shared_ptr<Sprite>& sprite);

    int spriteCount() const { return static_cast<int>(m_Sprites.Count()); }
    // The atlas's sprite of that name (shared, not a copy), or null.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    // Fills `sprites` with every sprite in order and answers their count.
    int GetSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const;
    bool CanBindTo(const std::shared_ptr<Sprite>& sprite) const;

private:
    std::string m_Name;
    std::string m_Tag;
    OrderedMap<std::string, std::shared_ptr<Sprite>> m_Sprites;
};

// Late binding of atlases: a sprite that names an atlas not yet loaded asks the handlers for it by tag, and a
// handler loads it and hands it to the callback.
class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using RequestList = DelegateList<void(const std::string& tag, const AtlasCallback& callback)>;

    static RequestList& atlasRequested();
    // Asks every handler for the atlas of `tag`; false when there is no handler.
    static bool RequestAtlas(const std::string& tag, const AtlasCallback& callback);
};

} // namespace engine
