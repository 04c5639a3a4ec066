// An SQLite file system over the real one that can behave as a full disk, a read-only file or a disk whose
// first opens fail; it is SQLite's default while it lives, so every store opened meanwhile goes through it.
#pragma once
#include <sqlite3.h>

// Each open file is a thin shim in front of the real one, and calls are passed on unless a fault
// applies. The fault state is static and shared, so only one instance may live at a time, and
// stores opened through it must be closed before it is destroyed.
class FaultyDisk {
public:
    enum class Fault {
        None,
        // Writes that would grow a file fail with SQLITE_FULL; overwriting what is there still works.
        Full,
        // Database files open read-only, as a file without write permission does.
        ReadOnly,
    };

    FaultyDisk() {
        sInner = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the real file system's limits and the entries not replaced
        // below. The replaced ones hand on sInner, so the real functions get their own object and
        // not this copy.
        mVfs = *sInner;
        mVfs.pNext = nullptr;
        mVfs.zName = "faulty-disk";
        // SQLite allocates this many bytes per open file: the shim first, then room for the real
        // file's own data, where Open places it.
        mVfs.szOsFile = static_cast<int>(sizeof(File)) + sInner->szOsFile;
        mVfs.xOpen = Open;
        mVfs.xDelete = [](sqlite3_vfs*, const char* name, int sync) { return sInner->xDelete(sInner, name, sync); };
        mVfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return sInner->xAccess(sInner, name, flags, out);
        };
        mVfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return sInner->xFullPathname(sInner, name, size, out);
        };
        sqlite3_vfs_register(&mVfs, 1);
    }
    // The real file system becomes the default again, and the faults are reset because the static
    // state would otherwise reach the next instance.
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&mVfs);
        sqlite3_vfs_register(sInner, 1);
        sFault = Fault::None;
        sFailingOpens = 0;
    }
    // SQLite keeps the address of mVfs while it is registered, so the object must stay where it
    // is.
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Full takes effect at the next write, even on files already open; ReadOnly is looked at only
    // when a database file is opened.
    void Set(Fault fault) { sFault = fault; }
    // The next `count` opens of a database file fail, as on a disk that is still waking up.
    void FailOpens(int count) { sFailingOpens = count; }

private:
    // base must stay the first member, because SQLite passes a sqlite3_file pointer that is cast
    // back to File.
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
    };
    static sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* shim = reinterpret_cast<File*>(file);
        shim->inner = reinterpret_cast<sqlite3_file*>(shim + 1);
        // SQLite calls xClose after a failed open if the methods are set, so they stay null until
        // the real open has succeeded.
        shim->base.pMethods = nullptr;
        // Journals and other side files are not counted. After FailOpens(2) two database opens
        // fail and the third goes through.
        if ((flags & SQLITE_OPEN_MAIN_DB) && sFailingOpens > 0) {
            --sFailingOpens;
            return SQLITE_CANTOPEN;
        }
        // The create flag goes together with read-write, since SQLite allows it only in that
        // combination.
        if (sFault == Fault::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int rc = sInner->xOpen(sInner, name, shim->inner, flags, outFlags);
        if (rc == SQLITE_OK) shim->base.pMethods = &kMethods;
        return rc;
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (sFault == Fault::Full) {
            sqlite3_int64 size = 0;
            Inner(file)->pMethods->xFileSize(Inner(file), &size);
            // With a file of 8192 bytes, writing 4096 at offset 4096 ends exactly at 8192 and
            // works, while the same write at 8192 would grow the file and fails. Journals are held
            // to this too.
            if (offset + amount > size) return SQLITE_FULL;
        }
        return Inner(file)->pMethods->xWrite(Inner(file), data, amount, offset);
    }

    static int Close(sqlite3_file* file) { return Inner(file)->pMethods->xClose(Inner(file)); }

    // The entries follow the field order of sqlite3_io_methods. Version 3 promises the shared
    // memory and fetch calls, so the real file's methods must have them as well.
    static constexpr sqlite3_io_methods kMethods = {
        3,
        Close,
        [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Inner(f)->pMethods->xRead(Inner(f), data, amount, offset);
        },
        Write,
        [](sqlite3_file* f, sqlite3_int64 size) { return Inner(f)->pMethods->xTruncate(Inner(f), size); },
        [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); },
        [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xLock(Inner(f), lock); },
        [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xUnlock(Inner(f), lock); },
        [](sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return Inner(f)->pMethods->xFileControl(Inner(f), op, arg); },
        [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); },
        [](sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) { return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags); },
        [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); },
        [](sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) { return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page); },
    };

    // Static because SQLite calls plain function pointers, which carry no reference to the
    // FaultyDisk object.
    static inline sqlite3_vfs* sInner = nullptr;
    static inline Fault sFault = Fault::None;
    static inline int sFailingOpens = 0;
    sqlite3_vfs mVfs{};
};
