/*
 * Keeps named values in a vector sorted by id, so that lookups are binary searches. Set, Remove
 * and Find share one search for an id's place. The fixed order also makes tables with the same
 * values compare equal, whatever the order of their Set calls.
 */
#include "engine/render/property_table.h"

#include <algorithm>

namespace Engine {

namespace {

// Gives the first entry whose id is not below `id`. With ids 2, 5 and 9, both 4 and 5 give the
// second entry, so callers must still compare the id.
auto Lower(auto& entries, PropertyId id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const auto& entry, PropertyId key) { return entry.first < key; });
}

}  // namespace

void PropertyTable::Set(PropertyId id, const PropertyValue& value) {
    auto it = Lower(entries_, id);
    if (it != entries_.end() && it->first == id)
        it->second = value;
    else
        entries_.insert(it, {id, value});
}

void PropertyTable::Remove(PropertyId id) {
    auto it = Lower(entries_, id);
    if (it != entries_.end() && it->first == id) entries_.erase(it);
}

// The pointer lies inside entries_, so a later Set or Remove can invalidate it.
const PropertyValue* PropertyTable::Find(PropertyId id) const {
    auto it = Lower(entries_, id);
    return it != entries_.end() && it->first == id ? &it->second : nullptr;
}

const PropertyValue* ResolveProperty(PropertyId id, const PropertyTable* block, const PropertyTable* material,
                                     const PropertyTable* globals) {
    for (const PropertyTable* table : {block, material, globals}) {
        if (!table) continue;
        if (const PropertyValue* value = table->Find(id)) return value;
    }
    return nullptr;
}

}  // namespace Engine
