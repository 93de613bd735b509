#include "foundation/popups/popup.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/cloner.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/extensions/hierarchy_extensions.h"

namespace Ostrello {
namespace {

void SetActive(const Engine::Component* part, bool active) {
    if (part) part->GetSceneObject().SetActive(active);
}

}  // namespace

void Popup::Describe(Engine::TypeBuilder<Popup>& type) {
    type.Field("popupType", &Popup::popupType)
        .Field("title", &Popup::title)
        .Field("message", &Popup::message)
        .Field("icon", &Popup::icon)
        .Field("confirmButton", &Popup::confirmButton)
        .Field("cancelButton", &Popup::cancelButton)
        .Field("additionalContentParent", &Popup::additionalContentParent)
        .Method("HideCurrent", &Popup::HideCurrent);
}

Popup::Registry& Popup::State() { return Engine::World::Current().RunStatic<Registry>(); }

void Popup::ShowPopup(IPopupData& data) { State().onShow.Raise(data); }
void Popup::HidePopup(IPopupData& data) { State().onHide.Raise(data); }
Popup::PopupEvent& Popup::OnShowPopupEvent() { return State().onShow; }
Popup::PopupEvent& Popup::OnHidePopupEvent() { return State().onHide; }

Popup* Popup::FindPopup(const std::string& type) {
    auto& popups = State().popups;
    auto found = popups.find(type);
    return found == popups.end() ? nullptr : found->second.Get();
}

Popup& Popup::GetPopup(const std::string& type) {
    Popup* popup = FindPopup(type);
    if (!popup) throw std::out_of_range("The given key '" + type + "' was not present in the dictionary.");
    return *popup;
}

void Popup::OnCreated() {
    auto& popups = State().popups;
    auto [entry, added] = popups.try_emplace(popupType, this);
    // A registration left by a destroyed view is taken over.
    if (!added && entry->second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + popupType);
    entry->second = this;
}

void Popup::OnStarted() {
    DisplayBehaviour::OnStarted();
    audioSource = GetComponent<Engine::AudioSource>();
    ResetComponents();
    State().onShow.Subscribe(this, &Popup::OnShowPopup);
    State().onHide.Subscribe(this, &Popup::OnHidePopup);
}

void Popup::OnDisabled() { ResetComponents(); }

void Popup::OnDestroyed() {
    State().onShow.Unsubscribe(this);
    State().onHide.Unsubscribe(this);
    // Only this view's own registration: a rejected duplicate leaves the first one's alone.
    auto& popups = State().popups;
    auto entry = popups.find(popupType);
    if (entry != popups.end() && entry->second.Get() == this) popups.erase(entry);
}

void Popup::ResetComponents() {
    if (additionalContentParent) {
        ExtensionMethods::DestroyChildren(additionalContentParent->GetSceneObject());
        additionalContentParent->GetSceneObject().SetActive(false);
    }
    SetActive(title.Get(), false);
    SetActive(message.Get(), false);
    SetActive(icon.Get(), false);
    SetActive(confirmButton.Get(), false);
    SetActive(cancelButton.Get(), false);
    if (confirmButton) confirmButton->onClick.RemoveAllListeners();
    if (cancelButton) cancelButton->onClick.RemoveAllListeners();
    current = nullptr;
}

void Popup::OnShowPopup(IPopupData& data) {
    if (data.PopupType() == popupType) StartOnManager(OnShowPopupRoutine(data));
}

void Popup::OnHidePopup(IPopupData& data) {
    if (&data == current && data.PopupType() == popupType) StartOnManager(OnHidePopupRoutine());
}

void Popup::HideCurrent() { StartOnManager(OnHidePopupRoutine()); }

Engine::Routine Popup::OnShowPopupRoutine(IPopupData& data) {
    Show(data);
    co_await WaitUntilHidden();
}

Engine::Routine Popup::OnHidePopupRoutine() {
    Hide();
    co_await WaitUntilHidden();
}

Engine::Routine Popup::InvokeRealtime(IPopupData::Action action, float delay) {
    co_await Engine::RealSeconds{delay};
    if (action) action();
}

Engine::Routine Popup::WaitUntilHidden() {
    Engine::Ref<Popup> self = this;
    const auto shown = [&self] { return self && self->GetSceneObject().ActiveInHierarchy(); };
    while (shown()) co_await Engine::NextFrame{};
}

void Popup::Show(IPopupData& data) {
    // What an earlier popup left (its listeners above all) must not act for this one.
    ResetComponents();
    current = &data;
    Show(data.Title(), data.Message(), data.Icon(), data.Audio(), data.ConfirmAction(), data.CancelAction(),
         data.AdditionalContent());
}

void Popup::Show(const std::optional<std::string>& titleText, const std::optional<std::string>& messageText,
                 Engine::Sprite* iconSprite, Engine::AudioClip* clip, const IPopupData::Action& confirm,
                 const IPopupData::Action& cancel, Engine::SceneObject* additionalContent) {
    if (confirmButton && confirm) Offer(*confirmButton, confirm);
    if (cancelButton && cancel) Offer(*cancelButton, cancel);
    if (Engine::SceneObject* row = confirmButton ? confirmButton->GetSceneObject().Parent() : nullptr)
        row->SetActive(confirm || cancel);
    if (additionalContentParent && additionalContent) {
        additionalContentParent->GetSceneObject().SetActive(true);
        AddAdditionalContent(*additionalContent);
    }
    Show(titleText, messageText, iconSprite, clip);
}

void Popup::Show(const std::optional<std::string>& titleText, const std::optional<std::string>& messageText,
                 Engine::Sprite* iconSprite, Engine::AudioClip* clip) {
    GetSceneObject().SetActive(true);
    if (audioSource && clip) audioSource->PlayOneShot(clip, 1);
    if (icon && iconSprite) {
        SetActive(icon.Get(), true);
        icon->sprite = iconSprite;
    }
    Show(titleText, messageText);
}

void Popup::Show(const std::optional<std::string>& titleText, const std::optional<std::string>& messageText) {
    if (message && messageText) {
        SetActive(message.Get(), true);
        message->text = *messageText;
    }
    Show(titleText);
}

void Popup::Show(const std::optional<std::string>& titleText) {
    if (title && titleText) {
        SetActive(title.Get(), true);
        title->text = *titleText;
    }
    Show();
}

void Popup::AddAdditionalContent(const Engine::SceneObject& content) {
    Engine::Instantiate(content, &additionalContentParent->GetSceneObject());
}

void Popup::Offer(Engine::Button& button, const IPopupData::Action& action) {
    button.GetSceneObject().SetActive(true);
    Engine::Ref<Popup> self = this;
    button.onClick.AddListener([self, action] {
        // Hiding may clear this very listener, so its action is taken first.
        IPopupData::Action run = action;
        self->Hide();
        run();
    });
}

}  // namespace Ostrello
