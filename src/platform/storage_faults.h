#pragma once

namespace Engine {

/// A test's way to make writes to storage fail as a full or read-only disk would. The preference store's
/// file operations and `ReplaceFile` count through it; unset, it costs one atomic read per operation.
namespace StorageFaults {

/// Fails the `n`-th write operation from now (1 is the next one) and every one after it, with the errno
/// value `errorCode`, until `Clear`.
void FailFrom(int n, int errorCode);
/// Stops failing; returns how many write operations were counted since `FailFrom`.
int Clear();
/// Counts one write operation: 0 to go ahead, else the errno value to fail with.
int Next();

}  // namespace StorageFaults
}  // namespace Engine
