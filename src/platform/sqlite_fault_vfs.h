#pragma once

namespace Engine {

/// The name of the SQLite file layer that passes every write, sync, truncation, creation and deletion
/// through `StorageFaults` before the system's own layer; registered on first use.
const char* FaultVfsName();

}  // namespace Engine
