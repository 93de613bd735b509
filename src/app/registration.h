#pragma once

namespace Ambergrove {

/// The one list of what the game registers: every library's described classes, in dependency order.
void RegisterEverything();

}  // namespace Ambergrove
