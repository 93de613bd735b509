#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/render_fixture.h"
#include "support/log_capture.h"

#include "engine/graphics/graphics_context.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input_state.h"
#include "engine/registration.h"
#include "engine/render/render_target.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "platform/clock.h"

namespace Testing {

inline std::string SquareSvg(const std::string& fill, int size = 100) {
    std::string side = std::to_string(size);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + R"(" height=")" + side +
           R"("><rect width=")" + side + R"(" height=")" + side + R"(" fill=")" + fill + R"("/></svg>)";
}

/// Writes what each pointer handler of its object receives, in order.
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    void OnPointerEnter(Engine::PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(Engine::PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(Engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(Engine::PointerEventData& event) override {
        events.push_back("drag");
        dragged += event.delta;
    }
    void OnEndDrag(Engine::PointerEventData&) override { events.push_back("end"); }

    /// The events other than enter, exit and drag, joined by spaces.
    std::string Presses() const {
        std::string joined;
        for (const std::string& event : events)
            if (event != "enter" && event != "exit" && event != "drag")
                joined += (joined.empty() ? "" : " ") + event;
        return joined;
    }

    std::vector<std::string> events;
    Engine::Vector2 dragged{0, 0};
};

/// A world with a screen canvas on the shared offscreen device, an event system, and input fed
/// as the window would, stepped by explicit frame times.
class UiTest : public RenderTest {
public:
    ~UiTest() override { world_.reset(); }

protected:
    UiTest() : clock_({Engine::TimeSpan::TicksPerSecond * 1'000'000, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Engine::TypeRegistry::Add<PointerRecorder, Engine::Component>("PointerRecorder");
        world_ = std::make_unique<Engine::World>(clock_);
        scene_ = &world_->CreateScene("Interface", 0);
        world_->AddSystem(Input());
        Engine::GraphicsContext::Current().device = &Device();
        SetScreen({540, 960});
        Engine::SceneObject& events = scene_->CreateObject("Events");
        eventSystem_ = &events.AddComponent<Engine::EventSystem>();
        canvas_ = &MakeCanvas("Canvas");
    }

    Engine::InputState& Input() { return world_->RunStatic<Engine::InputState>(); }

    void SetScreen(Engine::Vector2Int pixels) {
        Engine::Screen::State().size = pixels;
        Input().SetScreenSize(pixels);
    }

    /// A screen canvas laid out for 1080 x 1920 units.
    Engine::SceneObject& MakeCanvas(const std::string& name) {
        Engine::SceneObject& object = scene_->CreateObject(name);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::CanvasScaler>();
        return object;
    }

    /// A child element with its pivot at `centre` units from the parent's centre.
    Engine::RectTransform& Element(Engine::SceneObject& parent, const std::string& name,
                                   Engine::Vector2 centre, Engine::Vector2 size) {
        Engine::SceneObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return rect;
    }

    void Step(int count = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(seconds);
            world_->Step(seconds);
        }
    }

    /// Screen pixels of a point `units` from the canvas's centre, at the screen's scale.
    Engine::Vector2 Pixels(Engine::Vector2 units) const {
        Engine::Vector2 screen(Engine::Screen::State().size);
        return screen / 2.0f + units * (screen.x / 1080.0f);
    }

    void Tap(Engine::Vector2 units) {
        Input().PointerDown(0, Pixels(units));
        Step();
        Input().PointerUp(0, Pixels(units));
        Step();
    }

    /// Down at `from`, then `steps` frames of moving to `to`, then up there; all in units.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4, double seconds = 1.0 / 30) {
        Input().PointerDown(0, Pixels(from));
        Step(1, seconds);
        for (int i = 1; i <= steps; ++i) {
            Input().PointerMove(
                0, Pixels(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
            Step(1, seconds);
        }
        Input().PointerUp(0, Pixels(to));
        Step(1, seconds);
    }

    /// The overlay drawn over black on a target of the screen's size.
    Engine::Image Draw() {
        Engine::Vector2Int size = Engine::Screen::State().size;
        Engine::RenderTarget target(Device(), size, 1);
        Engine::RenderSystem::Current().DrawFrame(&target);
        Device().SetTarget(nullptr);
        return target.ReadPixels();
    }

    /// The pixel at a point in units from the canvas's centre.
    Engine::Vector4 PixelAt(const Engine::Image& image, Engine::Vector2 units) const {
        Engine::Vector2 pixel = Pixels(units);
        return At(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    LogCapture log_;
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    Engine::Scene* scene_;
    Engine::EventSystem* eventSystem_;
    Engine::SceneObject* canvas_;
};

}  // namespace Testing
