/*
 * Keeps the active controls of all keepers in one list sorted by weight, where the last one has
 * its scale applied. Enabling a control inserts it and starts a wait that removes it after
 * `controlTime`; disabling removes it too. `Remove` then hands the scale to the top control that
 * is left, or sets it back to 1 when there is none.
 */
#include "services/timing/time_scale_control.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/world.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {
namespace {
struct Stack {
    std::vector<Engine::Ref<TimeScaleControl>> controls;
};
}  // namespace

void TimeScaleControl::Describe(Engine::TypeBuilder<TimeScaleControl>& type) {
    type.Field("timeObject", &TimeScaleControl::timeObject)
        .Field("weight", &TimeScaleControl::weight)
        .Field("scale", &TimeScaleControl::scale)
        .Field("controlTime", &TimeScaleControl::controlTime)
        .Method("Apply", &TimeScaleControl::Apply)
        .Method("Remove", &TimeScaleControl::Remove);
}

std::vector<Engine::Ref<TimeScaleControl>>& TimeScaleControl::timeControls() {
    return Engine::World::Current().RunStatic<Stack>().controls;
}

void TimeScaleControl::OnCreated() {
    Component::OnCreated();
    ResolveKeeper();
}

void TimeScaleControl::OnSettingsChanged() {
    Component::OnSettingsChanged();
    ResolveKeeper();
}

void TimeScaleControl::ResolveKeeper() {
    time = ExtensionMethods::Validate<ITimeKeeper>(timeObject, timeObject);
}

void TimeScaleControl::OnEnabled() {
    Component::OnEnabled();
    if (!time) {
        // Without a keeper it would only hold back the controls below it.
        Engine::Log::Error("{} has no time keeper to control", GetSceneObject().Path());
        return;
    }
    auto& controls = timeControls();
    // Finds the first heavier control, so among equal weights the newest goes last and wins. A
    // weight of 1 added to 0, 1, 2 lands before the 2 and is not applied yet.
    auto above = std::ranges::find_if(
        controls, [&](const auto& control) { return control && control->weight > weight; });
    controls.insert(above, this);
    if (controls.back() == this) Apply();
    StartRoutine(RemoveAfter(controlTime));
}

void TimeScaleControl::OnDisabled() {
    Component::OnDisabled();
    Remove();
}

Engine::Routine TimeScaleControl::RemoveAfter(float seconds) {
    // Counts real time, so a control that sets the scale to 0 still runs out.
    co_await Engine::RealSeconds{seconds};
    Remove();
}

void TimeScaleControl::Apply() {
    if (ITimeKeeper* keeper = time.Get()) keeper->SetTimeScale(scale);
}

void TimeScaleControl::Remove() {
    auto& controls = timeControls();
    // Drops dead references as well, because the code below dereferences the entries without a
    // check.
    std::erase_if(controls, [&](const auto& control) { return !control || control == this; });
    ITimeKeeper* keeper = time.Get();
    if (controls.empty()) {
        if (keeper) keeper->SetTimeScale(1);
        return;
    }
    TimeScaleControl& top = *controls.back();
    top.Apply();
    // The top control may drive another keeper, which would leave this one at the removed scale.
    // Its own heaviest control, found by searching from the end, then sets it, or 1 if it has
    // none.
    if (!keeper || top.time == keeper) return;
    auto own = std::ranges::find_if(controls.rbegin(), controls.rend(),
                                    [&](const auto& control) { return control->time == keeper; });
    keeper->SetTimeScale(own != controls.rend() ? (*own)->scale : 1);
}

}  // namespace Ostrello
