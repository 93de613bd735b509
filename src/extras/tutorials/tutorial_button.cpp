/*
 * Moves the element of the shown key into the tutorial overlay and returns it when a different key
 * is shown. A matching key starts a two-frame wait, after which `Highlight` records the element's
 * place and hands it to the manager; enough presses then ask the manager for the next key, and
 * that announcement makes the element restore itself. `originalParent` doubles as the mark of
 * being lifted: it is set in `Highlight`, cleared at the end of `Restore`, and must be set for the
 * layout and placement helpers to work.
 */
#include "extras/tutorials/tutorial_button.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/application/persistent_data.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_builder.h"

namespace {

/// The places before the step of the other elements lifted out of `parent`, in order.
std::vector<int> LiftedPlaces(const TutorialButton& self, const Engine::Transform& parent) {
    std::vector<int> places;
    GuidedTutorialManager* manager = GuidedTutorialManager::Existing();
    if (!manager || !manager->tutorialParent) return places;
    const Engine::SceneObject& overlay = manager->tutorialParent->GetSceneObject();
    for (std::size_t i = 0; i < overlay.ChildCount(); ++i) {
        const auto* lifted = overlay.Child(i).GetComponent<TutorialButton>();
        // `Restore` asks while this element is still in the overlay, so it has to leave itself
        // out.
        if (lifted && lifted != &self && lifted->originalParent.Get() == &parent)
            places.push_back(lifted->originalSiblingIndex);
    }
    // `PlaceBeforeStep` relies on ascending order.
    std::ranges::sort(places);
    return places;
}

}  // namespace

void TutorialButton::Describe(Engine::TypeBuilder<TutorialButton>& type) {
    type.Field("hideBeforeTutorial", &TutorialButton::hideBeforeTutorial)
        .Field("highlightDuringTutorial", &TutorialButton::highlightDuringTutorial)
        .Field("delayBeforeHighlight", &TutorialButton::delayBeforeHighlight)
        .Field("button", &TutorialButton::button)
        .Field("arrowDirection", &TutorialButton::arrowDirection)
        .Field("arrowTarget", &TutorialButton::arrowTarget)
        .Field("clickAmount", &TutorialButton::clickAmount)
        .Field("tutorialSeriesPrefsKey", &TutorialButton::tutorialSeriesPrefsKey)
        .Field("tutorialKey", &TutorialButton::tutorialKey)
        .Field("nextTutorialKey", &TutorialButton::nextTutorialKey)
        .Field("tutorialPopup", &TutorialButton::tutorialPopup)
        .Method("OnShowTutorial", &TutorialButton::OnShowTutorial)
        .Method("OnClick", &TutorialButton::OnClick);
}

bool TutorialButton::Completed() const {
    // With a series key set, the flag that `Restore` stores under `tutorialKey` is not consulted
    // here.
    const std::string& key = tutorialSeriesPrefsKey.empty() ? tutorialKey : tutorialSeriesPrefsKey;
    return Ostrello::PersistentData::GetInt(key, 0) == 1;
}

void TutorialButton::OnCreated() {
    GuidedTutorialManager::onShowTutorial().Subscribe(
        this, [this](const std::string& key) { OnShowTutorial(key); });
    // Still subscribed while hidden: its key shows it.
    if (hideBeforeTutorial && !Completed()) GetSceneObject().SetActive(false);
}

void TutorialButton::OnDestroyed() {
    GuidedTutorialManager::onShowTutorial().Unsubscribe(this);
    // A lifted element that goes for good gives its parent's layout back.
    if (originalParent) SetParentLayout(true);
}

void TutorialButton::OnShowTutorial(const std::string& shownKey) {
    // Only an element that was really lifted is restored and marked done; the others ignore a
    // foreign key.
    if (shownKey != tutorialKey) {
        if (originalParent) Restore();
        return;
    }
    if (Completed()) {
        // A step done in an earlier run: the chain goes straight on.
        if (GuidedTutorialManager* manager = GuidedTutorialManager::Instance())
            manager->ShowTutorial(nextTutorialKey);
        return;
    }
    GetSceneObject().SetActive(true);
    if (GuidedTutorialManager* manager = GuidedTutorialManager::Instance())
        manager->NotifyDelayBeforeHighlight(delayBeforeHighlight > 0);
    // The count is taken now and compared after the wait: if it was 7 here and another key has
    // made it 8 by then, this lift is dropped.
    LiftAfterLayout(this, GuidedTutorialManager::ShownCount());
}

Engine::Task TutorialButton::LiftAfterLayout(Engine::Ref<TutorialButton> self, std::uint64_t shown) {
    co_await Engine::TaskFrame{};
    co_await Engine::TaskFrame{};
    // The element may have been destroyed during the two frames, hence a reference that is tested
    // and a static routine that never touches `this`.
    if (self && GuidedTutorialManager::ShownCount() == shown) self->Highlight();
}

void TutorialButton::Highlight() {
    if (!highlightDuringTutorial) return;
    GuidedTutorialManager* manager = GuidedTutorialManager::Instance();
    if (!manager) return;
    // An element the manager already holds must not be recorded again: its parent is now the
    // overlay, which would replace the real one, and a second listener would overwrite the handle
    // needed to remove the first.
    if (!manager->AlreadyTaken(GetTransform())) {
        // Set first, because `PlaceBeforeStep` and `SetParentLayout` both read it.
        originalParent = GetTransform().Parent();
        originalSiblingIndex = PlaceBeforeStep();
        RememberPlacement();
        // With the layout switched off, the remaining siblings do not close the gap the element
        // leaves.
        SetParentLayout(false);
        if (button) {
            Engine::Ref<TutorialButton> self = this;
            clickListener_ = button->onClick.AddListener([self] {
                if (self) self->OnClick();
            });
        }
    }
    manager->Take(*this);
}

void TutorialButton::OnClick() {
    ++clickedAmount;
    // With `clickAmount` 3, the first two presses return here and the third moves the chain on. An
    // amount of 0 behaves like 1, since the press is counted before the test.
    if (clickedAmount < clickAmount) return;
    if (GuidedTutorialManager* manager = GuidedTutorialManager::Instance())
        manager->ShowTutorial(tutorialKey, nextTutorialKey);
}

void TutorialButton::RememberPlacement() {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    // Without a rect transform there is no placement, and `FollowOriginalPlace` then does nothing.
    if (!rect) {
        placement_.reset();
        return;
    }
    placement_ = Placement{rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->AnchoredPosition(),
                           rect->SizeDelta()};
}

// Puts the element back under its parent for a moment with the recorded rect values, so that they
// resolve against the parent's present size, then returns it to the overlay with its world
// position kept. For example, with both horizontal anchors at 1 and an anchored x of -50, the
// pivot lies 750 from the left edge of a parent 800 wide, and 950 once the parent is 1000 wide.
void TutorialButton::FollowOriginalPlace() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    Engine::Transform* overlay = GetTransform().Parent();
    if (!originalParent || !placement_ || !rect || !overlay) return;
    Engine::SceneObject& object = GetSceneObject();
    // Reparenting loses the drawing order within the overlay, so it is saved here and set again at
    // the end.
    const int place = object.SiblingIndex();
    object.SetParent(&originalParent->GetSceneObject(), false);
    rect->SetAnchorMin(placement_->anchorMin);
    rect->SetAnchorMax(placement_->anchorMax);
    rect->SetPivot(placement_->pivot);
    rect->SetSizeDelta(placement_->sizeDelta);
    rect->SetAnchoredPosition(placement_->anchoredPosition);
    object.SetParent(&overlay->GetSceneObject(), true);
    object.SetSiblingIndex(place);
}

int TutorialButton::PlaceBeforeStep() const {
    // Siblings lifted earlier in this step have left the parent: those that stood before this
    // element count again, so that each goes back to the place it had.
    int place = GetSceneObject().SiblingIndex();
    if (!originalParent) return place;
    // Take siblings A, B, C, D with A and B already lifted from places 0 and 1. C now has index 0;
    // passing 0 raises it to 1, and passing 1 raises it to 2, its place before the step. In the
    // order 1, 0 the result would be only 1.
    for (int lifted : LiftedPlaces(*this, *originalParent))
        if (lifted <= place) ++place;
    return place;
}

// Needs `originalParent` to be set. It stores the key as done, moves the element back, and undoes
// what `Highlight` set up.
void TutorialButton::Restore() {
    Ostrello::PersistentData::SetInt(tutorialKey, 1);
    Engine::SceneObject& parent = originalParent->GetSceneObject();
    Engine::SceneObject& root = parent.Root();
    // An inactive root is woken just for the move and put back to sleep afterwards.
    const bool wakeRoot = !root.ActiveSelf();
    if (wakeRoot) root.SetActive(true);

    const std::vector<int> stillLifted = LiftedPlaces(*this, *originalParent);
    // The recorded place counts siblings that may still be in the overlay. If A of A, B, C, D is
    // still lifted, C returns from place 2 to index 1, giving B, C, D; A then returns to index 0
    // and the order is whole.
    const auto before =
        std::ranges::count_if(stillLifted, [this](int place) { return place < originalSiblingIndex; });
    GetSceneObject().SetParent(&parent, true);
    GetSceneObject().SetSiblingIndex(originalSiblingIndex - static_cast<int>(before));
    SetParentLayout(true);
    // Otherwise ordinary presses after the step would still count and show the next key.
    if (button) button->onClick.RemoveListener(clickListener_);
    if (tutorialPopup) Ostrello::Popup::HidePopup(*tutorialPopup);

    if (wakeRoot) root.SetActive(false);
    // Cleared last, since the steps above use it; from here on a foreign key no longer triggers a
    // restore.
    originalParent.Reset();
    placement_.reset();
}

// Either component may be absent from the parent, but `originalParent` itself must be set.
void TutorialButton::SetParentLayout(bool enabled) const {
    const Engine::SceneObject& parent = originalParent->GetSceneObject();
    if (auto* fitter = parent.GetComponent<Engine::ContentSizeFitter>()) fitter->SetEnabled(enabled);
    if (auto* group = parent.GetComponent<Engine::LayoutGroup>()) group->SetEnabled(enabled);
}
