#pragma once

#include <string>
#include <string_view>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Ostrello {
class Popup;
}

namespace Ambergrove {

/// Tells the player, once, that their saved game was found damaged and set aside. When the
/// application has such news, a start-up hook places the notice's template among the objects kept
/// across scene loads; this component on it shows the news through its popup view, and confirming
/// removes the notice. The player reads a plain sentence; where the old file went is in the log.
class StoreNotice : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StoreNotice>& type);

    static constexpr std::string_view TemplatePath = "templates/app/store-notice";
    /// The start-up hook.
    static void PlaceIfNeeded();

    Engine::Ref<Ostrello::Popup> popup;
    std::string title = "A fresh start";
    std::string message =
        "Your saved garden could not be read, so the game starts afresh. The old file has been kept.";

protected:
    void OnStarted() override;

private:
    Engine::Routine ShowWhenListening();
};

}  // namespace Ambergrove
