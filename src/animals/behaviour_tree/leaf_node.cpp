/*
 * Records the game time when Begin runs on a tick from idle, so RunTime starts over after a reset.
 */
#include "animals/behaviour_tree/leaf_node.h"

#include "engine/scene/time.h"

namespace Ostrello {

float LeafNode::RunTime() const { return static_cast<float>(Engine::Time::GameTime()) - startTime; }

void LeafNode::Begin() { startTime = static_cast<float>(Engine::Time::GameTime()); }

}  // namespace Ostrello
