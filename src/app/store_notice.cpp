#include "app/store_notice.h"

#include "base/log.h"
#include "engine/application.h"
#include "engine/content/content_library.h"
#include "engine/scene/cloner.h"
#include "engine/scene/world.h"
#include "foundation/popups/popup.h"

namespace Ambergrove {

void StoreNotice::Describe(Engine::TypeBuilder<StoreNotice>& type) {
    type.Field("popup", &StoreNotice::popup)
        .Field("title", &StoreNotice::title)
        .Field("message", &StoreNotice::message);
}

void StoreNotice::PlaceIfNeeded() {
    Engine::Application* app = Engine::Application::CurrentOrNull();
    if (!app) return;
    if (app->TakeRecoveryNotice().empty()) return;
    const Engine::SceneObject* original = app->Content().Template(TemplatePath);
    if (!original) return;  // the library has said so; the store has logged the news
    Engine::World& world = app->GetWorld();
    world.Adopt(Engine::Cloner::CopyTree(*original), world.KeptScene(), nullptr);
}

void StoreNotice::OnStarted() {
    Component::OnStarted();
    StartRoutine(ShowWhenListening());
}

Engine::Routine StoreNotice::ShowWhenListening() {
    // The view hides itself and starts listening in its own first frame, which is this one.
    co_await Engine::NextFrame{};
    Engine::Ref<StoreNotice> self = this;
    popup->Show(
        title, message, nullptr, nullptr, [self] { Engine::Destroy(self->GetSceneObject()); }, {}, nullptr);
}

}  // namespace Ambergrove
