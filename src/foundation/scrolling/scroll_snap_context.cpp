#include "foundation/scrolling/scroll_snap_context.h"

#include "engine/ui/rect_transform.h"
#include "foundation/contexts/context_holder.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "foundation/scrolling/scroll_snap.h"
#include "foundation/values/boxed.h"

namespace Ostrello {

void ScrollSnapContext::Describe(Engine::TypeBuilder<ScrollSnapContext>& type) {
    type.Field("contextObject", &ScrollSnapContext::contextObject)
        .Method("UpdateContext", &ScrollSnapContext::UpdateContext);
}

void ScrollSnapContext::OnCreated() {
    scrollSnap = GetComponent<ScrollSnap>();
    Engine::Ref<ScrollSnapContext> self = this;
    listener = scrollSnap->onIndexChanged.AddListener([self](int index) {
        if (self) self->UpdateContext(index);
    });
    context.Resolve(contextObject);
    UpdateContext(0);
}

void ScrollSnapContext::OnDestroyed() {
    if (scrollSnap) scrollSnap->onIndexChanged.RemoveListener(listener);
}

void ScrollSnapContext::UpdateContext(int index) {
    if (index < 0 || !scrollSnap->content) return;
    Engine::SceneObject* element = ExtensionMethods::GetActiveChild(scrollSnap->content->GetSceneObject(),
                                                                    static_cast<std::size_t>(index));
    if (!element) return;
    auto* identification = element->GetComponent<Identification>();
    if (!identification) Engine::Detail::ThrowNullReference("Identification");
    context->Set(Boxed::Box(identification->entity.Get()));
}

}  // namespace Ostrello
