#pragma once

#include <string>

// Holds the data folder for this process: a second program on the same folder would overwrite the first one's
// records when it closes. The lock is an flock(2) on a file in the folder, so the kernel drops it when the process
// ends in any way; a file left behind by a killed process is taken over.
class DataFolderLock {
public:
    // Takes the lock on `folder`; Held() answers whether it was got, Error() why not.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return m_fd >= 0; }
    // True when another process holds the folder (as against a file that could not be opened).
    bool HeldElsewhere() const { return m_heldElsewhere; }
    const std::string& Error() const { return m_error; }

    // The lock file's name inside the data folder.
    static constexpr const char* FileName = ".vexa-game.lock";

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
    std::string m_error;
};
