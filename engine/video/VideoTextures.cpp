/*
 * Keeps an SDL texture for each engine texture that is drawn and uploads the pixels again when the
 * texture's version changes. Get looks an entry up by the texture's address and calls Upload when
 * it is new or out of date; Upload scales down what exceeds the renderer's limit. Entries hold
 * their owner weakly, so the cache does not keep engine textures alive, and Collect frees what
 * dead ones leave behind.
 */
#include "engine/video/VideoTextures.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine::video {

namespace {

// Nearest-pixel copy of `pixels` (width x height) at a size that fits `limit` on both sides, keeping the shape.
std::vector<Color32> ScaledDown(const std::vector<Color32>& pixels, int width, int height, int limit, int& outWidth,
                                int& outHeight) {
    // The smaller ratio makes both sides fit: 4096 x 1024 at a limit of 2048 gives 0.5 and so 2048
    // x 512. Width and height must be at least 1, which Get checks before it uploads.
    const double scale = std::min(static_cast<double>(limit) / width, static_cast<double>(limit) / height);
    outWidth = std::max(1, static_cast<int>(width * scale));
    // A very thin picture would round down to nothing: height 1 at 0.5 gives 0, which is raised to
    // 1.
    outHeight = std::max(1, static_cast<int>(height * scale));
    std::vector<Color32> scaled(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight));
    for (int y = 0; y < outHeight; ++y) {
        // Samples at the middle of the target pixel: from 4 rows to 2, rows 0 and 1 read source
        // rows 1 and 3. The minimum keeps rounding from leaving the picture.
        const int sourceY = std::min(height - 1, static_cast<int>((y + 0.5) * height / outHeight));
        for (int x = 0; x < outWidth; ++x) {
            const int sourceX = std::min(width - 1, static_cast<int>((x + 0.5) * width / outWidth));
            scaled[static_cast<std::size_t>(y) * static_cast<std::size_t>(outWidth) + static_cast<std::size_t>(x)] =
                pixels[static_cast<std::size_t>(sourceY) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(sourceX)];
        }
    }
    return scaled;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info{};
    // The smaller of the two limits serves for both sides. A renderer that reports 0 sets no
    // limit, as Upload scales only when the limit is above 0.
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        m_MaximumSize = std::min(info.max_texture_width, info.max_texture_height);
}

TextureCache::~TextureCache() {
    // The cache has to go before its renderer: SDL_DestroyRenderer frees the renderer's textures
    // itself, which would leave these pointers dangling.
    for (auto& [key, entry] : m_Entries)
        if (entry.Device)
            SDL_DestroyTexture(entry.Device);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return nullptr;
    const Texture* key = texture.get();
    auto found = m_Entries.find(key);
    // A dead texture's address may come back for a new one: its entry is stale.
    if (found != m_Entries.end() && found->second.Owner.expired()) {
        if (found->second.Device)
            SDL_DestroyTexture(found->second.Device);
        m_Entries.erase(found);
        found = m_Entries.end();
    }
    if (found != m_Entries.end() && found->second.Version == texture->version())
        return found->second.Device;

    const auto* pixels = dynamic_cast<const Texture2D*>(key);
    if (!pixels || pixels->width() < 1 || pixels->height() < 1) {
        // insert reports true only for an address not yet in the set, so a texture asked for every
        // frame is logged once.
        if (m_Refused.insert(key).second)
            Log::Error("Texture '" + texture->name() + "' has no pixels to draw; it is drawn as nothing.");
        return nullptr;
    }
    // An outdated entry is used again, so that Upload can refill its SDL texture instead of
    // creating one.
    Entry& entry = found != m_Entries.end() ? found->second : m_Entries[key];
    entry.Owner = texture;
    if (!Upload(*pixels, entry)) {
        if (m_Refused.insert(key).second)
            Log::Error("Texture '" + texture->name() + "' could not be uploaded (" + SDL_GetError() +
                       "); it is drawn as nothing.");
        return nullptr;
    }
    // Noted only after a successful upload; when an update fails, the old number stays and the
    // next Get tries again.
    entry.Version = texture->version();
    return entry.Device;
}

bool TextureCache::Upload(const Texture2D& texture, Entry& entry) {
    int width = texture.width();
    int height = texture.height();
    const std::vector<Color32>* source = &texture.GetPixels32();
    std::vector<Color32> scaled;
    if (m_MaximumSize > 0 && (width > m_MaximumSize || height > m_MaximumSize)) {
        // The same variables serve as input and output: the source size is passed by value, so
        // writing the new size does not disturb the scaling.
        scaled = ScaledDown(*source, width, height, m_MaximumSize, width, height);
        source = &scaled;
        // Warned about only while there is no SDL texture yet, not at each new version of the
        // pixels.
        if (!entry.Device)
            Log::Warning("Texture '" + texture.name() + "' (" + std::to_string(texture.width()) + " x " +
                         std::to_string(texture.height()) + ") is larger than the renderer takes (" +
                         std::to_string(m_MaximumSize) + "); it is drawn scaled down to " + std::to_string(width) +
                         " x " + std::to_string(height) + ".");
    }
    // SDL can not resize a texture, so a changed size needs a new one; with the same size the
    // pixels are replaced in place.
    if (entry.Device && (entry.Width != width || entry.Height != height)) {
        SDL_DestroyTexture(entry.Device);
        entry.Device = nullptr;
    }
    if (!entry.Device) {
        // Rows go up as they are kept (bottom row first), so texture row 0 is the model's v = 0.
        entry.Device = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!entry.Device)
            return false;
        SDL_SetTextureBlendMode(entry.Device, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.Device, SDL_ScaleModeLinear);
        entry.Width = width;
        entry.Height = height;
    }
    ++m_Uploads;
    // The pitch is in bytes and uses the size after scaling, as the rows of source are packed
    // without gaps.
    return SDL_UpdateTexture(entry.Device, nullptr, source->data(), width * 4) == 0;
}

void TextureCache::Collect() {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.Owner.expired()) {
            if (it->second.Device)
                SDL_DestroyTexture(it->second.Device);
            // Forgets the address as well, so that a new texture that gets it can be logged in its
            // turn.
            m_Refused.erase(it->first);
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::video
