#include "foundation/scrolling/scroll_snap_context_selector.h"

#include "foundation/contexts/context_holder.h"
#include "foundation/scrolling/scroll_snap.h"

namespace Ostrello {
namespace {

/// The object's place among the active children of its parent; -1 when it is off or a root.
int ActiveSiblingIndex(const Engine::SceneObject& object) {
    const Engine::SceneObject* parent = object.Parent();
    if (!parent || !object.ActiveSelf()) return -1;
    int place = 0;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const Engine::SceneObject& sibling = parent->Child(i);
        if (&sibling == &object) return place;
        if (sibling.ActiveSelf()) ++place;
    }
    return -1;
}

}  // namespace

void ScrollSnapContextSelector::Describe(Engine::TypeBuilder<ScrollSnapContextSelector>& type) {
    type.Field("identifyingContextObject", &ScrollSnapContextSelector::identifyingContextObject)
        .Field("selectingContextObject", &ScrollSnapContextSelector::selectingContextObject)
        .Method("TrySelect", &ScrollSnapContextSelector::TrySelect)
        .Method("Select", &ScrollSnapContextSelector::Select);
}

void ScrollSnapContextSelector::OnCreated() {
    scrollSnap = GetSceneObject().GetComponentInParent<ScrollSnap>();
    if (scrollSnap) {
        Engine::Ref<ScrollSnapContextSelector> self = this;
        listener = scrollSnap->onIndexChanged.AddListener([self](int index) {
            if (self) self->TrySelect(index);
        });
    }
    Resolve();
}

void ScrollSnapContextSelector::OnDestroyed() {
    if (scrollSnap) scrollSnap->onIndexChanged.RemoveListener(listener);
}

void ScrollSnapContextSelector::Resolve() {
    identifyingContext.Resolve(identifyingContextObject);
    selectingContext.Resolve(selectingContextObject);
}

void ScrollSnapContextSelector::TrySelect(int index) {
    if (index == ActiveSiblingIndex(GetSceneObject())) Select();
}

void ScrollSnapContextSelector::Select() { selectingContext->Set(identifyingContext->Context()); }

}  // namespace Ostrello
