/*
 * Checks a relative name by its text alone, without touching the disk, and joins it to a folder.
 */
#include "engine/appfw/PathInside.h"

#include <string>

namespace engine::appfw {

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative) {
    // A leading separator matters because path's operator/ drops the folder when the right side is
    // absolute.
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\' ||
        relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (relative.size() >= 2 && relative[1] == ':')
        return std::nullopt;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = relative.size();
        // Whole pieces are compared: "a/../b" is refused, "a..b" passes.
        if (relative.substr(start, end - start) == "..")
            return std::nullopt;
        start = end + 1;
    }
    std::string normal(relative);
    for (char& c : normal) {
        if (c == '\\')
            c = '/';
    }
    return folder / normal;
}

} // namespace engine::appfw
