#pragma once

#include "engine/object/ref.h"
#include "foundation/templates/tag.h"

namespace Ostrello {

class Ranking;

/// Unlocks its connection's entity once the player's rank reaches `level`.
class TagRankUnlock : public Tag {
public:
    static void Describe(Engine::TypeBuilder<TagRankUnlock>& type);

    /// Nothing for an entity already unlocked; the object is not used.
    void Run(TemplateConnection& connection, Engine::SceneObject& object) override;

    Engine::Ref<Ranking> ranking;
    int level = 0;  // the rank index needed
};

}  // namespace Ostrello
