#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/object/signal.h"
#include "foundation/display/display_behaviour.h"
#include "foundation/popups/popup_data.h"

namespace Engine {
class AudioSource;
class Button;
class Text;
class UiImage;
}  // namespace Engine

namespace Ostrello {

/// A dialog on screen, placed once in the scene for each popup type. It registers under its
/// `popupType` when created, listens from its first frame, and shows any popup data of its type
/// that `ShowPopup` announces. Deactivating it clears what it showed.
class Popup : public DisplayBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Popup>& type);

    using PopupEvent = Engine::Signal<IPopupData&>;

    /// Every listening view of the data's type shows it at once, bypassing the display queue.
    static void ShowPopup(IPopupData& data);
    /// The view showing this very data hides.
    static void HidePopup(IPopupData& data);
    /// The view registered for the type; throws `std::out_of_range` when there is none.
    static Popup& GetPopup(const std::string& type);
    /// The same, or none.
    static Popup* FindPopup(const std::string& type);
    static PopupEvent& OnShowPopupEvent();
    static PopupEvent& OnHidePopupEvent();

    using DisplayBehaviour::Show;
    /// Clears the view, then fills it from the data and shows it.
    void Show(IPopupData& data);
    void Show(const std::optional<std::string>& titleText, const std::optional<std::string>& messageText,
              Engine::Sprite* iconSprite, Engine::AudioClip* clip, const IPopupData::Action& confirm,
              const IPopupData::Action& cancel, Engine::SceneObject* additionalContent);
    void Show(const std::optional<std::string>& titleText, const std::optional<std::string>& messageText,
              Engine::Sprite* iconSprite, Engine::AudioClip* clip);
    void Show(const std::optional<std::string>& titleText, const std::optional<std::string>& messageText);
    void Show(const std::optional<std::string>& titleText);
    /// Hides the view whatever it shows.
    void HideCurrent();
    /// Instantiates the template under `additionalContentParent`, keeping its local placement.
    void AddAdditionalContent(const Engine::SceneObject& content);
    /// Ends in the first frame in which the view's object is inactive, or the view is gone.
    Engine::Routine WaitUntilHidden();

    /// The data shown now, or none.
    IPopupData* Current() const { return current; }

    std::string popupType;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::UiImage> icon;
    /// Its parent object is the button row.
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Transform> additionalContentParent;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    /// For views that act a while after they show: waits `delay` seconds of real time, so a paused
    /// game still gets there, then runs the action, if there is one.
    Engine::Routine InvokeRealtime(IPopupData::Action action, float delay);

private:
    struct Registry {
        std::map<std::string, Engine::Ref<Popup>, std::less<>> popups;
        PopupEvent onShow;
        PopupEvent onHide;
    };
    static Registry& State();

    void ResetComponents();
    void OnShowPopup(IPopupData& data);
    void OnHidePopup(IPopupData& data);
    /// Makes the button call `Hide` and then the action.
    void Offer(Engine::Button& button, const IPopupData::Action& action);
    Engine::Routine OnShowPopupRoutine(IPopupData& data);
    Engine::Routine OnHidePopupRoutine();

    Engine::Ref<Engine::AudioSource> audioSource;
    IPopupData* current = nullptr;
};

}  // namespace Ostrello
