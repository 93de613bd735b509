#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/maths.h"
#include "engine/window/screen.h"

namespace Engine {

class Application;
class GraphicsDevice;
class InputState;

/// The game's window on the desktop: portrait by default and fitting the screen, sharp on
/// high-density displays. It turns the desktop's events into input (the mouse is a finger, the
/// wheel a pinch, real touches are touches) and into the application's moments: focus, pause
/// while minimised, and quitting when it is closed.
class Window {
public:
    struct Settings {
        std::string title = "Ambergrove";
        std::optional<Vector2Int> size;  // window units; default: portrait, fitting the desktop
        bool visible = true;
    };

    /// Null, with the reason logged, when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GraphicsDevice& Device() const { return *device_; }

    /// Hands what the desktop sent since the last call to `app`; false once the window was closed.
    /// While minimised it waits for events for up to `idleSeconds` instead of returning at once.
    bool PumpEvents(Application& app, InputState& input, double idleSeconds);
    bool IsMinimised() const { return minimised_; }
    Vector2Int DrawableSize() const;
    /// Reshapes the window for a portrait or landscape request.
    void SetOrientation(ScreenOrientation orientation);
    /// The window's icon, from RGBA pixels with rows from the top.
    void SetIcon(const std::uint8_t* rgba, Vector2Int size);

private:
    explicit Window(std::unique_ptr<GraphicsDevice> device);
    Vector2 ToPixels(float x, float y) const;

    std::unique_ptr<GraphicsDevice> device_;
    bool minimised_ = false;
    bool closed_ = false;
    int wheelPinches_ = 0;
};

}  // namespace Engine
