/*
 * Registers the three settings of a memory test under their names; the comparison itself is inline
 * in the class.
 */
#include "animals/memory/dynamic_value_filter.h"

namespace Ostrello {

void DynamicValueFilter::Describe(Engine::TypeBuilder<DynamicValueFilter>& type) {
    type.Field("key", &DynamicValueFilter::key)
        .Field("compareMode", &DynamicValueFilter::compareMode)
        .Field("value", &DynamicValueFilter::value);
}

}  // namespace Ostrello
