#pragma once

#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::video {

// The renderer's copies of textures: each texture is uploaded on first use, uploaded again when its pixels change
// (Texture::version) and released once the texture is gone (the cache holds it weakly; Collect releases). A texture
// without pixels to upload is logged once by name and drawn as nothing; one larger than the renderer takes is
// scaled down to fit, with a warning.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The renderer's copy, current with the texture's pixels; null when the texture can not be drawn.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // Releases the copies of textures that no longer exist.
    void Collect();

    // The largest side the renderer takes: what it reports unless set (0 is no limit).
    int maximumSize() const { return m_MaximumSize; }
    void SetMaximumSize(int size) { m_MaximumSize = size; }

    std::size_t size() const { return m_Entries.size(); }
    // Uploads done so far, first ones and renewed ones.
    std::uint64_t uploadCount() const { return m_Uploads; }

private:
    struct Entry {
        std::weak_ptr<Texture> Owner;
        SDL_Texture* Device = nullptr;
        std::uint64_t Version = 0;
        int Width = 0;
        int Height = 0;
    };

    bool Upload(const Texture2D& texture, Entry& entry);

    SDL_Renderer* m_Renderer;
    int m_MaximumSize = 0;
    std::uint64_t m_Uploads = 0;
    std::unordered_map<const Texture*, Entry> m_Entries;
    std::unordered_set<const Texture*> m_Refused;
};

} // namespace engine::video
