#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "extras/tutorials/guided_tutorial_manager.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Ostrello {
class PopupBuilder;
}

/// Marks an interface element that takes part in a guided tutorial step. When its key is shown it
/// lifts itself above the overlay's dimming, lets the manager point at it, and counts the player's
/// presses; enough of them show the next key. When another key is shown it goes back where it was
/// and marks its key done, so that a chain started again skips it.
class TutorialButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutorialButton>& type);

    /// The stored flag of the series, or of this key when there is no series, is 1.
    bool Completed() const;
    /// Reacts to a shown key; scenarios call it directly for elements they add while a key shows.
    void OnShowTutorial(const std::string& shownKey);
    /// Counts a press of the lifted element.
    void OnClick();
    /// While lifted: moves the element to where its own parent would now put it, as when the
    /// screen changes size, and keeps it in the overlay.
    void FollowOriginalPlace();

    bool hideBeforeTutorial = false;
    bool highlightDuringTutorial = true;
    float delayBeforeHighlight = 0;  // seconds of real time
    Engine::Ref<Engine::Button> button;
    GuidedTutorialManager::ArrowDirection arrowDirection = GuidedTutorialManager::ArrowDirection::Auto;
    Engine::Ref<Engine::Transform> arrowTarget;
    int clickAmount = 1;
    std::string tutorialSeriesPrefsKey;
    std::string tutorialKey;
    std::string nextTutorialKey;
    Engine::Ref<Ostrello::PopupBuilder> tutorialPopup;

    // While lifted: where the element came from, and its place there before the step began.
    Engine::Ref<Engine::Transform> originalParent;
    int originalSiblingIndex = 0;
    int clickedAmount = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Waits two frames for layouts to settle, then highlights, unless a later key has been shown.
    static Engine::Task LiftAfterLayout(Engine::Ref<TutorialButton> self, std::uint64_t shown);
    void Highlight();
    void Restore();
    /// The element's place in its parent with the siblings lifted before it put back.
    int PlaceBeforeStep() const;
    void SetParentLayout(bool enabled) const;

    /// Where the element sat in its parent when it was lifted.
    struct Placement {
        Engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    void RememberPlacement();

    int clickListener_ = 0;
    std::optional<Placement> placement_;
};
