/*
 * Opens or creates the lock file, takes an exclusive flock on it without waiting, and keeps the
 * descriptor open for as long as the object lives. On either failure m_fd stays -1 and m_error
 * holds the reason.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + "/" + FileName;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno.
        const int reason = errno;
        close(fd);
        m_heldElsewhere = reason == EWOULDBLOCK;
        m_error = m_heldElsewhere ? "another vexa-game is running on " + folder
                                  : "cannot lock " + path + ": " + std::strerror(reason);
        return;
    }
    // The holder's process id, for whoever looks at the folder; the lock itself is the flock.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Emptied only once the lock is held, so a process that loses leaves the holder's id intact.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = write(fd, pid.data(), pid.size());
    }
    m_fd = fd;
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0)
        close(m_fd);
}
