/*
 * Times a UI display turning a new number into text on each iteration, and reports the average
 * allocations per call. The display shares its object with a text component, and nothing steps the
 * world, so layout and drawing are not in the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/registration.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/registration.h"
#include "foundation/ui/ui_display.h"
#include "platform/clock.h"
#include "support/allocation_counter.h"

namespace {

// A score display reformatting a changing number every frame: once its buffer and its text have
// room, writing a number allocates nothing.
void UIDisplayReformat(benchmark::State& state) {
    Engine::RegisterEngineTypes();
    Ostrello::RegisterFoundationTypes();
    Engine::ManualClock clock({0, Engine::DateTimeKind::Utc});
    auto world = std::make_unique<Engine::World>(clock);
    Engine::SceneObject& object = world->CreateScene("Bench").CreateObject("Score");
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::Text>();
    auto& display = object.AddComponent<Ostrello::UIDisplay>();
    display.format = "{0:N2}";
    // Sizes the storage before counting starts: this gives "1,234,567.00", 12 characters, while
    // the loop's longest text is like "99,999.00", 9 characters.
    display.SetDisplayText(1234567.0);
    int value = 0;
    const std::uint64_t before = Testing::Allocations();
    for (auto _ : state) {
        // Runs through 0 to 99999 and round again, so consecutive calls never carry the same
        // number.
        display.SetDisplayText(value++ % 100000);
        benchmark::DoNotOptimize(display.Buffer().data());
    }
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
}
BENCHMARK(UIDisplayReformat);

}  // namespace
