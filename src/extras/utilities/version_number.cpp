/*
 * Writes the version label whenever the component is enabled, if a text is present.
 */
#include "extras/utilities/version_number.h"

#include <string>

#include "engine/application.h"
#include "engine/ui/graphics/text.h"

void VersionNumber::OnEnabled() {
    if (auto* text = GetComponent<Engine::Text>())
        text->text = "v" + std::string(Engine::Application::Version());
}
