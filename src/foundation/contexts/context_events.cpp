/*
 * Turns a holder's change notices into a pair of events that fire on a flip of membership. The
 * start hook resolves the holder and follows it; each notice then compares the present membership
 * with the last one announced.
 */
#include "foundation/contexts/context_events.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace Ostrello {

void ContextEvents::Describe(Engine::TypeBuilder<ContextEvents>& type) {
    type.Field("contextManagerObject", &ContextEvents::contextManagerObject)
        .Field("contextObject", &ContextEvents::contextObject)
        .Field("debug", &ContextEvents::debug)
        .Field("checkOnStart", &ContextEvents::checkOnStart)
        .Field("onSelected", &ContextEvents::onSelected)
        .Field("onDeselected", &ContextEvents::onDeselected)
        .Method("CheckContext", static_cast<void (ContextEvents::*)(bool)>(&ContextEvents::CheckContext));
}

void ContextEvents::OnStarted() {
    contextManager_.Resolve(contextManagerObject);
    // Follow silently subscribes to nothing when there is no holder, so the missing one is
    // reported first.
    contextManager_.Require();
    contextManager_.Follow(*this, [this] { CheckContext(false); });
    if (checkOnStart) CheckContext(true);
}

void ContextEvents::CheckContext(bool forceCheck) {
    if (!IsActiveAndEnabled()) return;
    const bool in = contextManager_->IsInContext(contextObject.Value());
    if (in && (!inContext_ || forceCheck)) {
        // Stored before the event, so a handler that changes the selection again is compared with
        // the new state.
        inContext_ = true;
        onSelected.Invoke();
        if (debug) Engine::Log::Info("{} selected and is in context", GetSceneObject().name);
    } else if (!in && (inContext_ || forceCheck)) {
        inContext_ = false;
        onDeselected.Invoke();
    }
}

}  // namespace Ostrello
