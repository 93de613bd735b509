#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class AudioClip;
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Ostrello {

/// The content of one popup. A part that is none is not shown.
class IPopupData {
public:
    using Action = std::function<void()>;

    virtual ~IPopupData() = default;

    virtual std::optional<std::string> Title() const = 0;
    virtual std::optional<std::string> Message() const = 0;
    virtual Engine::Sprite* Icon() const = 0;
    virtual Engine::AudioClip* Audio() const = 0;
    /// The type of view that shows it.
    virtual std::string PopupType() const = 0;
    /// A template object, instantiated into the view.
    virtual Engine::SceneObject* AdditionalContent() const = 0;
    /// Empty: no confirm button.
    virtual Action ConfirmAction() = 0;
    /// Empty: no cancel button.
    virtual Action CancelAction() = 0;
};

}  // namespace Ostrello
