#pragma once

#include <string>

#include "animals/behaviour_tree/leaf_node.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "foundation/gameplay/target.h"

class AnimalController;
class BaseAnimalMovement;
class HideSpot;

/// Moves the animal: to its place at the meeting it is preparing, else to a random free cell near
/// its tree. It runs until the movement arrives, and succeeds on the tick after. The move's target,
/// whether there is one and the arrival are kept in memory under the three keys.
///
/// Several movers share one movement. A mover left in mid-move by its tree (a filter that closed, a
/// branch given up) notices that the movement now heads elsewhere and lets the move go quietly, so
/// that the arrival belongs to the mover that ordered it.
class Move : public Ostrello::LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Move>& type);

    int Tick() override;
    void Initialize() override;

    /// Orders the move and notes it, unless this move is already under way.
    void SetTarget(const Ostrello::Target& target, const Ostrello::Target& lookTarget);
    /// Ends the move here and in memory; the movement keeps its own target.
    void ClearTarget();
    /// The movement has arrived at this mover's target.
    virtual void OnTargetReached();

    std::string targetKey = "Target";
    std::string hasTargetKey = "HasTarget";
    std::string targetReachedKey = "TargetReached";
    Engine::Ref<BaseAnimalMovement> movement;
    Engine::Ref<AnimalController> animalController;
    Ostrello::Target currentTarget;  // empty while no move is under way

protected:
    void OnDestroyed() override;

    /// The animal components it needs were found.
    bool Ready() const { return movement && animalController; }
    bool Moving() const { return !currentTarget.IsEmpty(); }
    /// Whether the movement still heads for this mover's target; when it does not, the move is let
    /// go.
    bool StillOurs();
    /// Lets the move go without a word to memory, which now describes another mover's move.
    virtual void Drop();
    bool TargetReached() const;
    void SetTargetReached(bool reached);

private:
    void HeardTargetReached();
    void Unsubscribe();

    Engine::Signal<>::Id subscription_ = 0;
};

/// Takes the animal to one of its map's side exits, where it leaves the scene.
class MoveToExit : public Move {
public:
    int Tick() override;
    void OnTargetReached() override;

private:
    bool reported_ = false;  // the missing exits are told once
};

/// Takes the animal to a free hide spot while memory says "Hide", hides it there when the spot
/// hides, and brings it out and succeeds once the hiding is over. The spot is held from the moment
/// it is chosen until then, and given back when the mover goes with its animal.
class MoveToHide : public Move {
public:
    int Tick() override;
    void OnTargetReached() override;

    Engine::Ref<HideSpot> hideSpot;

protected:
    void OnDestroyed() override;
    void Drop() override;

private:
    void ReleaseSpot();
};
