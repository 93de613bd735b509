#pragma once

namespace Ostrello {

/// A component of a pooled object that reacts to its recycling: told after each spawn, once the
/// copy is active, placed and alive, and after each kill, once it is dead, hidden and back in its pool.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnKill() = 0;
};

}  // namespace Ostrello
