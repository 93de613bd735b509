#pragma once

#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/application/callback_list.h"
#include "foundation/contexts/context_holder.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

/// Raises bound events when the object it watches for enters or leaves a context.
class ContextEvents : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ContextEvents>& type);

    /// Announces a change of whether the watched object is in the context; a forced check
    /// announces the present state whatever was announced before. Nothing while disabled.
    void CheckContext(bool forceCheck);
    void CheckContext() { CheckContext(false); }
    bool InContext() const { return inContext_; }
    void SetInContext(bool value) { inContext_ = value; }

    Engine::Ref<Engine::Object> contextManagerObject;
    DynamicValue contextObject;
    bool debug = false;
    bool checkOnStart = false;
    Engine::Event<> onSelected;
    Engine::Event<> onDeselected;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    void OnSettingsChanged() override { Resolve(); }

private:
    void Resolve();

    Engine::Ref<IContextManager> contextManager_;
    CallbackList::Id subscription_ = 0;
    bool inContext_ = false;
};

}  // namespace Ostrello
