#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Ostrello {

/// A value in the cloud save: a whole number, a fractional number or a text, or nothing. A value that
/// went up as a 32-bit integer or float comes back as the 64-bit kind.
using SaveDataValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One entry of the cloud save: the owner's display name and its value.
struct SaveDataKeyValuePair {
    std::string key;
    SaveDataValue value;
};

/// The entries of one save by entry key, in the order they were first set.
class SaveDataMap {
public:
    using Entry = std::pair<std::string, SaveDataKeyValuePair>;

    /// Replaces the entry of the key where it stands, or adds it at the end.
    void Set(std::string_view entryKey, SaveDataKeyValuePair pair);
    /// Null when the key has no entry.
    const SaveDataKeyValuePair* Find(std::string_view entryKey) const;
    std::size_t Size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

/// An asset whose state travels in the cloud save. Each owns the entries under its own keys of the one
/// map that every asset of a save shares.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    /// Restores the asset from its entries, taking its default for a missing one.
    virtual void SetSaveData(const SaveDataMap& data) = 0;
    /// Adds the asset's entries, replacing entries of the same key.
    virtual void GetSaveData(SaveDataMap& data) = 0;
};

}  // namespace Ostrello
