#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/input/key_code.h"
#include "engine/scene/world.h"

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as this frame sees it. Positions are in pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};  // since the last frame
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

/// What the player's hands did. The window (or the playtest runner) feeds events between frames;
/// at the start of each frame they become that frame's state, at most one press or release per key
/// or pointer a frame, so that a quick tap is still seen going down and then up.
class InputState : public FrameSystem {
public:
    // Fed between frames. Pointer 0 is the mouse, which acts as a finger while its button is down.
    void PointerDown(int pointer, Vector2 pixels);
    void PointerMove(int pointer, Vector2 pixels);
    void PointerUp(int pointer, Vector2 pixels);
    /// Lifts every finger (the window lost focus): their touches end as cancelled.
    void CancelPointers();
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// Text typed on the keyboard, in UTF-8, as the window's text input gives it.
    void TextTyped(std::string_view utf8);
    /// The mouse wheel, in notches (positive away from the player).
    void Wheel(float notches);
    /// Whatever is fed after this waits for the next frame (a synthesised gesture's steps).
    void FrameBreak();
    /// The device's acceleration in units of gravity; none where the device has no sensor.
    void SetAcceleration(std::optional<Vector3> acceleration) { acceleration_ = acceleration; }
    void SetScreenSize(Vector2Int pixels) { screenSize_ = pixels; }

    void OnInput() override;

    // Read during the frame.
    const std::vector<Touch>& Touches() const { return touches_; }
    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MouseDelta() const { return mouseDelta_; }
    float WheelDelta() const { return wheel_; }
    /// The text typed this frame, in UTF-8.
    const std::string& TypedText() const { return typed_; }
    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].downFrame == frame_; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].upFrame == frame_; }
    bool AnyKeyDown() const;
    /// The named axes "Horizontal", "Vertical", "Mouse X", "Mouse Y" and "Mouse ScrollWheel", eased
    /// towards where the keys point; 0 for an unknown name.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    /// The named buttons "Fire1", "Fire2", "Jump" and "Submit", "Cancel".
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    std::optional<Vector3> Acceleration() const { return acceleration_; }
    Vector2Int ScreenSize() const { return screenSize_; }

private:
    enum class EventKind : std::uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp, Wheel, Text, Break };
    struct Event {
        EventKind kind;
        int pointer;
        Vector2 position;
        KeyCode key;
        float amount;
        std::string text;
    };
    struct KeyState {
        static constexpr std::uint64_t Never = UINT64_MAX;
        bool held = false;
        std::uint64_t downFrame = Never;
        std::uint64_t upFrame = Never;
    };
    struct Pointer {
        int id;
        Vector2 position;
        Vector2 previous;
        bool down;
        bool endedThisFrame;
        TouchPhase phase;
        std::uint64_t changedFrame;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    bool Apply(const Event& event);
    Pointer* FindPointer(int id);
    void UpdateAxes(float seconds);
    float KeyAxis(KeyCode negative1, KeyCode negative2, KeyCode positive1, KeyCode positive2) const;
    const std::array<KeyCode, 2>* ButtonKeys(std::string_view name) const;

    std::vector<Event> queue_;
    std::vector<Pointer> pointers_;
    std::vector<Touch> touches_;
    std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    std::uint64_t frame_ = 0;
    Vector2 mousePosition_{0, 0};
    Vector2 mouseDelta_{0, 0};
    float wheel_ = 0;
    std::string typed_;
    float horizontal_ = 0;
    float vertical_ = 0;
    std::optional<Vector3> acceleration_;
    Vector2Int screenSize_{0, 0};
};

/// The current run's input, for components to read.
namespace Input {
InputState& State();
int TouchCount();
const Touch& GetTouch(int index);
Vector2 MousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
bool HasAccelerometer();
/// In units of gravity; upright portrait reads (0, -1, 0). Zero without a sensor.
Vector3 Acceleration();
}  // namespace Input

}  // namespace Engine
