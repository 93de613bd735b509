/*
 * Declares the display that puts an entity's price on a text, with a fallback for entities that
 * carry none.
 */
#pragma once

#include <string>

#include "engine/object/ref.h"
#include "services/entities/entity_display.h"

namespace Engine {
class Text;
}

namespace Ostrello {

/// Shows an entity's price as currency, "$0.99".
class EntityPriceDisplay : public EntityDisplay {
public:
    static void Describe(Engine::TypeBuilder<EntityPriceDisplay>& type);

    void ShowEntityInfo(Entity* shown) override;

    std::string priceKey = "Price";
    // Used when the entity has no data under priceKey.
    float defaultPrice = 0.99f;
    Engine::Ref<Engine::Text> displayText;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello
