#pragma once

namespace Testing {

/// Keeps every library loaded now in memory until the process ends. The GL driver is loaded by the
/// window library and unloaded when the device closes; kept resident, its own leaks carry its name,
/// which the sanitizer build's suppressions file then names precisely.
void KeepLoadedLibrariesResident();

}  // namespace Testing
