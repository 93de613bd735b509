#pragma once

#include <string>

#include "base/maths.h"
#include "engine/graphics/renderer.h"
#include "engine/render/property_table.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Tells the sibling renderer's material where its object stands: the 4D property `positionKey`
/// holds the world position plus `offset`, set when the component is enabled or edited.
class MaterialOriginControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MaterialOriginControl>& type);

    /// Sets the property again, as enabling does; for edits outside play.
    void Apply();

    std::string positionKey = "_Position";
    Engine::Vector3 offset{0};

protected:
    void OnEnabled() override;

    Engine::PropertyTable propertyBlock;
    Engine::Ref<Engine::Renderer> ourRenderer;
};

}  // namespace Ostrello
