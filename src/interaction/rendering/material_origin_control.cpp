/*
 * Writes the object's world position plus an offset into its renderer's property block on enabling
 * and whenever Apply is called; movement in between is not followed.
 */
#include "interaction/rendering/material_origin_control.h"

#include "engine/scene/transform.h"

namespace Ostrello {

void MaterialOriginControl::Describe(Engine::TypeBuilder<MaterialOriginControl>& type) {
    type.Field("positionKey", &MaterialOriginControl::positionKey);
    type.Field("offset", &MaterialOriginControl::offset);
    type.Method("Apply", &MaterialOriginControl::Apply);
}

void MaterialOriginControl::OnEnabled() { Apply(); }

void MaterialOriginControl::Apply() {
    if (!ourRenderer) ourRenderer = GetComponent<Engine::Renderer>();
    if (!ourRenderer) return;
    // The renderer's current block is read first, so other properties set on it survive the write
    // back.
    propertyBlock = ourRenderer->GetPropertyBlock();
    propertyBlock.Set(positionKey, Engine::Vector4(GetTransform().Position() + offset, 0));
    ourRenderer->SetPropertyBlock(propertyBlock);
}

}  // namespace Ostrello
