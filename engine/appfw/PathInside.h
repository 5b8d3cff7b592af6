#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::appfw {

// `relative` placed under `folder`, for names that come from callers or servers: nothing when the name is
// empty, absolute (a leading '/' or '\', or a drive such as "C:"), holds a NUL, or has a ".." piece between
// either separator, since each of these could reach a file outside the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

} // namespace engine::appfw
