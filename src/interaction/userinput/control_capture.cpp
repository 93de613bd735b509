/*
 * Keeps a stack of captures for each key and, when the key goes down, triggers only the top one.
 * Captures push themselves from OnStarted, or from OnEnabled once started, and OnDisabled has the
 * manager clear the top of the stack. The stacks are run-wide data, while the manager component
 * polls the keys in OnFrame.
 */
#include "interaction/userinput/control_capture.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"

namespace Ostrello::Control::UserInput {

void ControlCaptureManager::Describe(Engine::TypeBuilder<ControlCaptureManager>&) {}

ControlCaptureManager::Stack& ControlCaptureManager::Controls::Of(Engine::KeyCode key) {
    for (auto& [code, stack] : stacks)
        if (code == key) return stack;
    // An unknown key gets an empty stack at the end of the list, so callers need no check for a
    // missing one.
    return stacks.emplace_back(key, Stack{}).second;
}

ControlCaptureManager::Controls& ControlCaptureManager::AllControls() {
    return Engine::World::Current().RunStatic<Controls>();
}

void ControlCaptureManager::Register(ControlCapture& capture) {
    Instance();  // the manager that raises the presses, made when the scene has none
    AllControls().Of(capture.Key()).push_back(&capture);
}

// Stops at the first living capture on an active object and leaves what lies below. In a stack A,
// B, C from the bottom, with the objects of B and C inactive, C and B go and A stays.
void ControlCaptureManager::PopGone(Stack& stack) {
    while (!stack.empty()) {
        ControlCapture* top = stack.back().Get();
        if (top && top->GetSceneObject().ActiveInHierarchy()) return;
        stack.pop_back();
    }
}

void ControlCaptureManager::Deregister(const ControlCapture& capture) {
    PopGone(AllControls().Of(capture.Key()));
}

void ControlCaptureManager::OnFrame() {
    Controls& controls = AllControls();
    // By index: a capture's event may register another key, which the walk then reaches too.
    for (std::size_t i = 0; i < controls.stacks.size(); ++i) {
        if (!Engine::Input::GetKeyDown(controls.stacks[i].first)) continue;
        Stack& stack = controls.stacks[i].second;
        // A capture destroyed while its object stayed active is not raised.
        while (!stack.empty() && !stack.back()) stack.pop_back();
        if (stack.empty()) continue;
        // Copied out of the stack, which is not touched after Trigger, because the event may
        // register or deregister captures and so change it.
        Engine::Ref<ControlCapture> top = stack.back();
        top->Trigger();
    }
}

void ControlCapture::Describe(Engine::TypeBuilder<ControlCapture>& type) {
    type.Field("key", &ControlCapture::key);
    type.Field("onCapture", &ControlCapture::onCapture);
    type.Method("Trigger", &ControlCapture::Trigger);
}

void ControlCapture::OnStarted() {
    ControlCaptureManager::Register(*this);
    initialized = true;
}

void ControlCapture::OnEnabled() {
    // Does nothing before OnStarted has run, so the first enabling does not push the capture a
    // second time.
    if (initialized) ControlCaptureManager::Register(*this);
}

void ControlCapture::OnDisabled() {
    if (initialized && !ControlCaptureManager::Quiting()) ControlCaptureManager::Deregister(*this);
}

}  // namespace Ostrello::Control::UserInput
