/*
 * Stores save entries in a plain vector searched from the front, which keeps the order of first
 * setting at the cost of a scan per lookup.
 */
#include "foundation/entities/save_data.h"

#include <algorithm>

namespace Ostrello {

void SaveDataMap::Set(std::string_view entryKey, SaveDataKeyValuePair pair) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [entryKey](const Entry& entry) { return entry.first == entryKey; });
    if (found != entries_.end()) {
        found->second = std::move(pair);
    } else {
        entries_.emplace_back(std::string(entryKey), std::move(pair));
    }
}

// The result points into the vector, so a later Set that appends may leave it dangling.
const SaveDataKeyValuePair* SaveDataMap::Find(std::string_view entryKey) const {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [entryKey](const Entry& entry) { return entry.first == entryKey; });
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace Ostrello
