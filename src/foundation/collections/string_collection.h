#pragma once

#include <string>

#include "foundation/collections/collection.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Ostrello {

/// A collection of texts: names and lines drawn at random.
class StringCollection : public Collection<std::string> {
public:
    /// Renames the object to a random text.
    void Apply(Engine::SceneObject& object) const;
    /// Shows a random text in the element.
    void Apply(Engine::Text& text) const;
};

}  // namespace Ostrello
