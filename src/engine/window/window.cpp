/*
 * Opens the game's window and turns SDL events into engine input and application state. Open
 * starts SDL's video, creates the graphics device that owns the native window, and wraps it in a
 * Window. PumpEvents then drains the event queue, converting positions to drawable pixels with the
 * origin at the bottom left before handing them to InputState, and reporting focus and pausing to
 * the Application. Two members outlive a call: closed_, which ends pumping for good, and
 * minimised_, which makes the next pump wait instead of poll.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>

#include "base/log.h"
#include "engine/application.h"
#include "engine/input/input_state.h"
#include "engine/render/graphics_device.h"

namespace Engine {
namespace {

// Real touches take pointer ids from here on; 0 is the mouse, and the wheel's pinch takes 1 and 2.
constexpr int FirstTouchPointer = 10;
// How far apart the wheel's two fingers start, in pixels, and how much a notch moves them.
constexpr float PinchSpan = 200;
constexpr float PinchStepPerNotch = 20;

// Letters, digits and function keys are mapped by their distance from the first of the range,
// which relies on KeyCode keeping A to Z, Alpha0 to Alpha9 and F1 to F12 consecutive. Keys without
// a mapping become None.
KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back button
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

Vector2Int PortraitFittingDesktop() {
    SDL_Rect usable{0, 0, 1080, 1920};
    // Needs SDL's video running. If the bounds cannot be read, a fixed portrait size is used.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {540, 960};
    // Nine by sixteen, as tall as the desktop allows with a margin for the window's frame.
    int height = std::max(1, usable.h * 9 / 10);
    // A usable area 1040 high gives 936 by 526. On a narrow one of 400 by 1000 the first try is
    // 506 wide, too much, so the width becomes 360 and the height follows as 640.
    int width = std::max(1, height * 9 / 16);
    if (width > usable.w) {
        width = std::max(1, usable.w * 9 / 10);
        height = width * 16 / 9;
    }
    return {width, height};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Settings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("There is no display to open the window on: {}", SDL_GetError());
        return nullptr;
    }
    GraphicsSettings graphics;
    graphics.title = settings.title;
    // value_or evaluates its argument even when a size is given, so the desktop is measured either
    // way; the video subsystem must already be up.
    graphics.windowSize = settings.size.value_or(PortraitFittingDesktop());
    graphics.visible = settings.visible;
    std::unique_ptr<GraphicsDevice> device = GraphicsDevice::Create(graphics);
    if (!device) return nullptr;
    auto* window = static_cast<SDL_Window*>(device->NativeWindow());
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_StartTextInput();  // typed text arrives as text events, whatever the keyboard layout
    SDL_SetWindowMinimumSize(window, 1, 1);
    return std::unique_ptr<Window>(new Window(std::move(device)));
}

Window::Window(std::unique_ptr<GraphicsDevice> device) : device_(std::move(device)) {}

Window::~Window() { device_.reset(); }

Vector2Int Window::DrawableSize() const { return device_->DrawableSize(); }

// On a display with two pixels per window unit, a 500 by 900 window has 1000 by 1800 pixels, and
// the point (100, 200) becomes (200, 1400). A window side of zero uses scale 1 instead of dividing
// by it.
Vector2 Window::ToPixels(float x, float y) const {
    Vector2Int window = device_->WindowSize();
    Vector2Int drawable = device_->DrawableSize();
    float scaleX = window.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(window.x) : 1;
    float scaleY = window.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(window.y) : 1;
    // The engine's screen points have their origin at the bottom left.
    return {x * scaleX, static_cast<float>(drawable.y) - y * scaleY};
}

bool Window::PumpEvents(Application& app, InputState& input, double idleSeconds) {
    SDL_Event event;
    bool first = true;
    auto next = [&]() {
        // While minimised, the first fetch sleeps up to idleSeconds for an event, so the loop does
        // not spin; later fetches only poll, and an empty queue ends the loop.
        if (first && minimised_) {
            first = false;
            return SDL_WaitEventTimeout(&event, static_cast<int>(idleSeconds * 1000)) == 1;
        }
        first = false;
        return SDL_PollEvent(&event) == 1;
    };
    while (!closed_ && next()) {
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        closed_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A release outside the window may never be reported, so held pointers are
                        // cancelled before the application hears of the lost focus.
                        input.CancelPointers();
                        app.SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        app.SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        app.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // SHOWN can also arrive for a window that was never minimised, so only a
                        // real return from that state lifts the pause.
                        if (minimised_) {
                            minimised_ = false;
                            app.SetPaused(false);
                        }
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL also makes mouse events out of touches; taking both would press twice for
                // one finger.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the touch itself arrives too
                Vector2 at = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                bool down = event.type == SDL_MOUSEBUTTONDOWN;
                if (event.button.button == SDL_BUTTON_LEFT) {
                    if (down)
                        input.PointerDown(0, at);
                    else
                        input.PointerUp(0, at);
                } else {
                    // Only the left button acts as a pointer. The right one is Mouse1, and the
                    // middle and any side buttons all become Mouse2.
                    KeyCode key = event.button.button == SDL_BUTTON_RIGHT ? KeyCode::Mouse1 : KeyCode::Mouse2;
                    if (down)
                        input.KeyDown(key);
                    else
                        input.KeyUp(key);
                }
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                input.PointerMove(
                    0, ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                // A pinch: two fingers around the pointer move apart for a notch away from the player.
                float notches = event.wheel.preciseY;
                if (notches == 0) break;
                input.Wheel(notches);
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                Vector2 centre = ToPixels(static_cast<float>(x), static_cast<float>(y));
                float before = PinchSpan / 2;
                // Half the span starts at 100 pixels: one notch away gives 120, one towards the
                // player 80. The floor of 1 keeps the two fingers from meeting or crossing on a
                // large scroll.
                float after = std::max(1.0f, before + notches * PinchStepPerNotch);
                // The breaks separate press, spread and release, so the gesture reads as a
                // movement over time and not as one instant.
                input.FrameBreak();
                input.PointerDown(1, centre - Vector2(before, 0));
                input.PointerDown(2, centre + Vector2(before, 0));
                input.FrameBreak();
                input.PointerMove(1, centre - Vector2(after, 0));
                input.PointerMove(2, centre + Vector2(after, 0));
                input.FrameBreak();
                input.PointerUp(1, centre - Vector2(after, 0));
                input.PointerUp(2, centre + Vector2(after, 0));
                ++wheelPinches_;
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vector2Int drawable = device_->DrawableSize();
                // SDL gives touch positions as fractions from the top left, so they scale by the
                // drawable size directly, without ToPixels: (0.25, 0.25) on 1000 by 2000 pixels is
                // (250, 1500).
                Vector2 at{event.tfinger.x * static_cast<float>(drawable.x),
                           (1 - event.tfinger.y) * static_cast<float>(drawable.y)};
                // Depends on the finger's id alone, so press, movement and release of one finger
                // reach the same pointer; id 3 becomes pointer 13.
                int pointer = FirstTouchPointer + static_cast<int>(event.tfinger.fingerId % 1000);
                if (event.type == SDL_FINGERDOWN)
                    input.PointerDown(pointer, at);
                else if (event.type == SDL_FINGERUP)
                    input.PointerUp(pointer, at);
                else
                    input.PointerMove(pointer, at);
                break;
            }
            case SDL_KEYDOWN:
                // Auto-repeat is dropped, so a held key counts as one press; repeated characters
                // still come through the text events.
                if (!event.key.repeat) input.KeyDown(FromSdl(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.KeyUp(FromSdl(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                input.TextTyped(event.text.text);
                break;
            default:
                break;
        }
    }
    // Read after every pump, whatever events came, so resizing needs no case of its own above.
    input.SetScreenSize(device_->DrawableSize());
    return !closed_;
}

void Window::SetOrientation(ScreenOrientation orientation) {
    auto* window = static_cast<SDL_Window*>(device_->NativeWindow());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    bool wantPortrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    bool wantLandscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // Swaps the sides only when the shape disagrees: 1280 by 720 asked for portrait becomes 720 by
    // 1280. A square window, or an orientation that is neither portrait nor landscape, changes
    // nothing.
    if ((wantPortrait && width > height) || (wantLandscape && height > width))
        SDL_SetWindowSize(window, height, width);
}

void Window::SetIcon(const std::uint8_t* rgba, Vector2Int size) {
    // The surface borrows the caller's pixels without copying, so they must stay valid until it is
    // freed below. Rows are tightly packed, four bytes a pixel in the order red, green, blue,
    // alpha. SDL keeps its own copy of the icon, which is why the surface can go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), size.x, size.y,
                                                              32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(static_cast<SDL_Window*>(device_->NativeWindow()), surface);
    SDL_FreeSurface(surface);
}

}  // namespace Engine
