#include "app/store_notice.h"

#include <utility>

#include "base/log.h"
#include "engine/application.h"
#include "engine/content/content_library.h"
#include "engine/scene/cloner.h"
#include "engine/scene/world.h"
#include "foundation/popups/popup.h"

namespace Ambergrove {

void StoreNotice::Describe(Engine::TypeBuilder<StoreNotice>& type) {
    type.Field("popup", &StoreNotice::popup).Field("title", &StoreNotice::title);
}

void StoreNotice::PlaceIfNeeded() {
    Engine::Application* app = Engine::Application::CurrentOrNull();
    if (!app) return;
    std::string message = app->TakeRecoveryNotice();
    if (message.empty()) return;
    const Engine::SceneObject* original = app->Content().Template(TemplatePath);
    if (!original) return;  // the library has said so; the store has logged the news
    Engine::World& world = app->GetWorld();
    Engine::SceneObject& placed =
        world.Adopt(Engine::Cloner::CopyTree(*original), world.KeptScene(), nullptr);
    if (auto* notice = placed.GetComponent<StoreNotice>()) notice->message_ = std::move(message);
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
        title, message_, nullptr, nullptr, [self] { Engine::Destroy(self->GetSceneObject()); }, {}, nullptr);
}

}  // namespace Ambergrove
