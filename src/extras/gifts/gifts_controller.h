#pragma once

#include <cstddef>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Ostrello {
class TemplateConnection;
}
class GameplayGift;

/// Shows a gift beside the played tree every `createTimer` seconds, drawn from a deck shuffled
/// once in which each kind occurs as often as its "Frequency" row says, and only at or above its
/// "TreeLevel". The deck is used up once, however often the tree screen opens.
class GiftsController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GiftsController>& type);

    /// Shows the gift of that kind, logging an error when the scene has none.
    void ShowGift(Ostrello::TemplateConnection* giftData);
    void ClearGifts();

    std::vector<Engine::Ref<GameplayGift>> gifts;
    float createTimer = 500;  // seconds of game time
    std::vector<Engine::Ref<Ostrello::TemplateConnection>> giftOds;
    std::size_t index = 0;  // the next draw

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Routine DrawGifts();

    Engine::RoutineHandle drawing_;
};
