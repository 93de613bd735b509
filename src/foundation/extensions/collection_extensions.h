#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"

// Operations on arrays, lists and dictionaries, written as operations of the value they work on.
namespace Ostrello::ExtensionMethods {

namespace Detail {
/// A generator seeded from the clock, for callers that pass none.
Engine::Random ClockSeededRandom();
/// A draw from the cryptographic source in [0, bound), by single bytes with the rejection bound
/// of 255 (unbiased); `bound` is at most 255.
int SecureIndex(int bound);
std::string KeyText(const std::string& key);
template <class K>
std::string KeyText(const K& key) {
    if constexpr (requires { std::to_string(key); })
        return std::to_string(key);
    else
        return "(key)";
}
}  // namespace Detail

/// `x` followed by `y`.
template <class T>
std::vector<T> Concat(const std::vector<T>* x, const std::vector<T>* y) {
    if (!x) throw std::invalid_argument("x");
    if (!y) throw std::invalid_argument("y");
    std::vector<T> joined(*x);
    joined.insert(joined.end(), y->begin(), y->end());
    return joined;
}

/// Whether any element of the list is in the array, scanning the list in order.
template <class T>
bool ContainsAny(const std::vector<T>& list, const std::vector<T>& array) {
    return std::any_of(list.begin(), list.end(), [&](const T& each) {
        return std::find(array.begin(), array.end(), each) != array.end();
    });
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* array) {
    return !array || array->empty();
}

/// A copy without the element at `index` (0 <= index < size; else `std::out_of_range`).
template <class T>
std::vector<T> RemoveAt(const std::vector<T>& array, std::size_t index) {
    if (index >= array.size()) throw std::out_of_range("index");
    std::vector<T> shorter(array);
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(index));
    return shorter;
}

template <class T>
void Swap(std::vector<T>& list, std::size_t index1, std::size_t index2) {
    std::swap(list.at(index1), list.at(index2));
}

/// For each i in turn, exchanges element i with one drawn from [i, count); the count is read at
/// each step. The same seed gives the same order.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, Engine::Random* random = nullptr) {
    Engine::Random own = random ? Engine::Random(0) : Detail::ClockSeededRandom();
    Engine::Random& draw = random ? *random : own;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int j = draw.Range(static_cast<int>(i), static_cast<int>(list.size()));
        std::swap(list[i], list[static_cast<std::size_t>(j)]);
    }
    return list;
}

/// Shuffles with the cryptographic source; at most 255 elements (`std::length_error` beyond).
template <class T>
std::vector<T>& ShuffleBetter(std::vector<T>& array) {
    if (array.size() > 255) throw std::length_error("ShuffleBetter takes at most 255 elements");
    for (int i = static_cast<int>(array.size()); i >= 2; --i)
        std::swap(array[static_cast<std::size_t>(Detail::SecureIndex(i))],
                  array[static_cast<std::size_t>(i - 1)]);
    return array;
}

/// `indexCount` distinct numbers from [0, length); `std::invalid_argument` when that cannot be.
std::vector<int> CreateUniqueRandomIndexes(int length, int indexCount);

/// A dictionary from parallel arrays; a repeated key throws "Key K already exists within the
/// dictionary". Extra values are ignored. The first argument only chooses the form.
template <class K, class V>
std::map<K, V> Initialize(const std::map<K, V>&, const std::vector<K>& keys, const std::vector<V>& values) {
    if (values.size() < keys.size()) throw std::invalid_argument("values");
    std::map<K, V> made;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (made.contains(keys[i]))
            throw std::invalid_argument("Key " + Detail::KeyText(keys[i]) +
                                        " already exists within the dictionary");
        made.emplace(keys[i], values[i]);
    }
    return made;
}

/// The grouping form: each key to the list of values given for it, in order.
template <class K, class V>
std::map<K, std::vector<V>> Initialize(const std::map<K, std::vector<V>>&, const std::vector<K>& keys,
                                       const std::vector<V>& values) {
    if (values.size() < keys.size()) throw std::invalid_argument("values");
    std::map<K, std::vector<V>> made;
    for (std::size_t i = 0; i < keys.size(); ++i) made[keys[i]].push_back(values[i]);
    return made;
}

}  // namespace Ostrello::ExtensionMethods
