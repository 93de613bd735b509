#pragma once

#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/contexts/context_holder.h"
#include "foundation/contexts/context_link.h"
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
    void OnSettingsChanged() override { contextManager_.Resolve(contextManagerObject); }

private:
    ContextLink contextManager_;
    bool inContext_ = false;
};

}  // namespace Ostrello
