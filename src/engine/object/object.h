#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class TypeInfo;

/// What the engine owns and a `Ref` can point at: scene objects, components and data assets.
/// Each live object holds a slot in the run's object table; destroying it bumps the slot's
/// generation, so every `Ref` to it reads as empty from then on.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The described class of this object (its most derived registered type).
    const TypeInfo& GetType() const;

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    std::string name;

private:
    friend class TypeInfo;
    std::uint32_t slot_;
    std::uint32_t generation_;
    mutable const TypeInfo* type_ = nullptr;
};

/// Slots and generations of every live object; a `Ref` checks its slot here on each use.
class ObjectTable {
public:
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        return slot < entries_.size() && entries_[slot].generation == generation && entries_[slot].object;
    }
    static Object* Find(std::uint32_t slot, std::uint32_t generation) {
        return IsAlive(slot, generation) ? entries_[slot].object : nullptr;
    }
    static std::size_t LiveCount() { return live_; }

private:
    friend class Object;
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    static std::uint32_t Add(Object* object, std::uint32_t& generation);
    static void Remove(std::uint32_t slot);

    static inline std::vector<Entry> entries_;
    static inline std::uint32_t freeHead_ = UINT32_MAX;
    static inline std::size_t live_ = 0;
};

}  // namespace Engine
