#pragma once

#include "animals/behaviour_tree/composite_node.h"

namespace Ostrello {

/// Runs its children one after another, one child per tick: fails as soon as one fails and
/// succeeds with the last. Passed children are not reset until a parent resets the sequence.
class Sequence : public CompositeNode {
public:
    int Tick() override;
};

/// The mirror of a sequence: succeeds as soon as one child succeeds and fails with the last.
class Selector : public CompositeNode {
public:
    int Tick() override;
};

/// Ticks its children in turn, one per tick, wrapping round; a child that finishes begins again on
/// its next turn. It never finishes.
class Splitter : public CompositeNode {
public:
    int Tick() override;
};

}  // namespace Ostrello
