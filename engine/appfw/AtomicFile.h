#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::appfw {

// Replaces the file's content so that, whatever happens during the call (crash, full disk, unwritable
// folder), the file afterwards holds either its old content whole or the new content whole: the bytes go to a
// sibling "<name>.tmp", which is flushed to disk and then renamed over the file. The parent folder is created
// when missing. On failure the sibling is removed, the file is untouched, false is answered and *error (when
// given) says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or false with *error.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr);

} // namespace engine::appfw
