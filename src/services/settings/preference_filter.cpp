/*
 * Compares a stored preference with a configured value whenever the component is enabled, then
 * acts on its object or invokes an event. The type of checkValue decides how the preference is
 * read, and defaultValue stands in for a missing key. Later changes to the preference go unnoticed
 * until the next enabling.
 */
#include "services/settings/preference_filter.h"

#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "foundation/values/value_errors.h"

namespace Ostrello {

void PreferenceFilter::Describe(Engine::TypeBuilder<PreferenceFilter>& type) {
    type.Field("filterPassAction", &PreferenceFilter::filterPassAction)
        .Field("filter", &PreferenceFilter::filter)
        .Field("checkValue", &PreferenceFilter::checkValue)
        .Field("defaultValue", &PreferenceFilter::defaultValue)
        .Field("compareMode", &PreferenceFilter::compareMode)
        .Field("onFilterCustomPass", &PreferenceFilter::onFilterCustomPass);
}

template <class V>
V PreferenceFilter::Default() const {
    const std::any value = defaultValue.Value();
    // The cast needs the exact type and converts nothing: an int default throws when a float is
    // asked for.
    if (const V* held = std::any_cast<V>(&value)) return *held;
    throw InvalidConversionError("The default value of " + GetSceneObject().name +
                                 "'s preference filter is a " + RuntimeType::OfValue(value).Name() +
                                 ", not a " + RuntimeType::Of<V>().Name());
}

bool PreferenceFilter::CheckFilter() const {
    const std::string& key = filter->PreferenceKey();
    const RuntimeType type = checkValue.ValueSetType();
    // Booleans are stored as integers, and only 1 reads as true. In each branch the default is
    // worked out before the store is read, so a default of the wrong type throws even when the key
    // exists.
    if (type == RuntimeType::Of<bool>())
        return checkValue.Compare(PersistentData::GetInt(key, Default<bool>() ? 1 : 0) == 1, compareMode);
    if (type == RuntimeType::Of<int>())
        return checkValue.Compare(PersistentData::GetInt(key, Default<int>()), compareMode);
    if (type == RuntimeType::Of<float>())
        return checkValue.Compare(PersistentData::GetFloat(key, Default<float>()), compareMode);
    if (type == RuntimeType::Of<std::string>()) {
        const std::any text = checkValue.Value();
        // Text passes on equality alone; compareMode plays no part.
        return PersistentData::GetString(key, Default<std::string>()) == std::any_cast<std::string>(text);
    }
    // A value of any other type never passes.
    return false;
}

void PreferenceFilter::OnEnabled() {
    const bool passes = CheckFilter();
    switch (filterPassAction) {
        case StateMethod::Disable:
            // Sets the state both ways, so a pass also activates the object.
            GetSceneObject().SetActive(passes);
            break;
        case StateMethod::Destroy:
            if (!passes) Engine::World::Current().Destroy(GetSceneObject());
            break;
        case StateMethod::None:
            // In this mode a failed check does nothing.
            if (passes) onFilterCustomPass.Invoke();
            break;
    }
}

}  // namespace Ostrello
