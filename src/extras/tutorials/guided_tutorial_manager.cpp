/*
 * Runs the guided tutorial overlay: it announces a step's key, lifts the element that answers, and
 * places the arrow and popup around it. An answering button comes in through Take, whose coroutine
 * waits, lifts, fades in the dimming and then lays the step out. The shown count ties the two
 * together: a coroutine that resumes under a newer count stops. Once a step is laid out,
 * OnLateFrame places it again when the screen's or the popup's version changes, until another key
 * is shown.
 */
#include "extras/tutorials/guided_tutorial_manager.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "extras/tutorials/tutorial_button.h"
#include "foundation/application/persistent_data.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_builder.h"

namespace {

// Belongs to the world's run and not to a manager, so scenarios can subscribe whether or not a
// manager exists yet.
struct TutorialRun {
    GuidedTutorialManager::KeyCallbacks onShowTutorial;
    GuidedTutorialManager::KeyCallbacks onTutorialStepComplete;
    std::uint64_t shown = 0;
};
TutorialRun& Run() { return Engine::World::Current().RunStatic<TutorialRun>(); }

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

const Engine::RectTransform& AsRect(const Engine::Transform& transform) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform);
    if (!rect)
        throw std::invalid_argument(transform.GetSceneObject().Path() + " is not an interface element");
    return *rect;
}

}  // namespace

void GuidedTutorialManager::Describe(Engine::TypeBuilder<GuidedTutorialManager>& type) {
    type.Field("inputBlocker", &GuidedTutorialManager::inputBlocker)
        .Field("backgroundImage", &GuidedTutorialManager::backgroundImage)
        .Field("transparent", &GuidedTutorialManager::transparent)
        .Field("opaque", &GuidedTutorialManager::opaque)
        .Field("tutorialParent", &GuidedTutorialManager::tutorialParent)
        .Field("arrowTransform", &GuidedTutorialManager::arrowTransform)
        .Field("popupTransform", &GuidedTutorialManager::popupTransform)
        .Field("continueButton", &GuidedTutorialManager::continueButton)
        .Method("ShowTutorial", static_cast<void (GuidedTutorialManager::*)(std::string)>(
                                    &GuidedTutorialManager::ShowTutorial))
        .Method("ShowTutorial", static_cast<void (GuidedTutorialManager::*)(const std::string&, std::string)>(
                                    &GuidedTutorialManager::ShowTutorial))
        .Method("NotifyDelayBeforeHighlight", &GuidedTutorialManager::NotifyDelayBeforeHighlight)
        .Method("OnClickContinue", &GuidedTutorialManager::OnClickContinue)
        .Method("CompleteTutorial", &GuidedTutorialManager::CompleteTutorial);
}

GuidedTutorialManager::KeyCallbacks& GuidedTutorialManager::onShowTutorial() { return Run().onShowTutorial; }
GuidedTutorialManager::KeyCallbacks& GuidedTutorialManager::onTutorialStepComplete() {
    return Run().onTutorialStepComplete;
}
std::uint64_t GuidedTutorialManager::ShownCount() { return Run().shown; }

void GuidedTutorialManager::OnCreated() {
    Singleton::OnCreated();
    SetActive(inputBlocker, false);
    if (arrowTransform) arrowTransform->GetSceneObject().SetActive(false);
    SetActive(continueButton, false);
}

void GuidedTutorialManager::ShowTutorial(std::string tutorialKey) {
    // Counted before the announcement, so a button that answers it starts its flow under the new
    // count, while flows still waiting from earlier steps find theirs out of date.
    ++Run().shown;
    laidOut_.Reset();
    if (arrowTransform) arrowTransform->GetSceneObject().SetActive(false);
    // A continue button left by a step that another key replaced would skip the next step.
    SetActive(continueButton, false);
    SetActive(inputBlocker, !tutorialKey.empty());
    // Every receiver gets the key by value: a callback may show further keys before the others run.
    Run().onShowTutorial.Raise(std::move(tutorialKey));
}

void GuidedTutorialManager::ShowTutorial(const std::string& currentKey, std::string nextkey) {
    // The end of a chain is told before the overlay closes: for a current key "Garden" and no next
    // key, receivers hear "GardenCompleted", and then the empty key goes out on the other list.
    if (nextkey.empty()) Run().onTutorialStepComplete.Raise(currentKey + "Completed");
    ShowTutorial(std::move(nextkey));
}

void GuidedTutorialManager::NotifyDelayBeforeHighlight(bool hasDelay) {
    SetDimming(hasDelay ? transparent : opaque);
}

void GuidedTutorialManager::SetDimming(Engine::Color color) {
    if (backgroundImage) backgroundImage->color = color;
}

bool GuidedTutorialManager::AlreadyTaken(const Engine::Transform& tutorialElement) const {
    return tutorialParent && tutorialElement.Parent() == tutorialParent.Get();
}

// Goes through the one-key overload, so a chain that ends on the continue button raises no
// "Completed" text. The key is passed as a copy, because a step laid out during the announcement
// may overwrite nextTutorialKey.
void GuidedTutorialManager::OnClickContinue() {
    SetActive(continueButton, false);
    ShowTutorial(nextTutorialKey);
}

void GuidedTutorialManager::CompleteTutorial(const std::string& tutorialPrefsKey) {
    Ostrello::PersistentData::SetInt(tutorialPrefsKey, 1);
}

void GuidedTutorialManager::Take(TutorialButton& tutorialButton) {
    TakeFlow(this, &tutorialButton, ShownCount());
}

Engine::Task GuidedTutorialManager::TakeFlow(Engine::Ref<GuidedTutorialManager> self,
                                             Engine::Ref<TutorialButton> button, std::uint64_t shown) {
    // Tested after each wait, before self or button is used again: either may be gone by then, or
    // another key may have been shown.
    const auto overtaken = [&] { return !self || !button || ShownCount() != shown; };
    if (button->delayBeforeHighlight > 0) {
        const Engine::Delay wait{static_cast<int>(button->delayBeforeHighlight * 1000)};
        co_await wait;
        if (overtaken()) co_return;
        self->Lift(*button);
        // The dimming fades in over about half a second of frames.
        float t = 0;
        while (t < 1) {
            t += 2 * Engine::Time::DeltaTime();
            self->SetDimming(Engine::Color::Lerp(self->transparent, self->opaque, t));
            co_await Engine::TaskFrame{};
            if (overtaken()) co_return;
        }
        self->SetDimming(self->opaque);
    } else {
        self->Lift(*button);
    }
    self->LayOut(*button);
}

void GuidedTutorialManager::Lift(TutorialButton& tutorialButton) {
    tutorialButton.GetSceneObject().SetParent(&tutorialParent->GetSceneObject(), true);
}

void GuidedTutorialManager::LayOut(TutorialButton& tutorialButton) {
    Place(tutorialButton);
    // A step without a button of its own has nothing to press, so the continue button is offered
    // and the key it leads to is remembered.
    if (!tutorialButton.button) {
        SetActive(continueButton, true);
        nextTutorialKey = tutorialButton.nextTutorialKey;
    }
    if (tutorialButton.tutorialPopup) Ostrello::Popup::ShowPopup(*tutorialButton.tutorialPopup);
    laidOut_ = &tutorialButton;
    seenScreen_ = ScreenVersion();
    // Read after the popup has been placed and filled, so those changes do not count as new ones
    // in the next OnLateFrame.
    seenPopup_ = popupTransform->Version();
}

// The button outranks arrowTarget. With neither, the arrow stays hidden as ShowTutorial left it,
// and the popup sits at its parent's origin.
void GuidedTutorialManager::Place(const TutorialButton& tutorialButton) {
    if (tutorialButton.button)
        SetupTutorialArrow(&tutorialButton.button->GetTransform(), tutorialButton.arrowDirection);
    else if (tutorialButton.arrowTarget)
        SetupTutorialArrow(tutorialButton.arrowTarget.Get(), tutorialButton.arrowDirection);
    else
        popupTransform->SetLocalPosition({0, 0, 0});
}

std::uint64_t GuidedTutorialManager::ScreenVersion() const {
    const auto* root = dynamic_cast<const Engine::RectTransform*>(&GetSceneObject().Root().GetTransform());
    return root ? root->Version() : 0;
}

void GuidedTutorialManager::OnLateFrame() {
    if (!laidOut_ || !popupTransform || !tutorialParent) return;
    const std::uint64_t screen = ScreenVersion();
    const std::uint64_t popup = popupTransform->Version();
    if (screen == seenScreen_ && popup == seenPopup_) return;
    if (screen != seenScreen_) {
        // Collected first: following moves each element out of the frame and back.
        std::vector<Engine::Ref<TutorialButton>> lifted;
        const Engine::SceneObject& frame = tutorialParent->GetSceneObject();
        for (std::size_t i = 0; i < frame.ChildCount(); ++i)
            if (auto* button = frame.Child(i).GetComponent<TutorialButton>();
                button && button->originalParent)
                lifted.emplace_back(button);
        for (const Engine::Ref<TutorialButton>& button : lifted)
            if (button) button->FollowOriginalPlace();
    }
    Place(*laidOut_);
    seenScreen_ = screen;
    seenPopup_ = popupTransform->Version();
}

void GuidedTutorialManager::SetupTutorialArrow(Engine::Transform* arrowTarget,
                                               ArrowDirection arrowDirection) {
    if (!arrowTarget) return;
    arrowTransform->GetSceneObject().SetActive(true);
    const Engine::RectTransform& target = AsRect(*arrowTarget);
    const float h = target.Size().y;
    const float w = arrowTransform->Size().x;
    const float p = popupTransform->Size().y;
    const Engine::Vector3 at = target.LocalPosition();

    // Auto keeps the popup towards the middle: a target at y 120 gets it below, one at 0 or lower
    // gets it above.
    const bool below = arrowDirection == ArrowDirection::BelowPointsUp ||
                       (arrowDirection == ArrowDirection::Auto && at.y > 0);
    const float side = below ? -1.0f : 1.0f;
    // With a target at y 100 and 40 high, an arrow 30 long and a popup 80 high, the arrow goes to
    // 100 - (5 + 20) = 75 and the popup's centre to 75 - (30 + 5 + 40) = 0. The arrow's width
    // counts as its length because it is turned upright.
    const Engine::Vector3 arrowAt{at.x, at.y + side * (UIMargin + h / 2), at.z};
    arrowTransform->SetLocalPosition(arrowAt);
    arrowTransform->SetLocalEulerAngles({0, 0, below ? 90.0f : -90.0f});
    Engine::Vector3 popupAt{arrowAt.x, arrowAt.y + side * (w + UIMargin + p / 2), arrowAt.z};

    // Inside the screen's width, a margin from either edge.
    const float halfWidth = AsRect(popupTransform->GetSceneObject().Root().GetTransform()).Size().x / 2;
    const float halfPopup = popupTransform->Size().x / 2;
    // With a half width of 200 and a popup 160 wide at x -150, the left side with its margin
    // reaches -235, so the popup moves right by 35 to -115. Only one edge is corrected, the left
    // one first.
    if (popupAt.x - halfPopup - UIMargin < -halfWidth)
        popupAt.x += -halfWidth - (popupAt.x - halfPopup - UIMargin);
    else if (popupAt.x + halfPopup + UIMargin > halfWidth)
        popupAt.x -= (popupAt.x + halfPopup + UIMargin) - halfWidth;
    popupTransform->SetLocalPosition(popupAt);

    // The arrow lies in the gap between the popup and the target, on the line between their
    // centres. k is the vertical share of that line, never 0: the popup is above or below.
    const Engine::Vector3 d = at - popupAt;
    const float dist = glm::length(d);
    const Engine::Vector3 n = d / dist;
    const float a = Engine::Mathf::Rad2Deg * std::atan2(n.y, n.x);
    // Folds the angle so that k is the size of sin(a): -135 degrees gives m of 45 degrees and k of
    // about 0.71, and 90 gives m of 0 and k of 1.
    const float m = Engine::Mathf::Deg2Rad * std::fmod(std::abs(a), 90.0f);
    const float k = std::abs(a) < 90 ? std::sin(m) : std::cos(m);
    // Along the line, (p / 2) / k reaches the popup's edge and (h / 2) / k spans the target's
    // half. Half of the space left over goes before the arrow, and adding w takes the position to
    // its tip. For the numbers above, with k 1 and a distance of 100: 40 + (100 - 30 - 40 - 20) /
    // 2 + 30 = 75.
    const float offset = (p / 2) / k + (dist - w - (p / 2) / k - (h / 2) / k) / 2 + w;
    arrowTransform->SetLocalPosition(popupAt + n * offset);
    arrowTransform->SetLocalEulerAngles({0, 0, a});
}
