#pragma once

#include "engine/object/event.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Passes the application's pause and focus changes on to designer-bound events.
class ApplicationPauseEvents : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ApplicationPauseEvents>& type);

    Engine::Event<> onPause;
    Engine::Event<> onResume;
    Engine::Event<> onFocusLost;
    Engine::Event<> onFocusGained;

protected:
    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool hasFocus) override;
};

}  // namespace Ostrello
