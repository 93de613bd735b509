/*
 * Keeps the engine's quality level in step with a stored preference, and sets a slider or toggle
 * on the same object to match at creation. Changes go through `desiredValue`: the toggle methods
 * set it and apply it at once, while `SetDesiredValue` only fills it, so `ApplyDesiredValue` has
 * to follow before the level is stored or reaches the engine.
 */
#include "services/settings/quality_control.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "engine/graphics/quality_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/application/persistent_data.h"

namespace Ostrello {

void QualityControl::Describe(Engine::TypeBuilder<QualityControl>& type) {
    type.Field("desiredValue", &QualityControl::desiredValue)
        .Field("onPreApply", &QualityControl::onPreApply)
        .Method("ApplyDesiredValue", &QualityControl::ApplyDesiredValue)
        .Method("SetDesiredValue", &QualityControl::SetDesiredValue)
        .Method("ToggleLowQuality", &QualityControl::ToggleLowQuality)
        .Method("ToggleHighQuality", &QualityControl::ToggleHighQuality);
}

// The level is set directly here, without `onPreApply` or the wait of a frame. The closing
// `ApplyDesiredValue` then finds the engine at that level and normally only stores it.
void QualityControl::OnCreated() {
    Component::OnCreated();
    desiredValue = PersistentData::GetInt(QUALITY_KEY, desiredValue);
    SetQualityLevel(desiredValue);
    // The controls are set without notifying, so that showing the stored level does not come back
    // as a change made by the player.
    if (auto* slider = GetComponent<Engine::Slider>())
        slider->SetValueWithoutNotify(static_cast<float>(desiredValue));
    if (auto* toggle = GetComponent<Engine::Toggle>()) toggle->SetIsOnWithoutNotify(desiredValue == 0);
    ApplyDesiredValue();
}

void QualityControl::ApplyDesiredValue() {
    if (!GetSceneObject().ActiveSelf()) return;
    PersistentData::SetInt(QUALITY_KEY, desiredValue);
    if (Engine::QualitySettings::Current().GetQualityLevel() != desiredValue)
        StartRoutine(ApplyAfterAFrame());
}

// 2147483520 is the largest float below 2^31, so 3e9 ends there and still fits an int. NaN is
// picked out first because `clamp` would hand it through unchanged.
void QualityControl::SetDesiredValue(float level) {
    // Beyond the integers the truncation has no value; such a level is as far as it can go.
    desiredValue = std::isnan(level) ? 0 : static_cast<int>(std::clamp(level, -2147483520.0f, 2147483520.0f));
}

void QualityControl::ToggleLowQuality(bool enabled) {
    desiredValue = enabled ? 0 : HighestLevel();
    ApplyDesiredValue();
}

void QualityControl::ToggleHighQuality(bool enabled) {
    desiredValue = enabled ? HighestLevel() : 0;
    ApplyDesiredValue();
}

Engine::Routine QualityControl::ApplyAfterAFrame() {
    onPreApply.Invoke();
    co_await Engine::NextFrame{};
    // `desiredValue` is read after the wait, so a change made during that frame is the one
    // applied.
    SetQualityLevel(desiredValue);
}

void QualityControl::SetQualityLevel(int level) const {
    try {
        Engine::QualitySettings::Current().SetQualityLevel(level);
    } catch (const std::out_of_range& error) {
        Engine::Log::Error("{}: {}", GetSceneObject().Path(), error.what());
    }
}

// Levels count from 0: with six of them the highest is 5.
int QualityControl::HighestLevel() { return static_cast<int>(Engine::QualitySettings::Levels().size()) - 1; }

}  // namespace Ostrello
