#pragma once

#include <functional>
#include <vector>

#include "animals/visitors/animal_interaction_data.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

/// The meeting point of an interaction being prepared. Each participant registers a callback and
/// reports when it has arrived; when all have, every callback runs and the meeting is over. A
/// participant that gives up, or ten seconds without a report, also ends it. Its object's
/// destruction is what tells the participants that the interaction is over.
class AnimalInteractionTarget : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimalInteractionTarget>& type);

    static constexpr float TimeOutDuration = 10;  // seconds

    void NotifyReady();
    void NotifyInterrupted();
    /// One more participant, whose callback runs when all are ready.
    void RegisterInteraction(std::function<void()> onReadyCallback);
    void RemoveTimeout() { hasTimeout = false; }

    Engine::Ref<AnimalInteractionData> interactionData;
    bool hasTimeout = true;
    std::vector<std::function<void()>> onReady;
    int animalCount = 0;
    int readyCount = 0;
    float startTime = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void End();
};
