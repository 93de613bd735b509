/*
 * Both overloads copy one drawn text into their target; through Random they throw when the
 * collection is empty.
 */
#include "foundation/collections/string_collection.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"

namespace Ostrello {

void StringCollection::Apply(Engine::SceneObject& object) const { object.name = Random(); }

void StringCollection::Apply(Engine::Text& text) const { text.text = Random(); }

}  // namespace Ostrello
