#pragma once

#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Saves a screenshot of what the screen shows as a PNG file. A relative Path lies under the app's read-write data
// folder; a Path that would lead out of that folder is refused.
class VexaScreenShot : public engine::Behaviour {
public:
    VexaScreenShot() = default;
    VexaScreenShot(const VexaScreenShot&) = default;

    // Logs "Path IsNullOrEmpty" for an empty Path; otherwise adds ".png" when missing (Path keeps it) and writes
    // the capture, each pixel SuperSize times in both directions. False when nothing was written.
    bool Shot();

    // The file `name` inside `folder`, or nothing (logged) when the name is empty, absolute, or climbs out of the
    // folder with "..".
    static std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder,
                                                           const std::string& name);

    std::string Path;
    std::int32_t SuperSize = 1;
};
