#pragma once

namespace Engine {
class SceneObject;
}

namespace Ostrello {

/// A component that holds a template object to make copies of.
class ITemplateReferencer {
public:
    virtual ~ITemplateReferencer() = default;
    virtual Engine::SceneObject* Template() const = 0;
    virtual void SetTemplate(Engine::SceneObject* templateObject) = 0;
};

}  // namespace Ostrello
