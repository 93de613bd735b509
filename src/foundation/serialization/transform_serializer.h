#pragma once

#include <string>

#include "foundation/serialization/storable_type.h"
#include "foundation/serialization/value_records.h"

namespace Engine {
class Transform;
}

namespace Ostrello::Serialization {

/// The base of a storable snapshot of one component of type T.
template <class T>
class ComponentSerializer {
public:
    virtual ~ComponentSerializer() = default;
    virtual void Apply(T& component) = 0;

protected:
    ComponentSerializer() = default;
    ComponentSerializer(const ComponentSerializer&) = default;
    ComponentSerializer& operator=(const ComponentSerializer&) = default;
};

/// A storable snapshot of a transform's local placement and the path of its parent.
class TransformSerializer : public ComponentSerializer<Engine::Transform> {
public:
    TransformSerializer() = default;
    /// `root` null: the top of the transform's hierarchy.
    TransformSerializer(const Engine::Transform& transform, const Engine::Transform* root);

    /// Refreshes the snapshot; `parent` keeps its old value when no ancestor is a child of `root`.
    void Update(const Engine::Transform& transform, const Engine::Transform* root);
    /// Local position, then rotation, then scale; the parent is not applied.
    void Apply(Engine::Transform& transform) override;
    /// Moves the transform, keeping its world placement, under the object at `parent` below the
    /// top of `root`'s hierarchy, or under that top when there is none; without `root`, to the top.
    void SetParent(Engine::Transform& transform, const Engine::Transform* root) const;

    // Stored format: `positon` is spelt so in every stored snapshot.
    Float3 positon;
    Float3 scale;
    Float4 rotation;
    std::string parent;

    static void Describe(StorableBuilder<TransformSerializer>& type);
};

}  // namespace Ostrello::Serialization
