#pragma once

#include <cstdint>
#include <string>

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/task.h"
#include "foundation/application/callback_list.h"
#include "foundation/application/singleton.h"

namespace Engine {
class RectTransform;
class SceneObject;
class Transform;
class UiImage;
}  // namespace Engine

class TutorialButton;

/// The guided tutorials' overlay: showing a tutorial key dims the screen and blocks input; the
/// `TutorialButton`s of that key lift their elements above the dimming into `tutorialParent`, and
/// the manager points its arrow at them from the step's popup. Pressing the lifted element (or the
/// continue button) shows the next key of the chain; an empty key closes the overlay.
class GuidedTutorialManager : public Ostrello::Singleton<GuidedTutorialManager> {
public:
    static void Describe(Engine::TypeBuilder<GuidedTutorialManager>& type);

    /// The arrow's side of its target.
    enum class ArrowDirection : std::uint8_t { Auto, AbovePointsDown, BelowPointsUp };

    using KeyCallbacks = Ostrello::CallbackListOf<std::string>;

    /// Raised with every key shown; the empty text when no step is shown.
    static KeyCallbacks& onShowTutorial();
    /// Raised with a key followed by "Completed" when a chain ends through a tutorial button.
    static KeyCallbacks& onTutorialStepComplete();
    /// How many keys have been shown in this run. A lift that began under an earlier count has
    /// been overtaken by a later step and is dropped.
    static std::uint64_t ShownCount();

    /// The gap, in interface units, between the arrow, its target, the popup and the screen edge.
    static constexpr float UIMargin = 5;

    /// Hides the arrow and the continue button, blocks input while the key is not empty, and
    /// announces the key.
    void ShowTutorial(std::string tutorialKey);
    /// Ends the chain with `currentKey` + "Completed" when `nextkey` is empty, then shows `nextkey`.
    void ShowTutorial(const std::string& currentKey, std::string nextkey);
    /// Starts the dimming clear when the step will fade it in, else opaque.
    void NotifyDelayBeforeHighlight(bool hasDelay);
    /// Lifts the button's element into the overlay (after its delay, fading the dimming in) and
    /// lays out the step around it. Returns at once.
    void Take(TutorialButton& tutorialButton);
    bool AlreadyTaken(const Engine::Transform& tutorialElement) const;
    void OnClickContinue();
    /// Marks a key, or a whole series, as done.
    void CompleteTutorial(const std::string& tutorialPrefsKey);
    /// Puts the arrow in the gap between the popup frame and `arrowTarget`, pointing at the target,
    /// with the popup on the given side and inside the screen's width. The target, the arrow and
    /// the popup frame must share one parent whose origin is the root canvas's centre.
    void SetupTutorialArrow(Engine::Transform* arrowTarget, ArrowDirection arrowDirection);

    Engine::Ref<Engine::SceneObject> inputBlocker;
    Engine::Ref<Engine::UiImage> backgroundImage;
    Engine::Color transparent = Engine::Color::Clear;
    Engine::Color opaque{0, 0, 0, 0.6f};
    Engine::Ref<Engine::Transform> tutorialParent;
    Engine::Ref<Engine::RectTransform> arrowTransform;
    Engine::Ref<Engine::RectTransform> popupTransform;
    Engine::Ref<Engine::SceneObject> continueButton;
    std::string nextTutorialKey;

protected:
    void OnCreated() override;
    /// Places the shown step again when the screen or the card changes size: the lifted elements go
    /// where their own screens now put them, and the arrow and card follow.
    void OnLateFrame() override;

private:
    static Engine::Task TakeFlow(Engine::Ref<GuidedTutorialManager> self, Engine::Ref<TutorialButton> button,
                                 std::uint64_t shown);
    void Lift(TutorialButton& tutorialButton);
    void LayOut(TutorialButton& tutorialButton);
    /// Points the arrow and places the card for the step.
    void Place(const TutorialButton& tutorialButton);
    void SetDimming(Engine::Color color);
    std::uint64_t ScreenVersion() const;

    Engine::Ref<TutorialButton> laidOut_;  // the step placed last, until another key shows
    std::uint64_t seenScreen_ = 0;
    std::uint64_t seenPopup_ = 0;
};
