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

// Moves a file that could not be read to a free sibling "<name>.corrupt" (".corrupt1", ".corrupt2", ... when that
// name is taken) before a fresh one is written at its place, so that nothing the player had is written over.
// `what` names the file in the log ("Device preferences"). True when nothing is left at the path (also when
// there was no file); the move is logged as a warning. A failed move is logged at error level, leaves the file
// where it is and answers false: the caller then must not write.
bool KeepUnreadableFileAside(const std::filesystem::path& path, const std::string& what);

// The whole file, or false with *error.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr);

} // namespace engine::appfw
