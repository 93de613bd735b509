#pragma once

#include <string>

#include "engine/object/bound_field.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Ostrello {
class DataDictionary;
}

/// Gives a component's field the value of one entry of the tuning dictionary once the backend's
/// configuration is active, so that the backend can change how the game plays. The entry's value
/// must be of the field's type (a float for a float); a text, a float, a double, an int or a long.
class TunedField : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TunedField>& type);

    /// Sets the field from the dictionary now; an absent entry, a field of another type or an unbound
    /// field is logged as a content error and changes nothing.
    void Apply();

    Engine::Ref<Ostrello::DataDictionary> tuning;
    std::string key;
    Engine::BoundField field;

protected:
    void OnStarted() override;
};
