/*
 * Hands out references to wait objects kept in one table on the current world, creating a timed
 * wait on its first request and keeping it afterwards.
 */
#include "foundation/application/yielder.h"

#include <unordered_map>

#include "engine/scene/world.h"

namespace Ostrello {
namespace {

struct Instructions {
    Instructions() { timeYields.reserve(100); }
    std::unordered_map<float, Engine::Seconds> timeYields;
    Engine::EndOfFrame endOfFrame;
    Engine::PhysicsStep physicsStep;
    Engine::NextFrame nullYield;
};

Instructions& Shared() { return Engine::World::Current().RunStatic<Instructions>(); }

}  // namespace

const Engine::EndOfFrame& Yielder::EndOfFrame() { return Shared().endOfFrame; }
const Engine::PhysicsStep& Yielder::PhysicsStep() { return Shared().physicsStep; }
const Engine::NextFrame& Yielder::NullYield() { return Shared().nullYield; }

const Engine::Seconds& Yielder::Get(float seconds) {
    auto& yields = Shared().timeYields;
    auto found = yields.find(seconds);
    // An unordered_map keeps references to its elements valid when it grows, so a wait handed out
    // earlier survives later insertions.
    if (found == yields.end()) found = yields.emplace(seconds, Engine::Seconds{seconds}).first;
    return found->second;
}

}  // namespace Ostrello
