#pragma once

namespace Engine {
class CloudClient;
}

namespace Ostrello {

/// The run's backend client, made by the application when first asked for; null without an
/// application or when it cannot be made.
Engine::CloudClient* BackendClient();

}  // namespace Ostrello
