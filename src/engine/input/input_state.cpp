/*
 * Queues input events as they arrive and plays them into per-frame state once a frame. The
 * functions that receive events only append; OnInput sets the frame number, applies events in
 * order, then derives touches, mouse movement and eased axes from the result. An event that would
 * hide an earlier change of the same key or pointer in one frame stops the playback, and it and
 * all after it wait. The functions in Input read the state that belongs to the current world's
 * run.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// How fast the eased axes follow the keys, in units a second, as players of keyboard games expect.
constexpr float AxisSensitivity = 3;
constexpr float AxisGravity = 3;
// Pointer movement in pixels to "Mouse X"/"Mouse Y" units.
constexpr float MouseAxisScale = 0.1f;

float Ease(float current, float target, float seconds) {
    // Going from 0.8 towards -1 starts at 0, so the axis answers the new direction at once.
    if (target != 0 && current * target < 0) current = 0;  // reversing snaps through zero
    float rate = target == 0 ? AxisGravity : AxisSensitivity;
    // At a rate of 3 a second, a frame of 0.1 seconds moves the axis by 0.3, and going from 0 to 1
    // takes a third of a second.
    float step = rate * seconds;
    // Lands exactly on the target when it is within one step, so the axis neither overshoots nor
    // jitters around it.
    if (std::abs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

}  // namespace

void InputState::PointerDown(int pointer, Vector2 pixels) {
    queue_.push_back({EventKind::Down, pointer, pixels, {}, 0, {}});
}
void InputState::PointerMove(int pointer, Vector2 pixels) {
    queue_.push_back({EventKind::Move, pointer, pixels, {}, 0, {}});
}
void InputState::PointerUp(int pointer, Vector2 pixels) {
    queue_.push_back({EventKind::Up, pointer, pixels, {}, 0, {}});
}
void InputState::CancelPointers() { queue_.push_back({EventKind::Cancel, 0, {}, {}, 0, {}}); }
void InputState::KeyDown(KeyCode key) { queue_.push_back({EventKind::KeyDown, 0, {}, key, 0, {}}); }
void InputState::KeyUp(KeyCode key) { queue_.push_back({EventKind::KeyUp, 0, {}, key, 0, {}}); }
// Queues a divider: events after it are held back for a later frame than those before it.
void InputState::FrameBreak() { queue_.push_back({EventKind::Break, 0, {}, {}, 0, {}}); }
void InputState::TextTyped(std::string_view utf8) {
    // The text is copied, as the event may wait in the queue after the caller's buffer is gone.
    queue_.push_back({EventKind::Text, 0, {}, {}, 0, std::string(utf8)});
}
void InputState::Wheel(float notches) { queue_.push_back({EventKind::Wheel, 0, {}, {}, notches, {}}); }

// The result points into pointers_, so adding or erasing a pointer makes it invalid.
InputState::Pointer* InputState::FindPointer(int id) {
    for (Pointer& pointer : pointers_)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

// Returns false when the event cannot take effect in this frame; it must then have changed
// nothing, because OnInput leaves it queued and applies it again later. Events that have no
// effect, such as a release without a press, return true so that they do not block the queue.
bool InputState::Apply(const Event& event) {
    switch (event.kind) {
        case EventKind::Down: {
            Pointer* pointer = FindPointer(event.pointer);
            // A pointer lifted in this frame is still listed, so a quick second tap waits and the
            // first one's end is seen.
            if (pointer && pointer->changedFrame == frame_) return false;  // one change a frame
            if (pointer && pointer->down) return true;
            if (!pointer) {
                pointers_.push_back(
                    {event.pointer, event.position, event.position, true, false, TouchPhase::Began, frame_});
            } else {
                *pointer = {event.pointer, event.position,    event.position, true,
                            false,         TouchPhase::Began, frame_};
            }
            // Pointer 0 doubles as the left mouse button, so its presses can be read through the
            // key functions too.
            if (event.pointer == 0) {
                mousePosition_ = event.position;
                KeyState& button = keys_[Index(KeyCode::Mouse0)];
                button.held = true;
                button.downFrame = frame_;
            }
            return true;
        }
        case EventKind::Move: {
            if (event.pointer == 0) mousePosition_ = event.position;  // the mouse moves without a press too
            // Moving without a press changes only the mouse position; it makes no pointer and so
            // no touch.
            if (Pointer* pointer = FindPointer(event.pointer); pointer && pointer->down)
                pointer->position = event.position;
            return true;
        }
        case EventKind::Up: {
            Pointer* pointer = FindPointer(event.pointer);
            if (!pointer || !pointer->down) return true;
            // A press and release that arrive together are spread over two frames, so the game
            // sees the pointer down for at least one.
            if (pointer->changedFrame == frame_) return false;
            pointer->down = false;
            pointer->position = event.position;
            pointer->phase = TouchPhase::Ended;
            pointer->changedFrame = frame_;
            if (event.pointer == 0) {
                mousePosition_ = event.position;
                KeyState& button = keys_[Index(KeyCode::Mouse0)];
                button.held = false;
                button.upFrame = frame_;
            }
            return true;
        }
        case EventKind::Cancel: {
            // Cancelling does not wait, even for a pointer or key that changed in this frame. Keys
            // are released along with the pointers, so none stays held if its own release does not
            // arrive.
            for (Pointer& pointer : pointers_) {
                if (!pointer.down) continue;
                pointer.down = false;
                pointer.phase = TouchPhase::Canceled;
                pointer.changedFrame = frame_;
            }
            for (KeyState& key : keys_) {
                if (!key.held) continue;
                key.held = false;
                key.upFrame = frame_;
            }
            return true;
        }
        case EventKind::KeyDown: {
            KeyState& key = keys_[Index(event.key)];
            // One change a frame for each key. After that frame, repeated presses of a held key
            // pass through without renewing downFrame, so they do not count as new presses.
            if (key.downFrame == frame_ || key.upFrame == frame_) return false;
            if (!key.held) {
                key.held = true;
                key.downFrame = frame_;
            }
            return true;
        }
        case EventKind::KeyUp: {
            KeyState& key = keys_[Index(event.key)];
            if (!key.held) return true;
            // The release waits a frame when the press came in this one, so that the key is seen
            // held.
            if (key.downFrame == frame_) return false;
            key.held = false;
            key.upFrame = frame_;
            return true;
        }
        case EventKind::Wheel:
            // Adds up over the frame, as typed text does; OnInput resets both before applying
            // events.
            wheel_ += event.amount;
            return true;
        case EventKind::Text:
            typed_ += event.text;
            return true;
        case EventKind::Break:
            return true;  // handled by OnInput
    }
    return true;
}

void InputState::OnInput() {
    World& world = World::Current();
    // Must be set first: the clean-up below and Apply both compare against it.
    frame_ = world.GetTime().frameCount;
    float seconds = world.GetTime().unscaledDeltaTime;

    // A lifted or cancelled pointer stays through the frame in which it ended, so its last phase
    // can be read, and goes here at the next.
    std::erase_if(pointers_,
                  [&](const Pointer& pointer) { return !pointer.down && pointer.changedFrame < frame_; });
    for (Pointer& pointer : pointers_) {
        // Taken before events are applied, so that the difference afterwards is this frame's
        // movement alone.
        pointer.previous = pointer.position;
        if (pointer.changedFrame < frame_) pointer.phase = TouchPhase::Stationary;
    }
    Vector2 previousMouse = mousePosition_;
    wheel_ = 0;
    typed_.clear();

    // Events wait for a later frame once one of them has to, so that their order is kept.
    std::size_t applied = 0;
    while (applied < queue_.size()) {
        const Event& event = queue_[applied];
        if (event.kind == EventKind::Break) {
            // A break at the front has done its work and is consumed; one met later ends the frame
            // and stays queued to be the front next time. For break, A, break, B, this frame
            // applies A and the next applies B. Two breaks in a row give a frame without events.
            if (applied > 0) break;  // the rest belongs to the next frame
            ++applied;
            continue;
        }
        // For press A, release A, press B in one batch, the first frame applies only press A; B
        // waits behind the release although it could have been applied.
        if (!Apply(event)) break;
        ++applied;
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

    touches_.clear();
    for (Pointer& pointer : pointers_) {
        // Only a stationary pointer turns into a moved one, so a pointer that began or ended in
        // this frame keeps that phase even if it also moved.
        if (pointer.phase == TouchPhase::Stationary && pointer.position != pointer.previous)
            pointer.phase = TouchPhase::Moved;
        touches_.push_back(
            {pointer.id, pointer.position, pointer.position - pointer.previous, seconds, pointer.phase, 1});
    }
    mouseDelta_ = mousePosition_ - previousMouse;
    // Comes after the events, so the axes ease towards the keys as they are in this frame.
    UpdateAxes(seconds);
}

float InputState::KeyAxis(KeyCode negative1, KeyCode negative2, KeyCode positive1, KeyCode positive2) const {
    float value = 0;
    // Two keys for the same direction count once, and opposite directions cancel: A with the left
    // arrow gives -1, A with D gives 0.
    if (GetKey(negative1) || GetKey(negative2)) value -= 1;
    if (GetKey(positive1) || GetKey(positive2)) value += 1;
    return value;
}

void InputState::UpdateAxes(float seconds) {
    horizontal_ = Ease(horizontal_, GetAxisRaw("Horizontal"), seconds);
    vertical_ = Ease(vertical_, GetAxisRaw("Vertical"), seconds);
}

float InputState::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal") return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    if (name == "Vertical") return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    if (name == "Mouse X") return mouseDelta_.x * MouseAxisScale;
    if (name == "Mouse Y") return mouseDelta_.y * MouseAxisScale;
    if (name == "Mouse ScrollWheel") return wheel_ * MouseAxisScale;
    // An unknown name reads as an axis at rest, not as an error.
    return 0;
}

float InputState::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return horizontal_;
    if (name == "Vertical") return vertical_;
    // Only the two keyboard axes are eased; mouse and wheel are already amounts for this frame and
    // pass through as they are.
    return GetAxisRaw(name);
}

const std::array<KeyCode, 2>* InputState::ButtonKeys(std::string_view name) const {
    // Static, so the pointers returned stay valid after the call. KeyCode::None fills the second
    // place of a button with one key, and the readers below skip it.
    static const std::array<KeyCode, 2> fire1{KeyCode::LeftControl, KeyCode::Mouse0};
    static const std::array<KeyCode, 2> fire2{KeyCode::LeftAlt, KeyCode::Mouse1};
    static const std::array<KeyCode, 2> jump{KeyCode::Space, KeyCode::None};
    static const std::array<KeyCode, 2> submit{KeyCode::Return, KeyCode::None};
    static const std::array<KeyCode, 2> cancel{KeyCode::Escape, KeyCode::None};
    if (name == "Fire1") return &fire1;
    if (name == "Fire2") return &fire2;
    if (name == "Jump") return &jump;
    if (name == "Submit") return &submit;
    if (name == "Cancel") return &cancel;
    return nullptr;
}

bool InputState::GetButton(std::string_view name) const {
    // Null for an unknown name, which makes the button read as not pressed.
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(),
                               [&](KeyCode key) { return key != KeyCode::None && GetKey(key); });
}

bool InputState::GetButtonDown(std::string_view name) const {
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(),
                               [&](KeyCode key) { return key != KeyCode::None && GetKeyDown(key); });
}

bool InputState::GetButtonUp(std::string_view name) const {
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(),
                               [&](KeyCode key) { return key != KeyCode::None && GetKeyUp(key); });
}

bool InputState::AnyKeyDown() const {
    // Covers the left mouse button as well, so a press by pointer 0 counts as a key.
    return std::any_of(keys_.begin(), keys_.end(),
                       [&](const KeyState& key) { return key.downFrame == frame_; });
}

namespace Input {
InputState& State() { return World::Current().RunStatic<InputState>(); }
int TouchCount() { return static_cast<int>(State().Touches().size()); }
// The index is checked against the current touches, so one outside 0 to TouchCount() - 1 throws.
// The list is rebuilt each frame; copy a touch to keep it longer.
const Touch& GetTouch(int index) { return State().Touches().at(static_cast<std::size_t>(index)); }
Vector2 MousePosition() { return State().MousePosition(); }
// Buttons other than 0, 1 and 2 map to None, which the down and up queries below answer with
// false.
static KeyCode MouseKey(int button) {
    return button == 0   ? KeyCode::Mouse0
           : button == 1 ? KeyCode::Mouse1
           : button == 2 ? KeyCode::Mouse2
                         : KeyCode::None;
}
bool GetMouseButton(int button) { return State().GetKey(MouseKey(button)); }
bool GetMouseButtonDown(int button) {
    return MouseKey(button) != KeyCode::None && State().GetKeyDown(MouseKey(button));
}
bool GetMouseButtonUp(int button) {
    return MouseKey(button) != KeyCode::None && State().GetKeyUp(MouseKey(button));
}
bool GetKey(KeyCode key) { return State().GetKey(key); }
bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
float GetAxis(std::string_view name) { return State().GetAxis(name); }
float GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }
bool GetButton(std::string_view name) { return State().GetButton(name); }
bool GetButtonDown(std::string_view name) { return State().GetButtonDown(name); }
bool GetButtonUp(std::string_view name) { return State().GetButtonUp(name); }
bool HasAccelerometer() { return State().Acceleration().has_value(); }
// Zero stands in when there is no accelerometer; HasAccelerometer() tells that apart from a
// reading of zero.
Vector3 Acceleration() { return State().Acceleration().value_or(Vector3(0, 0, 0)); }
}  // namespace Input

}  // namespace Engine
