/*
 * Formats a price from the entity's data as currency with two decimals and writes it to a text,
 * which is looked up at creation when none was set.
 */
#include "services/entities/entity_price_display.h"

#include "base/text_format.h"
#include "engine/ui/graphics/text.h"

namespace Ostrello {

void EntityPriceDisplay::Describe(Engine::TypeBuilder<EntityPriceDisplay>& type) {
    type.Field("priceKey", &EntityPriceDisplay::priceKey)
        .Field("defaultPrice", &EntityPriceDisplay::defaultPrice)
        .Field("displayText", &EntityPriceDisplay::displayText);
}

void EntityPriceDisplay::OnCreated() {
    EntityDisplay::OnCreated();
    if (!displayText) displayText = GetComponent<Engine::Text>();
}

void EntityPriceDisplay::ShowEntityInfo(Entity* shown) {
    entity = shown;
    Engine::Text* text = displayText.Get();
    // The entity is stored even when there is no text to write to.
    if (!shown || !text) return;
    text->text = Engine::Format("{0:C2}", shown->GetData<float>(priceKey, defaultPrice)).text;
}

}  // namespace Ostrello
