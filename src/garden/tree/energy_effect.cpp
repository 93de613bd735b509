#include "garden/tree/energy_effect.h"

#include <string>

void EnergyEffect::Describe(Engine::TypeBuilder<EnergyEffect>& type) {
    type.Field("richText", &EnergyEffect::richText).Field("text", &EnergyEffect::text);
}

void EnergyEffect::Initialize(int value) {
    const std::string shown = "+" + std::to_string(value);
    if (richText) richText->text = shown;
    if (text) text->text = shown;
}

Ostrello::Poolable* EnergyEffect::Poolable() {
    if (!poolable_) poolable_ = GetComponent<Ostrello::Poolable>();
    return poolable_.Get();
}
