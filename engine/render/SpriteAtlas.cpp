/*
 * Keeps sprites under their names in an insertion-ordered map and relays requests for atlases to
 * registered handlers. Lookups hand out the shared sprite itself, so an atlas and its users see
 * the same object. The manager half stores no atlases: it passes the tag and callback on to the
 * handlers.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/base/Log.h"

namespace engine {

bool SpriteAtlas::Add(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) {
        Log::Error("Atlas '" + m_Name + "' can not take a null sprite.");
        return false;
    }
    if (m_Sprites.ContainsKey(sprite->name())) {
        Log::Error("Atlas '" + m_Name + "' already holds a sprite named '" + sprite->name() + "'.");
        return false;
    }
    m_Sprites.Add(sprite->name(), sprite);
    return true;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    const std::shared_ptr<Sprite>* found = m_Sprites.Find(name);
    return found ? *found : nullptr;
}

int SpriteAtlas::GetSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const {
    sprites = m_Sprites.Values();
    return static_cast<int>(sprites.size());
}

bool SpriteAtlas::CanBindTo(const std::shared_ptr<Sprite>& sprite) const {
    if (!sprite)
        return false;
    const std::shared_ptr<Sprite>* found = m_Sprites.Find(sprite->name());
    // A sprite that merely shares its name with an entry does not count; it must be the same
    // object.
    return found && *found == sprite;
}

SpriteAtlasManager::RequestList& SpriteAtlasManager::atlasRequested() {
    // Allocated once and not deleted, so the list stays usable during static destruction.
    static RequestList* handlers = new RequestList();
    return *handlers;
}

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    RequestList& handlers = atlasRequested();
    if (handlers.IsEmpty())
        return false;
    handlers.Invoke(tag, callback);
    // True means that handlers were invoked, not that one has delivered an atlas.
    return true;
}

} // namespace engine
