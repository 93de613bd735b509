#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/display_fixture.h"

#include "engine/input/input_state.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "extras/registration.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "extras/tutorials/tutorial_button.h"
#include "services/registration.h"

namespace Testing {

/// The tutorial overlay over a screen of buttons, driven by the pointer as the player drives it.
/// The overlay's frame fills the canvas, so its children's local positions are canvas units from
/// the centre; the popup view is the popup frame, and the continue button sits on it.
inline const char* TutorialOverlay = R"(name: Overlay
components:
  - RectTransform: {}
  - Canvas: {sortingOrder: 800}
  - CanvasScaler: {}
  - GuidedTutorialManager:
      inputBlocker: ./Blocker
      backgroundImage: ./Blocker
      transparent: "#00000000"
      opaque: "#00000099"
      tutorialParent: ./Frame
      arrowTransform: ./Frame/Arrow
      popupTransform: ./Frame/Popup
      continueButton: ./Frame/Popup/Continue
children:
  - {name: Blocker, components: [RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}, Image: {}]}
  - name: Frame
    components: [RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}]
    children:
      - {name: Arrow, components: [RectTransform: {sizeDelta: [120, 60], pivot: [1, 0.5]}, Image: {}]}
      - name: Popup
        components:
          - RectTransform: {sizeDelta: [600, 200]}
          - Image: {}
          - Popup: {popupType: Tutorial, message: ./Message, showWithAnimation: false, autoDeactivate: true, deactivateDelay: 0}
        children:
          - {name: Message, components: [RectTransform: {}, Text: {}]}
          - name: Continue
            components:
              - RectTransform: {anchoredPosition: [0, -60], sizeDelta: [200, 80]}
              - Image: {}
              - Button: {onClick: [{target: ../../.., call: OnClickContinue}]}
)";

/// A row of three nutrient buttons under a layout group, the first two in the "water" chain, a
/// plant button hidden until its step, and a tip without a button. `extra` adds children.
inline std::string TutorialScreen(const std::string& extra = "") {
    return R"(name: Screen
components: [RectTransform: {}, Canvas: {}, CanvasScaler: {}]
children:
  - name: Row
    components: [RectTransform: {anchoredPosition: [0, -600], sizeDelta: [900, 200]}, HorizontalLayoutGroup: {}]
    children:
      - name: Water
        components:
          - RectTransform: {}
          - Image: {}
          - Button: {}
          - TutorialButton: {button: ., tutorialKey: water, nextTutorialKey: fertilizer, tutorialPopup: assets/tips/water}
      - name: Fertilizer
        components:
          - RectTransform: {}
          - Image: {}
          - Button: {}
          - TutorialButton: {button: ., tutorialKey: fertilizer, clickAmount: 3}
      - {name: Love, components: [RectTransform: {}, Image: {}, Button: {}]}
  - name: Plant
    components:
      - RectTransform: {anchoredPosition: [0, 300], sizeDelta: [400, 160]}
      - Image: {}
      - Button: {}
      - TutorialButton: {button: ., tutorialKey: plant, nextTutorialKey: tip, hideBeforeTutorial: true, tutorialPopup: assets/tips/plant}
  - name: Tip
    components:
      - RectTransform: {anchoredPosition: [0, -200], sizeDelta: [300, 100]}
      - TutorialButton: {tutorialKey: tip, nextTutorialKey: water, arrowTarget: ., tutorialPopup: assets/tips/tip}
)" + extra;
}

/// Records the keys that the manager announces.
struct KeyLog {
    std::vector<std::string> shown;
    std::vector<std::string> completed;
};

class TutorialTest : public ContentTest {
protected:
    TutorialTest() {
        Ostrello::RegisterServicesTypes();
        RegisterExtrasTypes();
    }

    void Load(const std::string& screen = TutorialScreen()) {
        ContentTest::Load({{"templates/overlay.yaml", TutorialOverlay},
                           {"templates/screen.yaml", screen},
                           {"assets/tips/plant.yaml",
                            "PopupBuilder: {id: 1, popupType: Tutorial, title: '', message: Plant your seed, "
                            "showConfirm: false, showCancel: false}"},
                           {"assets/tips/tip.yaml",
                            "PopupBuilder: {id: 3, popupType: Tutorial, title: '', message: A tip, "
                            "showConfirm: false, showCancel: false}"},
                           {"assets/tips/water.yaml",
                            "PopupBuilder: {id: 2, popupType: Tutorial, title: '', message: Give it water, "
                            "showConfirm: false, showCancel: false}"}});
        Open();
    }

    /// The overlay and the screen in a running world, as a start of the game makes them.
    void Open() {
        world_->AddSystem(world_->RunStatic<Engine::InputState>());
        Engine::InputState& input = world_->RunStatic<Engine::InputState>();
        input.SetScreenSize({540, 960});
        Create("Events").AddComponent<Engine::EventSystem>();
        // Before the buttons, so that keys shown from inside a raise come after the key raised.
        GuidedTutorialManager::onShowTutorial().Subscribe(
            nullptr, [this](const std::string& key) { keys_.shown.push_back(key); });
        GuidedTutorialManager::onTutorialStepComplete().Subscribe(
            nullptr, [this](const std::string& key) { keys_.completed.push_back(key); });
        manager_ = Place("templates/overlay").GetComponent<GuidedTutorialManager>();
        screen_ = &Place("templates/screen");
        elements_.clear();
        Remember(*screen_);
        Step(2);
    }

    void Remember(Engine::SceneObject& object) {
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            elements_[object.Child(i).name] = &object.Child(i);
            Remember(object.Child(i));
        }
    }

    /// Quits and starts again on the same preference store.
    void Restart() {
        world_.reset();
        world_ = std::make_unique<Engine::World>(clock_);
        scene_ = &world_->CreateScene("Test", 0);
        Ostrello::PersistentData::UseStore(store_.get());
        keys_ = {};
        Open();
    }

    /// An element of the screen by its name, wherever it hangs now.
    Engine::SceneObject& Element(const std::string& name) const { return *elements_.at(name); }
    TutorialButton& Guide(const std::string& name) const {
        return *Element(name).GetComponent<TutorialButton>();
    }
    Engine::SceneObject& Overlay(const std::string& path) const {
        return *manager_->GetSceneObject().Find(path);
    }
    bool Lifted(const std::string& name) const {
        return manager_->AlreadyTaken(Element(name).GetTransform());
    }
    /// The names of the row's children, in order.
    std::string RowOrder() const {
        std::string names;
        const Engine::SceneObject& row = Element("Row");
        for (std::size_t i = 0; i < row.ChildCount(); ++i) names += (i ? " " : "") + row.Child(i).name;
        return names;
    }

    /// A tap at a point in screen pixels from the bottom left, through the event system.
    void TapPixels(Engine::Vector2 pixels) {
        Engine::InputState& input = world_->RunStatic<Engine::InputState>();
        input.PointerDown(0, pixels);
        Step();
        input.PointerUp(0, pixels);
        Step();
    }
    /// A tap on the centre of an element, wherever it hangs now: screen canvases lay their
    /// elements out in pixels.
    void Tap(const std::string& name) {
        Engine::Vector3 at = Element(name).GetTransform().Position();
        TapPixels({at.x, at.y});
    }

    GuidedTutorialManager* manager_ = nullptr;
    Engine::SceneObject* screen_ = nullptr;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> elements_;
    KeyLog keys_;
};

}  // namespace Testing
