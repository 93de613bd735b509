#include "interaction/registration.h"

#include "engine/content/asset.h"
#include "engine/object/type_registry.h"
#include "interaction/input/accelerometer_input.h"
#include "interaction/input/control_input.h"
#include "interaction/input/gated_input.h"
#include "interaction/input/input_behaviour.h"
#include "interaction/input/input_block.h"
#include "interaction/input/input_controller.h"
#include "interaction/input/input_handler.h"
#include "interaction/input/scripted_input.h"

namespace Ostrello {
namespace {

void RegisterInput() {
    using Engine::Asset;
    using Engine::Component;
    using Engine::TypeRegistry;
    TypeRegistry::Add<InputController, Component>("InputController");
    TypeRegistry::Add<InputBlock, Component>("InputBlock");
    TypeRegistry::Add<InputHandler, Component>("InputHandler");
    TypeRegistry::AddRecord<ControlInput>("ControlInput");
    TypeRegistry::Add<StandardInput, Asset>("StandardInput");
    TypeRegistry::Add<CrossPlatformUserInput, Asset>("CrossPlatformUserInput");
    TypeRegistry::Add<AccelerometerInput, Asset>("AccelerometerInput");
    TypeRegistry::AddEnum<InputState>("InputState", {{"DOWN", InputState::DOWN}, {"UP", InputState::UP}});
    TypeRegistry::Add<InputBehaviour, Component>("InputBehaviour");
    TypeRegistry::AddRecord<ScriptedInput::AxisInput>("ScriptedInput.AxisInput");
    TypeRegistry::AddRecord<ScriptedInput::ButtonInput>("ScriptedInput.ButtonInput");
    TypeRegistry::Add<ScriptedInput, Component>("ScriptedInput");
}

}  // namespace

void RegisterInteractionTypes() { RegisterInput(); }

}  // namespace Ostrello
