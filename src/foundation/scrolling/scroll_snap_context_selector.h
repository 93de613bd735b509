#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/contexts/context_link.h"

namespace Ostrello {

class ScrollSnap;

/// On an element of a scroll snap (or inside one): when the view comes to rest on its object,
/// copies one context into another.
class ScrollSnapContextSelector : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScrollSnapContextSelector>& type);

    /// Selects when `index` is its object's place among its active siblings, as the view counts.
    void TrySelect(int index);
    /// The selecting context takes the identifying context's present value.
    void Select();

    Engine::Ref<Engine::Object> identifyingContextObject;
    Engine::Ref<Engine::Object> selectingContextObject;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override { Resolve(); }
    void OnDestroyed() override;

private:
    void Resolve();

    Engine::Ref<ScrollSnap> scrollSnap;
    ContextLink identifyingContext;
    ContextLink selectingContext;
    int listener = 0;
};

}  // namespace Ostrello
