#pragma once

#include <any>
#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/events/event_handler_basic.h"

namespace Ostrello {
class GlobalEvent;
}  // namespace Ostrello

/// The game's opening: on the very first start the teaser scene, loaded over the garden, and on
/// every later start the introduction timeline of this object.
class IntroductionController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IntroductionController>& type);

    /// Remembers that the teaser has been seen.
    void OnTeaserComplete(const std::any& value);

    std::string teaserScene = "Teaser";
    std::string teaserPrefsKey = "TeaserTutrorial";
    Engine::Ref<Ostrello::GlobalEvent> teaserStartEvent;
    Ostrello::EventHandlerBasic teaserEndHandler;  // the event that ends the teaser

protected:
    void OnStarted() override;
};
