/*
 * Turns a region of the screen or of one camera's picture into a texture, and in most cases also
 * writes it as a PNG. The public captures differ in where the picture comes from; all of them end
 * in Capture, which crops, converts and optionally saves. The coroutine form first waits for the
 * end of the frame and works out the region from a UI rectangle. A failed save is logged but does
 * not affect the texture handed back.
 */
#include "framework/ui/UIUtils.h"

#include "engine/runtime/Waits.h"
#include "engine/video/ScreenCapture.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaFileUtils.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaScreenShot.h"
#include "framework/ui/UIUtilsInternal.h"

#include <fstream>
#include <optional>

// Screen and camera captures of the picture binder.

using namespace uiutils_detail;

namespace {

constexpr const char* kCaptureFolder = "CacheImage";

// A 24-bit RGB texture of the image; texture rows run from the bottom, the image's from the top.
std::shared_ptr<engine::Texture2D> ToTexture(const engine::video::ScreenImage& image) {
    auto texture = std::make_shared<engine::Texture2D>(image.Width, image.Height, engine::TextureFormat::RGB24);
    std::vector<engine::Color32> pixels(image.Pixels.size());
    // With a height of 3, texture row 0 is filled from image row 2, row 1 from row 1 and row 2
    // from row 0.
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)] =
                image.At(x, image.Height - 1 - y);
    // An empty crop skips the pixel upload, yet the caller still gets a texture object rather than
    // null.
    if (!pixels.empty())
        texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return texture;
}

void Save(const engine::Texture2D& texture, const std::string& name) {
    const std::string path = UIUtils::CaptureFilePath(name);
    if (path.empty())
        return;
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A stream that failed to open stays failed through the write, so this one check covers both
    // cases.
    if (!file) {
        FrameworkError("The screenshot '" + path + "' can not be written.");
        return;
    }
    VexaDebug::Log("Took a screenshot of an image: " + path, VexaDebug::blackTheme, "");
}

std::shared_ptr<engine::Texture2D> Capture(const engine::video::ScreenImage& screen, const engine::Rect& rect,
                                           bool save, const std::string& name) {
    std::shared_ptr<engine::Texture2D> texture = ToTexture(engine::video::ScreenCapture::Crop(screen, rect));
    if (save)
        Save(*texture, name);
    return texture;
}

} // namespace

// The name comes without its extension: "icon" becomes "icon.png". An empty result means that
// FileInside gave no path, and Save then writes nothing and logs nothing.
std::string UIUtils::CaptureFilePath(const std::string& name) {
    const std::optional<std::filesystem::path> file =
        VexaScreenShot::FileInside(VexaFileUtils::GetReadWritePath(kCaptureFolder), name + ".png");
    return file ? file->string() : std::string();
}

std::shared_ptr<engine::Texture2D> UIUtils::CaptureVexaScreenShot(const engine::Rect& rect, const std::string& name) {
    return CaptureVexaScreenShot(rect, true, name);
}

std::shared_ptr<engine::Texture2D> UIUtils::CaptureVexaScreenShot(const engine::Rect& rect, bool save,
                                                                  const std::string& name) {
    return Capture(engine::video::ScreenCapture::Screen(), rect, save, name);
}

// The parameters are taken by value because the coroutine outlives the caller's arguments once it
// suspends.
engine::Task<void> UIUtils::CaptureVexaScreenShot(engine::Ref<engine::RectTransform> rectT, std::string name,
                                                  engine::CancellationToken token) {
    co_await engine::EndOfFrame(token);
    // The rectangle can be destroyed during the wait, so it is tested only after resuming.
    if (!rectT)
        co_return;
    const std::shared_ptr<engine::Camera>& camera = VexaGameEntryBase::UICamera();
    const engine::Rect rect = GetScreenCoordinates(rectT, camera ? engine::Ref<engine::Camera>(camera) : nullptr);
    // The returned texture is dropped here; the saved file is the only result.
    CaptureVexaScreenShot(rect, true, name);
}

std::shared_ptr<engine::Texture2D> UIUtils::CaptureCamera(const engine::Ref<engine::Camera>& camera,
                                                          const engine::Rect& rect, const std::string& name) {
    if (!camera) {
        VexaDebug::Error("CaptureCamera camera is null," + name);
        return nullptr;
    }
    return Capture(engine::video::ScreenCapture::Camera(*camera), rect, true, name);
}
