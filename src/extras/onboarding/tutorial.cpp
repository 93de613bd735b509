/*
 * Turns the configured objects into sequenced steps on load and plays them one after another in a
 * routine run by the application manager. The routine puts the step whose turn it is in `current`,
 * which is where `Skip` finds it. The stored counter rises only at the end of the routine, so a
 * run cut short is not counted.
 */
#include "extras/onboarding/tutorial.h"

#include <cstdint>

#include "base/log.h"
#include "foundation/application/application_manager.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void Tutorial::Describe(Engine::TypeBuilder<Tutorial>& type) {
    type.Field("inversePlay", &Tutorial::inversePlay)
        .Field("showAmount", &Tutorial::showAmount)
        .Field("sequenceObjects", &Tutorial::sequenceObjects)
        .Method("Play", &Tutorial::Play)
        .Method("Skip", &Tutorial::Skip);
}

void Tutorial::OnAfterLoad() {
    Key::OnAfterLoad();
    // Emptied first, so that loading again does not double the steps.
    sequence.clear();
    for (ISequenced* step : ExtensionMethods::Validate<ISequenced>(sequenceObjects))
        sequence.emplace_back(step);
}

int Tutorial::PlayCount() { return Load<std::int32_t>(PREFS_PREFIX, 0); }

void Tutorial::Play(bool forcePlay) {
    // With `showAmount` 1, a counter of 0 plays and a counter of 1 returns; `inversePlay` swaps
    // the two.
    if (!forcePlay && (PlayCount() < showAmount) == inversePlay) return;
    if (ApplicationManager* manager = ApplicationManager::Instance())
        manager->StartRoutine(PlaySequence(this));
}

void Tutorial::Skip() {
    if (ISequenced* step = current.Get()) step->SkipTask();
}

Engine::Routine Tutorial::PlaySequence(Engine::Ref<Tutorial> self) {
    if (self->debug) Engine::Log::Info("Starting tutorial {}", self->name);
    // A copy, so the loops stay valid if the tutorial is reloaded or goes away during a wait.
    const std::vector<Engine::Ref<ISequenced>> steps = self->sequence;
    for (const Engine::Ref<ISequenced>& step : steps)
        if (step) step->BeforeTask();
    // Steps that are none, or gone by their turn, are passed over.
    for (const Engine::Ref<ISequenced>& step : steps) {
        if (!step || !self) continue;
        self->current = step;
        Engine::Routine task = step->StartTask();
        co_await task;
    }
    if (!self) co_return;
    self->current.Reset();
    if (self->debug) Engine::Log::Info("Ending tutorial {}", self->name);
    self->Save(PREFS_PREFIX, self->PlayCount() + 1);
}

}  // namespace Ostrello
