/*
 * Keeps the lock on an open descriptor of the folder through a non-blocking exclusive flock;
 * closing the descriptor on release, move-assignment or destruction gives the lock up.
 */
#include "core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // The folder itself carries the lock: nothing is written, so a read-only folder can be locked too.
    mFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mFd < 0) return;
    if (::flock(mFd, LOCK_EX | LOCK_NB) == 0) return;
    // Errno is read before Release, whose close could overwrite it. Other failures leave the flag
    // false even though no lock is held.
    mHeldElsewhere = errno == EWOULDBLOCK;
    Release();
}

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)), mHeldElsewhere(other.mHeldElsewhere) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        mFd = std::exchange(other.mFd, -1);
        mHeldElsewhere = other.mHeldElsewhere;
    }
    return *this;
}

void DataFolderLock::Release() {
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
}
