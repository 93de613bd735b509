/*
 * Ties two lists of event handlers to one panel, so that raised events show or hide it. Creation
 * gives each handler a callback, the callback passes the event's value to SetActive or
 * SetInActive, and both reduce it to the bool that Set acts on. Destruction takes the same
 * handlers back.
 */
#include "services/events/activator.h"

#include "base/log.h"
#include "foundation/values/boxed.h"

namespace Ostrello {
namespace {
// Holds for a bool false alone: an empty optional never equals a filled one, so a raise without a
// bool counts as not false, which makes SetActive show and SetInActive hide.
bool IsFalse(const std::any& value) { return Boxed::TryGet<bool>(value) == std::optional<bool>(false); }
}  // namespace

void Activator::Describe(Engine::TypeBuilder<Activator>& type) {
    type.Field("showHandlers", &Activator::showHandlers).Field("hideHandlers", &Activator::hideHandlers);
}

void Activator::OnCreated() {
    DisplayBehaviour::OnCreated();
    Engine::Ref<Activator> self = this;
    const std::vector<EventHandlerBasic::Callback> show{[self](const std::any& value) {
        if (Activator* panel = self.Get()) panel->SetActive(value);
    }};
    const std::vector<EventHandlerBasic::Callback> hide{[self](const std::any& value) {
        if (Activator* panel = self.Get()) panel->SetInActive(value);
    }};
    for (EventHandlerBasic& handler : showHandlers) handler.Initialize(*this, show);
    for (EventHandlerBasic& handler : hideHandlers) handler.Initialize(*this, hide);
}

void Activator::OnDestroyed() {
    DisplayBehaviour::OnDestroyed();
    for (EventHandlerBasic& handler : showHandlers) handler.Destroy();
    for (EventHandlerBasic& handler : hideHandlers) handler.Destroy();
}

void Activator::SetActive(const std::any& value) { Set(!IsFalse(value)); }

void Activator::SetInActive(const std::any& value) { Set(IsFalse(value)); }

void Activator::Set(bool show) {
    if (debug) Engine::Log::Info("Setting {} active = {}", GetSceneObject().name, show ? "True" : "False");
    if (show)
        Show();
    else
        HideIfActive();
}

}  // namespace Ostrello
