#pragma once

#include <typeinfo>

#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "foundation/serialization/rigidbody_serializer.h"
#include "foundation/serialization/storable_type.h"
#include "foundation/serialization/transform_serializer.h"

namespace Ostrello {

/// One time-stamped snapshot of a component, applied again in playback.
class IRecord {
public:
    virtual ~IRecord() = default;
    /// Seconds of recording time at which the snapshot was taken.
    virtual float Time() const = 0;
    virtual void SetTime(float time) = 0;
    /// The class of component the record applies to.
    virtual const std::type_info& ComponentType() const = 0;
    virtual void Load(Engine::Component& component) = 0;

    static void Describe(Serialization::StorableBuilder<IRecord>& type);
};

/// A transform's local placement at a time.
class TransformRecord : public Serialization::TransformSerializer, public IRecord {
public:
    TransformRecord() = default;
    TransformRecord(const Engine::Transform& transform, float recordTime);

    float Time() const override { return time; }
    void SetTime(float recordTime) override { time = recordTime; }
    const std::type_info& ComponentType() const override { return typeid(Engine::Transform); }
    void Load(Engine::Component& component) override;

    float time = 0;

    static void Describe(Serialization::StorableBuilder<TransformRecord>& type);
};

/// A 3D rigid body's mass, flags and velocities at a time.
class RigidbodyRecord : public Serialization::RigidbodySerializer, public IRecord {
public:
    RigidbodyRecord() = default;
    RigidbodyRecord(const Engine::Rigidbody& body, float recordTime);

    float Time() const override { return time; }
    void SetTime(float recordTime) override { time = recordTime; }
    const std::type_info& ComponentType() const override { return typeid(Engine::Rigidbody); }
    void Load(Engine::Component& component) override;

    float time = 0;

    static void Describe(Serialization::StorableBuilder<RigidbodyRecord>& type);
};

/// A 2D rigid body's mass, flags and velocities at a time.
class Rigidbody2DRecord : public Serialization::Rigidbody2DSerializer, public IRecord {
public:
    Rigidbody2DRecord() = default;
    Rigidbody2DRecord(const Engine::Rigidbody2D& body, float recordTime);

    float Time() const override { return time; }
    void SetTime(float recordTime) override { time = recordTime; }
    const std::type_info& ComponentType() const override { return typeid(Engine::Rigidbody2D); }
    void Load(Engine::Component& component) override;

    float time = 0;

    static void Describe(Serialization::StorableBuilder<Rigidbody2DRecord>& type);
};

/// Makes the records storable, as elements of lists of `IRecord`.
void RegisterRecordStorage();

}  // namespace Ostrello
