#include "foundation/popups/popup_builder.h"

#include <stdexcept>

#include "foundation/display/sequence_manager.h"
#include "foundation/popups/popup.h"

namespace Ostrello {
namespace {

std::optional<std::string> TextOrNone(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

void PopupBuilder::Describe(Engine::TypeBuilder<PopupBuilder>& type) {
    type.Field("popupType", &PopupBuilder::popupType)
        .Field("priority", &PopupBuilder::priority)
        .Field("title", &PopupBuilder::title)
        .Field("message", &PopupBuilder::message)
        .Field("icon", &PopupBuilder::icon)
        .Field("audio", &PopupBuilder::audio)
        .Field("additionalContent", &PopupBuilder::additionalContent)
        .Field("showConfirm", &PopupBuilder::showConfirm)
        .Field("confirmAction", &PopupBuilder::confirmAction)
        .Field("showCancel", &PopupBuilder::showCancel)
        .Field("cancelAction", &PopupBuilder::cancelAction)
        .Method("Show", &PopupBuilder::Show)
        .Method("Hide", &PopupBuilder::Hide)
        .Method("Confirm", &PopupBuilder::Confirm)
        .Method("Cancel", &PopupBuilder::Cancel);
}

void PopupBuilder::Show() { SequenceManager::Instance()->Queue(*this); }
void PopupBuilder::Hide() { Popup::HidePopup(*this); }
void PopupBuilder::Confirm() { confirmAction.Invoke(); }
void PopupBuilder::Cancel() { cancelAction.Invoke(); }

std::optional<std::string> PopupBuilder::Title() const { return TextOrNone(title); }
std::optional<std::string> PopupBuilder::Message() const { return TextOrNone(message); }

IPopupData::Action PopupBuilder::ConfirmAction() {
    if (!showConfirm) return {};
    Engine::Ref<PopupBuilder> self = this;
    return [self] { self->Confirm(); };
}

IPopupData::Action PopupBuilder::CancelAction() {
    if (!showCancel) return {};
    Engine::Ref<PopupBuilder> self = this;
    return [self] { self->Cancel(); };
}

bool PopupBuilder::Complete() const { throw std::logic_error("The method or operation is not implemented."); }

Engine::Routine PopupBuilder::StartTask() {
    Engine::Ref<PopupBuilder> self = this;
    Popup::ShowPopup(*this);
    for (;;) {
        Popup* view = self ? Popup::FindPopup(popupType) : nullptr;
        if (!view || !view->GetSceneObject().ActiveInHierarchy()) break;
        co_await Engine::NextFrame{};
    }
    if (self) SequenceManager::Instance()->StartNext(*this);
}

bool PopupBuilder::ApplyPatch() {
    if (!Key::ApplyPatch()) return false;
    auto* registered = PatchTarget<PopupBuilder>("a popup");
    if (!registered) return false;
    registered->priority = priority;
    registered->title = title;
    registered->message = message;
    registered->icon = icon;
    registered->audio = audio;
    registered->additionalContent = additionalContent;
    registered->showConfirm = showConfirm;
    registered->confirmAction = confirmAction;
    registered->showCancel = showCancel;
    registered->cancelAction = cancelAction;
    return true;
}

}  // namespace Ostrello
