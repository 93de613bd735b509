#include "foundation/serialization/transform_serializer.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Ostrello::Serialization {

TransformSerializer::TransformSerializer(const Engine::Transform& transform, const Engine::Transform* root) {
    Update(transform, root);
}

void TransformSerializer::Update(const Engine::Transform& transform, const Engine::Transform* root) {
    positon = Float3(transform.LocalPosition());
    rotation = Float4(transform.LocalRotation());
    scale = Float3(transform.LocalScale());
    Engine::SceneObject& self = transform.GetSceneObject();
    const Engine::SceneObject* top = root ? &root->GetSceneObject() : &self.Root();
    // The ancestor that is a direct child of the root.
    Engine::SceneObject* ancestor = self.Parent();
    while (ancestor && ancestor->Parent() != top) ancestor = ancestor->Parent();
    if (!ancestor) return;
    std::vector<const std::string*> names;
    for (Engine::SceneObject* at = self.Parent(); at; at = at->Parent()) {
        names.push_back(&at->name);
        if (at == ancestor) break;
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += **name;
    }
    parent = path;
}

void TransformSerializer::Apply(Engine::Transform& transform) {
    transform.SetLocalPosition(positon.ToVector3());
    transform.SetLocalRotation(rotation.ToQuaternion());
    transform.SetLocalScale(scale.ToVector3());
}

void TransformSerializer::SetParent(Engine::Transform& transform, const Engine::Transform* root) const {
    Engine::SceneObject& self = transform.GetSceneObject();
    if (!root) {
        self.SetParent(nullptr, true);
        return;
    }
    Engine::SceneObject& top = root->GetSceneObject().Root();
    Engine::SceneObject* found = parent.empty() ? nullptr : top.Find(parent);
    self.SetParent(found ? found : &top, true);
}

void TransformSerializer::Describe(StorableBuilder<TransformSerializer>& type) {
    type.Name("Ostrello.Serialization.TransformSerializer", FrameworkLibrary)
        .Member<&TransformSerializer::positon>("positon")
        .Member<&TransformSerializer::scale>("scale")
        .Member<&TransformSerializer::rotation>("rotation")
        .Member<&TransformSerializer::parent>("parent");
}

}  // namespace Ostrello::Serialization
