#pragma once

#include <cstdint>
#include <memory>

#include "engine/object/value_type.h"

namespace Engine {

/// A value of a described type on the heap, for properties that are read and written by copy.
class TemporaryValue {
public:
    explicit TemporaryValue(const ValueType& type)
        : type_(type), storage_(new unsigned char[type.size + 16]) {
        type_.construct(Address());
    }
    ~TemporaryValue() { type_.destroy(Address()); }
    TemporaryValue(const TemporaryValue&) = delete;
    TemporaryValue& operator=(const TemporaryValue&) = delete;
    void* Address() {
        auto raw = reinterpret_cast<std::uintptr_t>(storage_.get());
        return reinterpret_cast<void*>((raw + 15) & ~std::uintptr_t{15});
    }

private:
    const ValueType& type_;
    std::unique_ptr<unsigned char[]> storage_;
};

}  // namespace Engine
