#pragma once
#include <filesystem>

// Keeps a second running copy of the game off a data folder: while a lock lives, no other lock can be
// taken on the same folder, in this process or another. The system drops it when the process ends,
// however it ends.
class DataFolderLock {
public:
    // Takes the folder's lock, unless another holder has it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True when another holder (another copy of the game) has the folder.
    bool heldElsewhere() const { return mHeldElsewhere; }

private:
    void Release();

    int mFd = -1;
    bool mHeldElsewhere = false;
};
