/*
 * Tests a name against a state by hashing it once and comparing both stored hashes.
 */
#include "engine/animation/state_machine_behaviour.h"

#include "base/string_hash.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = static_cast<int>(StringHash(name));
    return hash == shortNameHash || hash == fullPathHash;
}

}  // namespace Engine
