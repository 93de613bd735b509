/*
 * Hands one randomly drawn element of a collection to the mesh filter or sprite renderer passed
 * in; a null argument skips the draw as well as the assignment.
 */
#include "interaction/rendering/collections.h"

namespace Ostrello {

void MeshCollection::Describe(Engine::TypeBuilder<MeshCollection>& type) {
    type.Method("Apply", &MeshCollection::Apply);
}

void MeshCollection::Apply(Engine::MeshFilter* filter) {
    if (filter) filter->sharedMesh = Random();
}

void SpriteCollection::Describe(Engine::TypeBuilder<SpriteCollection>& type) {
    type.Method("Apply", &SpriteCollection::Apply);
}

void SpriteCollection::Apply(Engine::SpriteRenderer* renderer) {
    if (renderer) renderer->sprite = Random();
}

}  // namespace Ostrello
