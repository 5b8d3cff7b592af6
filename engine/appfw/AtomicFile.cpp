/*
 * Writes files by way of a flushed temporary sibling, moves unreadable files out of the way and
 * reads whole files. The write goes through POSIX calls because it needs fsync and control over
 * each step: write, flush, close, rename, then flush the folder. Each step that fails before the
 * rename takes effect removes the sibling and reports the errno of that step.
 */
#include "engine/appfw/AtomicFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine::appfw {

namespace {

// Appends the text of the current errno, so callers must restore errno first if they made other
// system calls after the failure. Returns false so that callers can return it directly.
bool Fail(std::string* error, const std::string& what) {
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::error_code ec;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);

    // Kept in the target's own folder because a rename replaces a file in one step only within one
    // file system.
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(error, "Can not create '" + temp.string() + "'");

    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // One write may take fewer bytes than asked: with 10 left and 4 written, data moves on by 4
    // and the loop runs again for 6.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // Interrupted by a signal before anything was written, so the same bytes are tried
            // again.
            if (errno == EINTR)
                continue;
            // close and unlink can change errno, so the cause of the failure is kept across them.
            const int saved = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = saved;
            return Fail(error, "Can not write '" + temp.string() + "'");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Must come before the rename; otherwise a crash could leave the final name pointing at
    // content that never reached the disk.
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "Can not flush '" + temp.string() + "'");
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "Can not close '" + temp.string() + "'");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "Can not replace '" + path.string() + "'");
    }
    // Make the rename itself durable; a failure here no longer endangers either version of the file.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool KeepUnreadableFileAside(const std::filesystem::path& path, const std::string& what) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return true;
    std::filesystem::path aside = path.string() + ".corrupt";
    // With ".corrupt" and ".corrupt1" taken, the loop stops at ".corrupt2", so earlier copies are
    // kept.
    for (int i = 1; std::filesystem::exists(aside, ec); ++i)
        aside = path.string() + ".corrupt" + std::to_string(i);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Log::Write(LogLevel::Error, what + " not saved: the unreadable file could not be moved to '" + aside.string() +
                                        "' (" + ec.message() + ").");
        return false;
    }
    Log::Write(LogLevel::Warning, what + ": the unreadable file was kept as '" + aside.string() + "'.");
    return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return Fail(error, "Can not open '" + path.string() + "'");
    std::ostringstream content;
    content << stream.rdbuf();
    // For an empty file the insertion sets the fail bit on content, not on stream, so the result
    // is success with empty bytes.
    if (stream.bad())
        return Fail(error, "Can not read '" + path.string() + "'");
    bytes = std::move(content).str();
    return true;
}

} // namespace engine::appfw
