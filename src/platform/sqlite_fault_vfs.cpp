/*
 * Puts a thin SQLite file layer over the system's default one, so that chosen operations can be
 * made to fail on demand. Operations that change storage ask `Fault` first and return its error
 * without touching the disk; reads, sizes, locks and shared memory are forwarded directly. `Open`
 * pairs SQLite's file object with the system's own, and the forwarding functions reach the latter
 * through `Real`. `FaultVfsName` registers the layer once, which fills the shared tables before a
 * connection can use them.
 */
#include "platform/sqlite_fault_vfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <mutex>

#include "platform/storage_faults.h"

namespace Engine {
namespace {

constexpr const char* Name = "ambergrove-faults";

// Set in `Register` before the layer becomes visible to SQLite, and only read after that.
sqlite3_vfs* system = nullptr;
sqlite3_vfs vfs{};
sqlite3_io_methods methods{};

// The system's file follows this header in the memory SQLite gives us.
struct FaultFile {
    // Must stay the first member: SQLite knows the file only as a `sqlite3_file*`, and the casts
    // to `FaultFile` rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

// Turns the next injected errno into the SQLite code a real disk would cause. ENOSPC becomes
// SQLITE_FULL whatever the operation, while EIO falls through to `otherwise`, such as
// SQLITE_IOERR_WRITE for a write. SQLITE_OK is 0, so callers can test the result directly and go
// on.
int Fault(int otherwise) {
    int code = StorageFaults::Next();
    if (code == 0) return SQLITE_OK;
    if (code == ENOSPC) return SQLITE_FULL;
    if (code == EROFS || code == EACCES || code == EPERM) return SQLITE_READONLY;
    return otherwise;
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    // A null method table means that the system's file never opened, so there is nothing to close.
    return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Asked before forwarding, so a write that is made to fail leaves the file's bytes as they
    // were.
    if (int fault = Fault(SQLITE_IOERR_WRITE)) return fault;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (int fault = Fault(SQLITE_IOERR_TRUNCATE)) return fault;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (int fault = Fault(SQLITE_IOERR_FSYNC)) return fault;
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = reinterpret_cast<FaultFile*>(file);
    // SQLite calls `xClose` even after a failed open if this pointer is set. It therefore stays
    // null until the system's open has succeeded.
    self->base.pMethods = nullptr;
    // The system's file begins right after the header. With 8-byte pointers the header takes 16
    // bytes, so `real` points 16 bytes into the block.
    self->real = reinterpret_cast<sqlite3_file*>(self + 1);
    self->real->pMethods = nullptr;
    // Counted whenever the flags allow creation, even if the file already exists; other opens pass
    // without being counted.
    if ((flags & SQLITE_OPEN_CREATE) != 0) {
        if (int fault = Fault(SQLITE_CANTOPEN)) return fault;
    }
    // The system's layer is passed its own object rather than the wrapper, because it may look up
    // its private data there.
    int result = system->xOpen(system, name, self->real, flags, outFlags);
    if (result == SQLITE_OK) self->base.pMethods = &methods;
    return result;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (int fault = Fault(SQLITE_IOERR_DELETE)) return fault;
    return system->xDelete(system, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return system->xAccess(system, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return system->xFullPathname(system, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return system->xDlOpen(system, name); }
void DlError(sqlite3_vfs*, int size, char* out) { system->xDlError(system, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))() {
    return system->xDlSym(system, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { system->xDlClose(system, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return system->xRandomness(system, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return system->xSleep(system, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return system->xCurrentTime(system, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return system->xGetLastError(system, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return system->xCurrentTimeInt64(system, out); }

void Register() {
    system = sqlite3_vfs_find(nullptr);
    // Version 3 tells SQLite that the table goes beyond the basic calls to the shared memory ones
    // and `Fetch` and `Unfetch`. The entries are positional and must keep the order of
    // `sqlite3_io_methods`.
    methods = {3,
               Close,
               Read,
               Write,
               Truncate,
               Sync,
               FileSize,
               Lock,
               Unlock,
               CheckReservedLock,
               FileControl,
               SectorSize,
               DeviceCharacteristics,
               ShmMap,
               ShmLock,
               ShmBarrier,
               ShmUnmap,
               Fetch,
               Unfetch};
    // Version 2 covers the fields up to `xCurrentTimeInt64`; the system call hooks of version 3
    // stay null and are not looked at.
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per file, so it has to hold the header and the system's
    // file together: 16 and 120 bytes would give 136. A smaller value would let the system's layer
    // write past the block.
    vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + system->szOsFile;
    vfs.mxPathname = system->mxPathname;
    vfs.zName = Name;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 keeps the system's layer as the default, so only connections that ask for this one by
    // name pass through it.
    sqlite3_vfs_register(&vfs, 0);
}

}  // namespace

const char* FaultVfsName() {
    static std::once_flag once;
    // Threads that arrive during the first call wait here, so the name is returned only once the
    // layer is registered.
    std::call_once(once, Register);
    return Name;
}

}  // namespace Engine
