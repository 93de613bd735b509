/*
 * Copies a content template into the world's kept scene, giving up quietly when there is no
 * application or template.
 */
#include "app/kept_template.h"

#include "engine/application.h"
#include "engine/content/content_library.h"
#include "engine/scene/cloner.h"
#include "engine/scene/world.h"

namespace Ambergrove {

void PlaceKeptTemplate(std::string_view path) {
    Engine::Application* app = Engine::Application::CurrentOrNull();
    if (!app) return;
    const Engine::SceneObject* original = app->Content().Template(path);
    if (!original) return;
    Engine::World& world = app->GetWorld();
    // The copy is adopted, not the original, so the library's template can be placed again.
    world.Adopt(Engine::Cloner::CopyTree(*original), world.KeptScene(), nullptr);
}

void PlaceBackend() { PlaceKeptTemplate("templates/app/backend"); }

}  // namespace Ambergrove
