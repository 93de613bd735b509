/*
 * Asks the running application for its cloud client on every call, caching nothing here.
 */
#include "backend/backend_client.h"

#include "engine/application.h"

namespace Ostrello {

Engine::CloudClient* BackendClient() {
    Engine::Application* application = Engine::Application::CurrentOrNull();
    return application ? application->Cloud() : nullptr;
}

}  // namespace Ostrello
