#include "engine/object/object.h"

#include "engine/object/type_registry.h"

namespace Engine {

std::uint32_t ObjectTable::Add(Object* object, std::uint32_t& generation) {
    std::uint32_t slot;
    if (freeHead_ != UINT32_MAX) {
        slot = freeHead_;
        freeHead_ = entries_[slot].nextFree;
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    entries_[slot].object = object;
    generation = entries_[slot].generation;
    ++live_;
    return slot;
}

void ObjectTable::Remove(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    entry.object = nullptr;
    entry.generation++;  // every Ref to the old occupant now reads as empty
    entry.nextFree = freeHead_;
    freeHead_ = slot;
    --live_;
}

Object::Object() : slot_(ObjectTable::Add(this, generation_)) {}

Object::~Object() { ObjectTable::Remove(slot_); }

const TypeInfo& Object::GetType() const {
    if (!type_) type_ = &TypeRegistry::Get(typeid(*this));
    return *type_;
}

}  // namespace Engine
