#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/contexts/context_link.h"

namespace Ostrello {

class ScrollSnap;

/// Puts the entity of the element a scroll snap rests on into a context: element 0's when it is
/// created, then the new element's after every index change. Every element carries an
/// `Identification`.
class ScrollSnapContext : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScrollSnapContext>& type);

    /// Sets the context to the entity of the active element at `index`; nothing when there is none.
    void UpdateContext(int index);

    /// Provides the `IContextManager`.
    Engine::Ref<Engine::Object> contextObject;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override { context.Resolve(contextObject); }
    void OnDestroyed() override;

private:
    Engine::Ref<ScrollSnap> scrollSnap;
    ContextLink context;
    int listener = 0;
};

}  // namespace Ostrello
