#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/scene_object.h"
#include "foundation/display/sequenced.h"
#include "foundation/keys/key.h"
#include "foundation/popups/popup_data.h"

namespace Ostrello {

/// A popup described in content. `Show` queues it in the display queue; its task shows it through
/// the view registered for its type and ends once that view has been deactivated.
class PopupBuilder : public Key, public IPopupData, public ISequenced {
public:
    static void Describe(Engine::TypeBuilder<PopupBuilder>& type);

    /// Queues it in the sequence manager.
    void Show();
    /// Hides it when a view shows it.
    void Hide();
    void Confirm();
    void Cancel();
    /// Copies this patch's content (not its popup type) into the registered builder of its id.
    bool ApplyPatch() override;
    int PopupDataID() const { return id; }

    // The popup's content; an empty text is none.
    std::optional<std::string> Title() const final;
    std::optional<std::string> Message() const final;
    Engine::Sprite* Icon() const final { return icon.Get(); }
    Engine::AudioClip* Audio() const final { return audio.Get(); }
    std::string PopupType() const final { return popupType; }
    Engine::SceneObject* AdditionalContent() const final { return additionalContent.Get(); }
    /// Calls `Confirm`, or none when `showConfirm` is off.
    Action ConfirmAction() final;
    /// Calls `Cancel`, or none when `showCancel` is off.
    Action CancelAction() final;
    void SetTitle(const std::string& text) { title = text; }
    void SetMessage(const std::string& text) { message = text; }
    void SetIcon(Engine::Sprite* sprite) { icon = sprite; }

    int Priority() const final { return priority; }
    /// Not tracked for popups: throws `std::logic_error`.
    bool Complete() const final;
    void BeforeTask() final {}
    void SkipTask() final {}
    /// Shows the popup and reports to the queue once its view is inactive (at once when the
    /// type has no view, so that later popups still show).
    Engine::Routine StartTask() final;

    std::string popupType;
    int priority = 1;
    std::string title = "Error";
    std::string message = "Relevant user information goes here";
    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<Engine::AudioClip> audio;
    Engine::Ref<Engine::SceneObject> additionalContent;  // a template object
    bool showConfirm = true;
    Engine::Event<> confirmAction;
    bool showCancel = true;
    Engine::Event<> cancelAction;
};

}  // namespace Ostrello
