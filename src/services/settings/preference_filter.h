#pragma once

#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "foundation/values/comparison.h"
#include "foundation/values/dynamic_value.h"
#include "services/settings/preference_control.h"
#include "services/state_method.h"

namespace Ostrello {

/// Keeps, removes or answers for its object by one stored preference, tested when it is enabled:
/// the type of `checkValue` says how the value under `filter`'s key is read, `defaultValue` stands
/// in while nothing is stored.
class PreferenceFilter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreferenceFilter>& type);

    /// Numbers and yes/no pass when `checkValue` compares with the stored value in `compareMode`
    /// (`GreaterThan`: the stored value is the greater); text passes when it is the same text.
    bool CheckFilter() const;

    StateMethod filterPassAction = StateMethod::Disable;
    Engine::Ref<PreferenceControl> filter;
    DynamicValue checkValue;
    DynamicValue defaultValue;
    ComparisonMode compareMode = ComparisonMode::Equal;
    Engine::Event<> onFilterCustomPass;

protected:
    void OnEnabled() override;

private:
    /// `defaultValue` as a V; another type is an `InvalidConversionError`.
    template <class V>
    V Default() const;
};

}  // namespace Ostrello
