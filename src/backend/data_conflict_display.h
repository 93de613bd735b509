#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/graphics/text.h"

/// Asks the player which game to keep when the server holds a newer one than the device: it shows
/// both times, and the button confirms the chosen toggle.
class DataConflictDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DataConflictDisplay>& type);

    /// Bound to the toggles' change: the button answers only while a toggle is on.
    void OnToggle(bool on);
    /// Bound to the button: keeps the device's game when `localToggle` is on, else the server's.
    void Choose();

    Engine::Ref<Engine::Text> localDataTimeText;
    Engine::Ref<Engine::Text> serverDataTimeText;
    Engine::Ref<Engine::ToggleGroup> toggleGroup;
    Engine::Ref<Engine::Toggle> localToggle;
    Engine::Ref<Engine::Button> selectButton;

protected:
    /// Hides the dialog until a conflict from the moment it is made, so that it is never there to
    /// be seen or pressed before one, and stays subscribed while hidden.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowConflict();
    bool AnyToggleOn() const;
};
