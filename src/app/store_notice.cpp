#include "app/store_notice.h"

#include "app/kept_template.h"
#include "base/log.h"
#include "engine/application.h"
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
    // The store has logged the news too, so a missing template loses nothing.
    if (!app->TakeRecoveryNotice().empty()) PlaceKeptTemplate(TemplatePath);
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
