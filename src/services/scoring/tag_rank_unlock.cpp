/*
 * Unlocks a connection by comparing the ranking's current rank index with a threshold.
 */
#include "services/scoring/tag_rank_unlock.h"

#include <stdexcept>

#include "foundation/templates/template_connection.h"
#include "services/scoring/ranking.h"

namespace Ostrello {

void TagRankUnlock::Describe(Engine::TypeBuilder<TagRankUnlock>& type) {
    type.Field("ranking", &TagRankUnlock::ranking).Field("level", &TagRankUnlock::level);
}

void TagRankUnlock::Run(TemplateConnection& connection, Engine::SceneObject& /*object*/) {
    // Checked first, so a missing ranking throws only while the entity is still locked.
    if (connection.IsUnlocked()) return;
    const Ranking* held = ranking.Get();
    if (!held) throw std::runtime_error(name + " has no ranking to unlock by");
    // With level 3, index 2 stays locked, while 3 and above unlock.
    if (held->CurrentRank().Index >= level) connection.Unlock();
}

}  // namespace Ostrello
