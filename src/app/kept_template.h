#pragma once

#include <string_view>

namespace Ambergrove {

/// Places a copy of the template among the objects kept across scene loads, as start-up hooks do for
/// what the whole run needs. Nothing happens without an application or when the content lacks the
/// template (the library has said so when it loaded).
void PlaceKeptTemplate(std::string_view path);

/// The start-up hook that starts the backend through its template's bindings.
void PlaceBackend();

}  // namespace Ambergrove
