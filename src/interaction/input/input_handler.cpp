/*
 * Polls one button per frame and asks InputController's gate first, so a press made while input is
 * blocked is dropped rather than raised later.
 */
#include "interaction/input/input_handler.h"

#include "engine/input/input_state.h"
#include "interaction/input/input_controller.h"

namespace Ostrello {

void InputHandler::Describe(Engine::TypeBuilder<InputHandler>& type) {
    type.Field("inputKey", &InputHandler::inputKey);
    type.Field("inputAction", &InputHandler::inputAction);
}

void InputHandler::OnFrame() {
    if (InputController::InputEnabled() && Engine::Input::GetButtonDown(inputKey)) inputAction.Invoke();
}

}  // namespace Ostrello
