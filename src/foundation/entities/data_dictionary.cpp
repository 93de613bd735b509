/*
 * Keeps two views of the same data: the stored entries, which edits change, and the lookup, which
 * reads by key use. Edits reach the lookup when `OnAfterDeserialize` rebuilds it, while
 * `Initialize` goes the other way and fills the entries from a map.
 */
#include "foundation/entities/data_dictionary.h"

#include <algorithm>

namespace Ostrello {

namespace {

/// The first stored entry under `key`, or the end.
template <class Entries>
auto FindEntry(Entries& data, const std::string& key) {
    return std::find_if(data.begin(), data.end(), [&](const auto& entry) { return entry.key == key; });
}

}  // namespace

void DataDictionary::Describe(Engine::TypeBuilder<DataDictionary>& type) {
    type.Field("data", &DataDictionary::data);
}

void DataDictionary::Information::Describe(Engine::TypeBuilder<Information>& type) {
    type.Field("key", &Information::key).Field("value", &Information::value);
}

std::vector<std::string> DataDictionary::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(data.size());
    for (const Information& entry : data) keys.push_back(entry.key);
    return keys;
}

RuntimeType DataDictionary::GetType(const std::string& key) const {
    auto found = dictionary->find(key);
    if (found == dictionary->end()) return {};
    return RuntimeType::OfValue(DynamicValue::Resolve(found->second));
}

// An absent key gives `nullopt`, while a key with an empty value gives an empty `any`; `Get`
// relies on the difference.
std::optional<std::any> DataDictionary::GetValue(const std::string& key) {
    auto found = dictionary->find(key);
    if (found == dictionary->end()) {
        if (debug) Engine::Log::Warning("{} does not contain a value with key {}", name, key);
        return std::nullopt;
    }
    return DynamicValue::Resolve(found->second);
}

void DataDictionary::SetValue(const std::string& key, const std::any& value) {
    auto found = FindEntry(data, key);
    if (found != data.end())
        found->value.SetValue(value);
    else
        data.emplace_back(key, value);
}

void DataDictionary::Remove(const std::string& key) {
    auto found = FindEntry(data, key);
    if (found != data.end()) data.erase(found);
}

bool DataDictionary::UpdateKey(const std::string& oldKey, const std::string& newKey) {
    auto found = FindEntry(data, oldKey);
    if (found == data.end()) return false;
    // The new name is not checked against the other entries; a repeat is renamed by the next
    // rebuild.
    found->key = newKey;
    return true;
}

std::string DataDictionary::CheckKey(std::string key) const {
    while (dictionary->contains(key)) key += "1";
    return key;
}

void DataDictionary::Initialize(std::shared_ptr<Lookup> set) {
    dictionary = set ? std::move(set) : std::make_shared<Lookup>();
    data.clear();
    for (const auto& [key, value] : *dictionary) data.emplace_back(key, value);
}

void DataDictionary::OnAfterDeserialize() {
    // The lookup has to be empty before the loop, or `CheckKey` would find each key from the last
    // load and rename it. The map is cleared in place, so whoever shares it sees the rebuild too.
    dictionary->clear();
    for (Information& entry : data) {
        entry.key = CheckKey(entry.key);
        dictionary->emplace(entry.key, entry.value.DecodedValue());
    }
}

}  // namespace Ostrello
