/*
 * Chooses at the start between the teaser scene and this object's timeline by a stored number: 0
 * or no entry leads to the teaser, anything else to the timeline. The number is written only when
 * the teaser's end event arrives, so a teaser broken off before that plays again at the next
 * start.
 */
#include "garden/screens/introduction_controller.h"

#include "engine/animation/playable_director.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "services/events/global_event.h"

void IntroductionController::Describe(Engine::TypeBuilder<IntroductionController>& type) {
    type.Field("teaserScene", &IntroductionController::teaserScene)
        .Field("teaserPrefsKey", &IntroductionController::teaserPrefsKey)
        .Field("teaserStartEvent", &IntroductionController::teaserStartEvent)
        .Field("teaserEndHandler", &IntroductionController::teaserEndHandler);
}

void IntroductionController::OnStarted() {
    if (Ostrello::PersistentData::GetInt(teaserPrefsKey, 0) != 0) {
        if (auto* timeline = GetComponent<Engine::PlayableDirector>()) timeline->Play();
        return;
    }
    Engine::World::Current().LoadScene(teaserScene, Engine::LoadSceneMode::Additive);
    if (Ostrello::GlobalEvent* started = teaserStartEvent.Get()) started->InvokeGlobal();
    // Only the teaser's path listens for the end event; later starts have nothing left to
    // remember.
    teaserEndHandler.Initialize(*this, {[this](const std::any& value) { OnTeaserComplete(value); }});
}

void IntroductionController::OnTeaserComplete(const std::any& /*value*/) {
    Ostrello::PersistentData::SetInt(teaserPrefsKey, 1);
}
