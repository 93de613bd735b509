/*
 * Samples the frame rate in an endless routine and paints the latest text through the immediate
 * GUI. Measure writes the label and OnGui only draws it, so the text stays steady between samples.
 */
#include "services/settings/fps_counter.h"

#include <algorithm>

#include "base/mathf.h"
#include "base/text_format.h"
#include "engine/scene/time.h"

namespace Ostrello {

void FPSCounter::Describe(Engine::TypeBuilder<FPSCounter>& type) {
    type.Field("rect", &FPSCounter::rect)
        .Field("myStyle", &FPSCounter::myStyle)
        .Field("label", &FPSCounter::label)
        .Field("count", &FPSCounter::count);
}

void FPSCounter::OnEnabled() {
    Component::OnEnabled();
    Engine::ImmediateGui::Current().Add(*this, depth_);
}

void FPSCounter::OnStarted() {
    Component::OnStarted();
    StartRoutine(Measure());
}

void FPSCounter::OnDisabled() {
    Component::OnDisabled();
    Engine::ImmediateGui::Current().Remove(*this);
}

void FPSCounter::OnGui(Engine::ImmediateGui& gui) {
    // Works on a copy, so the black text does not alter the configured style.
    Engine::GuiStyle style = myStyle;
    style.textColor = Engine::Color::Black;
    gui.Label(rect, label, style);
}

Engine::Routine FPSCounter::Measure() {
    myStyle.fontSize = 32;
    // Kept in the field, so a later OnEnabled registers with this depth too.
    depth_ = 2;
    Engine::ImmediateGui::Current().Add(*this, depth_);
    while (true) {
        // Any scale other than exactly 1, slow motion included, shows the pause text.
        if (Engine::Time::TimeScale() == 1) {
            co_await Engine::Seconds{0.1f};
            float frame = Engine::Time::DeltaTime();
            // Taken from a single frame, not an average: 0.02 seconds gives 50. A zero frame time
            // gives 0 instead of a division by zero.
            count = frame > 0 ? 1 / frame : 0;
            // The cap keeps the rounded value within int, where the cast would otherwise be
            // undefined for a tiny frame time.
            Engine::FormatTo(label, "FPS :{0}",
                             static_cast<int>(Engine::Mathf::RoundToEven(std::min(count, 1e9f))));
            co_await Engine::Seconds{0.5f};
        } else {
            label = "Pause";
            co_await Engine::Seconds{0.5f};
        }
    }
}

}  // namespace Ostrello
