#pragma once

namespace Engine {
class SceneObject;
}

namespace Ostrello {

class Identification;

/// Decides whether an identified object is of interest.
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual bool CheckFilter(const Identification* interest) = 0;
    /// The same, asked by `self`, which is never of interest to itself.
    virtual bool CheckFilter(const Identification* interest, const Engine::SceneObject* self) = 0;
};

}  // namespace Ostrello
