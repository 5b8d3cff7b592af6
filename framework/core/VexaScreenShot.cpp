/*
 * Turns the component's Path into a checked location under the persistent data folder and writes
 * the enlarged screen image there as a PNG. Shot completes the extension before FileInside judges
 * the name, so the name that is checked is the name that is written.
 */
#include "framework/core/VexaScreenShot.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/video/ScreenCapture.h"

#include <system_error>

namespace {

void Error(const std::string& text) {
    engine::Log::Write(engine::LogLevel::Error, text);
}

} // namespace

std::optional<std::filesystem::path> VexaScreenShot::FileInside(const std::filesystem::path& folder,
                                                                const std::string& name) {
    // Normalising first lets the test look at the leading component alone: "a/../b.png" becomes
    // "b.png" and passes, while "a/../../b.png" becomes "../b.png" and is refused.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    const bool climbs = !relative.empty() && *relative.begin() == "..";
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || climbs || relative == ".") {
        Error("The screenshot name '" + name + "' does not name a file inside " + folder.string() +
              "; nothing is written.");
        return std::nullopt;
    }
    return folder / relative;
}

bool VexaScreenShot::Shot() {
    if (Path.empty()) {
        Error("Path IsNullOrEmpty");
        return false;
    }
    // The match is case-sensitive, so "shot.PNG" becomes "shot.PNG.png".
    if (!Path.ends_with(".png"))
        Path = Path + ".png";
    const std::optional<std::filesystem::path> file = FileInside(engine::Application::PersistentDataPath(), Path);
    if (!file)
        return false;
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    const engine::video::ScreenImage image =
        engine::video::ScreenCapture::Enlarge(engine::video::ScreenCapture::Screen(), SuperSize);
    return image.SavePng(*file);
}
