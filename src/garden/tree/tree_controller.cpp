/*
 * Turns a rule-made string into linked tree parts by a turtle walk, grows them into one ribbon
 * mesh plus leaf particles, and then keeps that shape moving. The simulation thread grows and
 * bends the parts and sets their nutrient modifiers, while the frame step reads the data, sets
 * materials and copies the shape into the mesh. Both sides share the parts, the growth, the time
 * values and the nutrient shares, so the frame side takes a hold on the thread before it changes
 * them. Several methods come in pairs: one takes the hold, the other does the work and expects it
 * taken. The parts must be generated before the thread starts.
 */
#include "garden/tree/tree_controller.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/log.h"
#include "base/mathf.h"
#include "base/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"
#include "garden/tree/energy_effect.h"

namespace {

// The turtle grows along its heading applied to `Up`. `Forward` and `Back` are opposite ends of
// the same axis, so every turn stays in the x-y plane and the heading is described by a single
// angle.
constexpr Engine::Vector3 Up{0, 1, 0};
constexpr Engine::Vector3 Forward{0, 0, 1};
constexpr Engine::Vector3 Back{0, 0, -1};

// The angle of a heading turned about z alone, in [0, 360) degrees.
float HeadingAngle(Engine::Quaternion heading) {
    // A turn by a about z has z = sin(a/2) and w = cos(a/2), so `atan2` gives half the angle; x
    // and y are ignored. For z = -0.707 and w = 0.707 it gives -45 degrees, doubled to -90, and
    // the wrap below returns 270.
    float degrees = 2.0f * std::atan2(heading.z, heading.w) * Engine::Mathf::Rad2Deg;
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

// The turtle's turns repeat (ten steps of the growth angle, bends by the noise's few grey levels),
// so a generation works out each turn once; a slot holds the last turn that hashed to it.
class TurnCache {
public:
    // A slot is trusted only if both angle and axis match exactly, so a collision costs a fresh
    // calculation and never returns the wrong turn.
    Engine::Quaternion Get(float degrees, Engine::Vector3 axis) {
        auto bits = std::bit_cast<std::uint32_t>(degrees);
        // The shifts fold the float's high bits into the low ones that pick the slot. The last
        // term flips the lowest bit, so the same angle about `Forward` and `Back` always falls in
        // two different slots and alternating turns do not push each other out.
        Slot& slot = slots_[(bits ^ (bits >> 9) ^ (bits >> 18) ^ (axis.z < 0 ? 1u : 0u)) % slots_.size()];
        if (!slot.used || slot.bits != bits || slot.axis != axis)
            slot = {true, bits, axis, Engine::Rotation::AngleAxis(degrees, axis)};
        return slot.turn;
    }

private:
    struct Slot {
        bool used = false;
        std::uint32_t bits = 0;  // the angle's, so that 0 and -0 stay apart
        Engine::Vector3 axis{0};
        Engine::Quaternion turn{1, 0, 0, 0};
    };
    std::array<Slot, 256> slots_{};
};

// A new tree's first growth, in the last walk of its metrics: each segment is laid out and grown
// once its parent has been, and its grown vertices go straight to the mesh, at the place that the
// segment's order of creation gives it (the order in which `BuildMesh` lists them); each leaf grows
// after its segment.
class FirstGrowth final : public BuildPart::Visitor {
public:
    FirstGrowth(Engine::Mesh& mesh, float growth) : mesh_(mesh), growing_(growth) {}

    // Writes by index into lists that must already have their full length, which is why `Generate`
    // calls `UseMesh(true)` first. Anything that is not a segment only takes its growth here and
    // has no place in the mesh.
    void Settled(BuildPart& part) override {
        BuildBranch* branch = part.AsBranch();
        if (!branch) {
            part.SetGrowth(growing_.TreeGrowth());
            return;
        }
        branch->LayOut(PositionShift(*branch));
        growing_.Grow(*branch);
        auto at = static_cast<std::size_t>(branch->vertexIndex);
        mesh_.vertices[at] = branch->vertexA;
        mesh_.vertices[at + 1] = branch->vertexB;
        for (std::size_t side = 0; side < 2; ++side) {
            mesh_.normals[at + side] = branch->normals[side];
            mesh_.uv[at + side] = branch->uv0[side];
            mesh_.uv2[at + side] = branch->uv1[side];
        }
        if (!branch->parentBranch) return;
        int p = branch->parentBranch->vertexIndex;
        int c = branch->vertexIndex;
        // The root has the first pair and no triangles; each later segment has two.
        std::size_t corner = 3 * at - 6;
        // Joins the parent's pair to the segment's own pair as a quad. A segment at vertex 4
        // writes corners 6 to 11; with its parent at 0 the indices are 0, 4, 5 and 5, 1, 0.
        for (int index : {p, c, c + 1, c + 1, p + 1, p}) mesh_.triangles[corner++] = index;
    }

private:
    // A segment's shift by the noise depends on its kind and its height in the tree alone, and a
    // tree has few of each: each curve is read once for each height.
    struct Shifts {
        const TreeBranch* kind = nullptr;
        int maxDistance = 0;
        std::vector<float> byEndDistance;  // NaN where not read yet
    };
    float PositionShift(const BuildBranch& branch) {
        auto same = [&branch](const Shifts& shifts) {
            return shifts.kind == branch.dataBranch && shifts.maxDistance == branch.maxDistance;
        };
        // A linear search is enough, as there is one entry for each pairing of branch kind and
        // tallest distance, not one for each segment.
        auto found = std::find_if(shifts_.begin(), shifts_.end(), same);
        if (found == shifts_.end())
            found = shifts_.insert(shifts_.end(), {branch.dataBranch, branch.maxDistance, {}});
        auto at = static_cast<std::size_t>(std::max(branch.endDistance, 0));
        std::vector<float>& known = found->byEndDistance;
        // Grows the table up to the distance asked for and marks the new entries unread, so
        // distances may arrive in any order.
        if (at >= known.size()) known.resize(at + 1, std::numeric_limits<float>::quiet_NaN());
        if (std::isnan(known[at])) known[at] = branch.dataBranch->positionVariance.Evaluate(branch.Height());
        return known[at];
    }

    Engine::Mesh& mesh_;
    BuildBranch::Growing growing_;
    std::vector<Shifts> shifts_;
};

// |trunc(value)| mod size, for positions of any size; a broken value reads cell 0.
int WrapCell(float value, int size) {
    // Truncation is toward zero and the sign is dropped, so the noise is mirrored around 0: with
    // size 64, -70.9 becomes 70 and then cell 6. `size` must not be 0, which the callers ensure by
    // stopping at an empty noise map.
    double cell = std::trunc(static_cast<double>(value));
    // The limit keeps the conversion to `long long` within its range; outside it, or for NaN, the
    // conversion would be undefined.
    if (!std::isfinite(cell) || std::abs(cell) > 1e15) return 0;
    return static_cast<int>(std::llabs(static_cast<long long>(cell)) % size);
}

}  // namespace

void TreeController::Describe(Engine::TypeBuilder<TreeController>& type) {
    type.Field("simulate", &TreeController::simulate)
        .Field("testing", &TreeController::testing)
        .Field("data", &TreeController::data)
        .Field("meshFilter", &TreeController::meshFilter)
        .Field("boneDensity", &TreeController::boneDensity)
        .Field("boneMinEndDistance", &TreeController::boneMinEndDistance)
        .Field("layer", &TreeController::layer)
        .Field("orderInLayer", &TreeController::orderInLayer)
        .Field("growth", &TreeController::growth)
        .Field("nutrientEffectSpeed", &TreeController::nutrientEffectSpeed)
        .Field("energyEffectTemplate", &TreeController::energyEffectTemplate)
        .Field("movingHighlight", &TreeController::movingHighlight)
        .Field("trunkHighlightPosition", &TreeController::trunkHighlightPosition)
        .Field("leafHighlightColor", &TreeController::leafHighlightColor)
        .Field("leafTargetCenter", &TreeController::leafTargetCenter)
        .Field("leafParticleSystems", &TreeController::leafParticleSystems)
        .Field("windMovement", &TreeController::windMovement)
        .Field("windDensity", &TreeController::windDensity)
        .Field("windStrength", &TreeController::windStrength)
        .Field("windNoise", &TreeController::windNoise)
        .Method("Generate", &TreeController::Generate)
        .Method("StartSimulation", &TreeController::StartSimulation)
        .Method("StopSimulation", &TreeController::StopSimulation)
        .Method("SetGrowth", &TreeController::SetGrowth)
        .Method("InvokeGrowthSimulation", &TreeController::InvokeGrowthSimulation)
        .Method("JumpToGrowth", &TreeController::JumpToGrowth)
        .Method("NextGrowth", &TreeController::NextGrowth)
        .Method("PreviousGrowth", &TreeController::PreviousGrowth)
        .Method("UpdateTreeBounds", &TreeController::UpdateTreeBounds)
        .Method("UpdateEffects", &TreeController::UpdateEffects)
        .Method("PlayHighlightEffectLarge", &TreeController::PlayHighlightEffectLarge)
        .Method("PlayHighlightEffectSmall", &TreeController::PlayHighlightEffectSmall);
}

TreeController::TreeController() = default;
TreeController::~TreeController() = default;

// Life cycle

void TreeController::OnStarted() {
    // The animator and the data's materials are fetched before `Generate`, because it sets the
    // animator's growth value and, in play, writes the materials.
    animator = GetComponent<Engine::Animator>();
    TakeFromData();
    ClearTree();
    Generate();
    CreateNoiseMap();
    // Has to be set before `StartSimulation`, which returns without starting the thread while it
    // is false.
    generated_ = true;
    if (simulate) StartSimulation();
    StartRoutine(ShowAfterPlacing());
}

void TreeController::OnFrame() {
    if (!simulate) return;
    {
        // The thread reads both values while bending parts and easing nutrient shares, so they
        // change together under the hold. The hold ends with this block, and the steps below take
        // their own where they need one.
        auto hold = simulationThread.Hold();
        time = static_cast<float>(Engine::Time::GameTime());
        deltaTime = Engine::Time::DeltaTime();
    }
    if (data) data->Simulate();
    SimulateNutrients(true);
    UpdateVertices();
    UpdateEffects();
}

// The subscriptions are registered under `this`, which is the key `OnDestroyed` uses to remove
// them. Without that removal the data could call a controller that no longer exists.
void TreeController::TakeFromData() {
    if (!data) return;
    data->onEnergyAdded.Subscribe(this, &TreeController::CreateEnergyEffect);
    data->onUpgradeAdded.Subscribe(this,
                                   [this](TreeUpgrade& upgrade) { PlayHighlightEffectLarge(&upgrade); });
    data->onUpgradeLeveled.Subscribe(this,
                                     [this](TreeUpgrade& upgrade) { PlayHighlightEffectSmall(&upgrade); });
    trunkMaterial = data->GetMaterial("Trunk");
    leafMaterial = data->GetMaterial("Leaf");
    flowerMaterial = data->GetMaterial("Flower");
    if (Engine::MeshRenderer* renderer = Renderer(); renderer && trunkMaterial)
        renderer->SetSharedMaterial(trunkMaterial.Get());
    lightNutrient = data->GetNutrient("Light");
    waterNutrient = data->GetNutrient("Water");
    fertilizerNutrient = data->GetNutrient("Fertilizer");
    loveNutrient = data->GetNutrient("Love");
    // Systems are matched to materials by their key; one whose key has no material in the data
    // keeps what it has.
    for (const auto& system : leafParticleSystems)
        if (system)
            if (Engine::Material* material = data->GetMaterial(system->key)) system->SetMaterial(material);
}

void TreeController::OnDestroyed() {
    if (data) {
        data->onEnergyAdded.Unsubscribe(this);
        data->onUpgradeAdded.Unsubscribe(this);
        data->onUpgradeLeveled.Unsubscribe(this);
    }
    // The thread's pass walks the parts through raw pointers owned by this object, so it has to
    // stop before the members are destroyed.
    simulate = false;
    simulationThread.Stop();
}

void TreeController::StartSimulation() {
    simulate = true;
    // Before the first frame the parts do not exist yet; the first-frame sequence starts the thread.
    if (!generated_) return;
    // The pass captures `this`, so the thread must not outlive the controller; `OnDestroyed` stops
    // it.
    simulationThread.Start([this] { SimulationPass(); });
}

void TreeController::StopSimulation() {
    simulate = false;
    simulationThread.Stop();
    if (!IsActiveAndEnabled()) return;
    // Ends a wind-down still running from an earlier stop, so that two of them never update the
    // effects side by side.
    StopRoutine(windDown_);
    windDown_ = StartRoutine(WindDown());
}

// Calls the variants that take no hold. Code on the frame side uses `SimulateGrowth`,
// `SimulateWind` and `SimulateNutrientsThreaded` instead, which take it and then do the same work.
void TreeController::SimulationPass() {
    GrowParts();
    BendParts();
    ApplyNutrientShares(true);
}

Engine::Routine TreeController::ShowAfterPlacing() {
    // Renderers rather than objects: the ribbon's renderer sits on this object, whose routines end
    // when it is deactivated.
    std::vector<Engine::Renderer*> hidden;
    if (Engine::MeshRenderer* renderer = Renderer()) hidden.push_back(renderer);
    for (const auto& system : leafParticleSystems)
        if (system) hidden.push_back(&system->Renderer());
    // References rather than the raw pointers above, since a renderer may be destroyed while the
    // routine waits. Only renderers that were enabled are remembered, so one that was switched off
    // beforehand stays off.
    std::vector<Engine::Ref<Engine::Renderer>> shown;
    shown.reserve(hidden.size());
    for (Engine::Renderer* renderer : hidden) {
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        shown.emplace_back(renderer);
    }
    co_await Engine::NextFrame{};
    // The parts are made fully grown; they show once the thread has grown them to the tree's level
    // and a frame step has taken the shape.
    simulationThread.CatchUp();
    co_await Engine::NextFrame{};
    for (const auto& renderer : shown)
        if (renderer) renderer->SetEnabled(true);
}

Engine::Routine TreeController::WindDown() {
    // `OnFrame` does nothing once `simulate` is false, so this routine goes on updating the
    // highlight for two more seconds of frame time.
    for (float passed = 0; passed < 2; passed += Engine::Time::DeltaTime()) {
        UpdateEffects();
        co_await Engine::NextFrame{};
    }
}

// Generation

void TreeController::Generate() {
    if (!data) {
        Engine::Log::Error("{}: the tree has no data to grow from", GetSceneObject().name);
        return;
    }
    if (!Engine::World::Current().IsPlaying() || testing) data->InitializeTree();
    // Held to the end of the method, because every list that the thread walks is emptied and
    // filled again below.
    auto hold = simulationThread.Hold();
    // The tree is always built at full growth, whatever level it had; the animator is told the
    // same so that both agree.
    growth = 1;
    if (animator) animator->SetFloat(GROWTH_KEY, growth);
    // A content error can come halfway through `Build`, so the handler clears whatever was made
    // and leaves an empty tree instead of a partial one. It returns before the mesh is touched.
    // Other kinds of exception pass through.
    try {
        treePath = data->ApplyReplacementRules(LSystem::Generate(*data, data->iterations));
        ClearParts();
        Build(*data);
    } catch (const TreeContentError& error) {
        ClearParts();
        Engine::Log::Error("{} ({}): {}", GetSceneObject().name, data->name, error.what());
        return;
    }
    // Each walk over a large tree goes out to memory, so the parts' metrics, the ribbon's layout and
    // the first growth share the last walk of the metrics (the ribbon lists the grown vertices), and
    // the leaves are coloured once, where they stand.
    UseMesh(true);
    // Needs the vertex indices given in `Build` and the lists sized just above;
    // `InitializeCompleted` then drives it through `Settled`, part by part.
    FirstGrowth firstGrowth(*mesh, growth);
    root->InitializeCompleted(*data, tree, unindexed_, &firstGrowth);
    // `CompleteLast` collected the bones while parts were completed, children before parents,
    // which is why they need sorting by creation index. With a density of 0 or less nothing was
    // collected, and `FindBones` reports the setting and leaves the list empty.
    if (boneDensity > 0) {
        // The bones as `FindBones` lists them: in creation order.
        std::sort(foundBones_.begin(), foundBones_.end(),
                  [](const Completed& a, const Completed& b) { return a.index < b.index; });
        bones.clear();
        for (const Completed& bone : foundBones_) bones.push_back(bone.part);
    } else {
        FindBones();
    }
    for (const auto& system : leafParticleSystems)
        if (system) system->SavePlaced(growth);
    // A working copy: `CopyGeometry` writes each new shape here and then assigns the whole list to
    // the mesh.
    vertices = mesh->vertices;
    mesh->RecalculateBounds();
    if (Engine::World::Current().IsPlaying()) {
        // Passing false sets the looks and modifiers at their targets at once, so a new tree does
        // not ease in from the previous values.
        TakeLooks(false);
        ApplyNutrientShares(false);
    }
    Engine::Log::Info(
        "Generated tree with Branches: {} & Leaves: {} & Vertices: {} & Bones: {} & Flowers: {} & Fruit: {}",
        branches.size(), leaves.size(), mesh->vertices.size(), bones.size(), flowers.size(), fruits.size());
}

// Walks the string twice, first to count and then to make the parts. `tree` must be empty on
// entry, because its size serves as the creation index. On bad content it throws and leaves the
// clean-up to `Generate`.
void TreeController::Build(TreeData& seed) {
    auto* rootPart = dynamic_cast<TreeBranch*>(&seed.GetPart(u'F'));
    if (!rootPart) throw TreeContentError("'F' is bound to a part that is not a branch");
    // What each character makes, looked up once rather than at every character.
    struct Binding {
        bool bound = false;
        TreeBranch* branch = nullptr;
        TreeLeaf* leaf = nullptr;
        LeafParticleSystem* system = nullptr;
        std::vector<BuildLeaf*>* kind = nullptr;  // the leaves, flowers or fruits, by the part's key
    };
    std::array<Binding, 256> bindings{};
    // Only records that a key exists. Casting the part and finding its particle system wait until
    // the character is first met, so a faulty binding that the string never uses raises no error.
    // Keys above 255 cannot occur in a string of `char`.
    for (const auto& [key, part] : seed.partsDictionary)
        if (key < bindings.size()) bindings[key].bound = true;
    // The turtle's own characters are never leaves, bound or not.
    for (char command : std::string_view("+-*/<>[]Ff"))
        bindings[static_cast<unsigned char>(command)].bound = false;

    // Every part and every part's children are counted first, so that the stores never move a part
    // and no list of children grows more than once.
    std::size_t segments = 1;
    std::size_t leafParts = 0;
    // One entry for each part in creation order, starting with the root at 0, which has no
    // character of its own in the string.
    childCounts_.assign(1, {});
    std::vector<std::size_t>& open = openParts_;
    open.clear();
    std::size_t counting = 0;  // the turtle's current part, by creation index
    // Take "F[+FL]F" with L bound to a leaf. The first F is part 1 under the root, the inner F is
    // part 2 under 1, L is part 3 under 2, and the last F is part 4 under 1 again. That gives 4
    // segments and 1 leaf, so 4 links in all and 3 between segments.
    for (char c : treePath) {
        if (c == '[') {
            open.push_back(counting);
        } else if (c == ']') {
            if (open.empty()) continue;  // reported by the walk below
            counting = open.back();
            open.pop_back();
        } else if (c == 'F' || c == 'f' || bindings[static_cast<unsigned char>(c)].bound) {
            ++childCounts_[counting].parts;
            childCounts_.emplace_back();
            if (c == 'F' || c == 'f') {
                // Indexed again rather than through a kept reference, because `emplace_back` may
                // have moved the list.
                ++childCounts_[counting].branches;
                ++segments;
                counting = childCounts_.size() - 1;
            } else {
                // `counting` stays where it is: a leaf never becomes the parent of what follows,
                // just as `current` is left alone in the second walk.
                ++leafParts;
            }
        }
    }
    branchStore_.Reset(segments);
    leafStore_.Reset(leafParts);
    Engine::Vector3 position(0);
    Engine::Quaternion heading(1, 0, 0, 0);
    // Every part except the root is exactly one parent's child, hence the minus one. The lists get
    // their final length here and must not grow afterwards, since the parts keep spans into them.
    links_.assign(segments + leafParts - 1, nullptr);
    branchLinks_.assign(segments - 1, nullptr);
    std::size_t linked = 0;
    std::size_t branchesLinked = 0;
    std::size_t branchesMade = 0;
    // A part is complete once the turtle makes a part outside its subtree: the parts that the new
    // one's parent leaves open above it are completed there, while still in the cache, children first.
    completing_.clear();
    foundBones_.clear();
    unindexed_ = 0;
    // Runs once for each part, straight after it is made. In "F[+FL]F" the stack holds parts 0, 1,
    // 2, 3 when part 4 arrives with parent 1: parts 3 and 2 are completed, and part 1 stays open
    // beneath the new one.
    auto made = [&](BuildPart& part) {
        while (!completing_.empty() && completing_.back().part != part.parent) CompleteLast();
        completing_.push_back({&part, tree.size()});
        // Relies on both walks making a part for the same characters in the same order. If one
        // made a part that the other skipped, the counts would belong to the wrong parts and the
        // runs would no longer fit the lists.
        const ChildCount& children = childCounts_[tree.size()];
        part.connections.Reserve(std::span(links_).subspan(linked, children.parts));
        linked += children.parts;
        if (BuildBranch* branch = part.AsBranch()) {
            branch->branchConnections.Reserve(
                std::span(branchLinks_).subspan(branchesLinked, children.branches));
            branchesLinked += children.branches;
            // The ribbon lists the segments depth first in creation order, which is the turtle's
            // order of making them.
            branch->vertexIndex = 2 * static_cast<int>(branchesMade++);
        }
        tree.push_back(&part);
    };
    branches.reserve(segments);
    // The root uses the part bound to 'F' but stands at the origin without a parent. The first F
    // in the string is therefore its child, not the root itself.
    root = &branchStore_.Make(*rootPart, seed, nullptr, position, Up, 0.0f);
    made(*root);
    branches.push_back(root);
    BuildPart* current = root;
    struct SavedTransform {
        BuildPart* part = nullptr;
        Engine::Vector3 position{0};
        Engine::Quaternion rotation{1, 0, 0, 0};
    };
    std::vector<SavedTransform> saved;
    saved.reserve(64);
    TurnCache turns;
    auto turn = [&](Engine::Vector3 axis, float multiplier) {
        // Multiplied on the right, so the turn is relative to the turtle's present heading.
        heading = heading * turns.Get(seed.GetRotationAngle(multiplier), axis);
    };
    // A leaf often keeps the heading of the part made before it: its angle is not worked out again.
    Engine::Quaternion angled(1, 0, 0, 0);
    // Starts as the matching angle for the unturned heading above, so the pair is valid before the
    // first turn.
    float angle = 0;
    auto headingAngle = [&] {
        if (heading != angled) {
            angled = heading;
            angle = HeadingAngle(heading);
        }
        return angle;
    };

    for (char c : treePath) {
        // Goes through `unsigned char` because a plain `char` above 127 may be negative, which
        // would give a wrong key and an index outside the table.
        auto key = static_cast<char16_t>(static_cast<unsigned char>(c));
        Binding& binding = bindings[static_cast<unsigned char>(c)];
        switch (c) {
            case '+':
                turn(Forward, 1);
                break;
            case '-':
                turn(Back, 1);
                break;
            case '*':
                turn(Forward, 0.5f);
                break;
            case '/':
                turn(Back, 0.5f);
                break;
            case '<':
                // Turns further to the side the heading already leans to: at 40 degrees about
                // `Forward` with a step of 25 it goes to 65. An upright heading turns about
                // `Forward`.
                turn(heading.z < 0 ? Back : Forward, 1);
                break;
            case '>':
                // Turns against the lean, so 40 degrees with a step of 25 becomes 15; a step
                // larger than the lean carries it over to the other side. Upright, it turns the
                // same way as '<'.
                turn(heading.z > 0 ? Back : Forward, 1);
                break;
            case '[': {
                // Field by field: a whole record built first and copied stalls on its parts.
                SavedTransform& save = saved.emplace_back();
                save.part = current;
                save.position = position;
                save.rotation = heading;
                break;
            }
            case ']':
                // Must come before `back()`, which is undefined on an empty list. A '[' that is
                // never closed is accepted, and its saved state is simply dropped.
                if (saved.empty())
                    throw TreeContentError("the tree string closes a ']' that was never opened");
                current = saved.back().part;
                position = saved.back().position;
                heading = saved.back().rotation;
                saved.pop_back();
                break;
            case 'F':
            case 'f': {
                if (!binding.branch) {
                    binding.branch = dynamic_cast<TreeBranch*>(&seed.GetPart(key));
                    if (!binding.branch)
                        throw TreeContentError(std::string("'") + c +
                                               "' is bound to a part that is not a branch");
                }
                TreeBranch* part = binding.branch;
                // The builder stands where the current part was made, so the noise there is that
                // part's variance.
                float bend = current->variance * part->rotationVariance;
                heading = heading * turns.Get(bend, Back);
                float length = seed.GetSize(*part);
                // The bend comes first and the step second, so the segment is made at its far end,
                // along its own bent heading. An unturned turtle at the origin with length 2 makes
                // it at (0, 2, 0).
                position += (heading * Up) * length;
                BuildBranch& branch =
                    branchStore_.Make(*part, seed, current, position, heading * Up, headingAngle());
                made(branch);
                branches.push_back(&branch);
                current = &branch;
                break;
            }
            default: {
                // A character with no part bound to it is passed over without an error.
                if (!binding.bound) break;
                if (!binding.leaf) {
                    binding.leaf = dynamic_cast<TreeLeaf*>(&seed.GetPart(key));
                    if (!binding.leaf)
                        throw TreeContentError(std::string("'") + c +
                                               "' is bound to a part that is neither a branch nor a leaf");
                    binding.system = GetLeafParticleSystem(binding.leaf->key);
                    if (!binding.system)
                        throw TreeContentError("no leaf particle system shows '" + binding.leaf->key + "'");
                    const std::string& kind = binding.leaf->key;
                    // A leaf with another key is still placed, grown and shown by its particle
                    // system, but it is in none of the three lists that receive nutrient
                    // modifiers.
                    binding.kind = kind == "Leaf"     ? &leaves
                                   : kind == "Flower" ? &flowers
                                   : kind == "Fruit"  ? &fruits
                                                      : nullptr;
                }
                TreeLeaf* part = binding.leaf;
                float scale = seed.GetSize(*part);
                // Made where the turtle stands; position, heading and current part stay as they
                // were, so several leaves can sit on one segment.
                BuildLeaf& leaf =
                    leafStore_.Make(*part, seed, current, position, heading * Up, headingAngle(), scale,
                                    Engine::Vector3(leafTargetCenter, 0));
                made(leaf);
                if (binding.kind) binding.kind->push_back(&leaf);
                binding.system->AddLeaf(leaf);
                break;
            }
        }
    }
    while (!completing_.empty()) CompleteLast();
    // A root with leaves alone is refused as well: it has one pair of vertices and no triangles,
    // so there would be no ribbon to show.
    bool hasSegment = false;
    for (const BuildPart* child : root->connections)
        hasSegment |= dynamic_cast<const BuildBranch*>(child) != nullptr;
    if (!hasSegment) throw TreeContentError("the tree string grows no segment from the root");
}

void TreeController::CompleteLast() {
    // Copied out of the stack, so the entry can be removed before it is used.
    auto [part, index] = completing_.back();
    completing_.pop_back();
    unindexed_ += part->Complete() ? 1 : 0;
    // The density is tested first because `CarriesBone` divides by it.
    if (boneDensity > 0 && CarriesBone(*part)) foundBones_.push_back({part, index});
}

void TreeController::ClearTree() {
    auto hold = simulationThread.Hold();
    ClearParts();
}

// Expects the hold to be taken. The lists and particle systems point at parts without owning them,
// so they are emptied together with the stores; a pointer kept here would soon refer to a place
// reused for another part.
void TreeController::ClearParts() {
    tree.clear();
    bones.clear();
    branches.clear();
    leaves.clear();
    flowers.clear();
    fruits.clear();
    realParts.clear();
    root = nullptr;
    for (const auto& system : leafParticleSystems)
        if (system) system->Clear();
    // The parts end as the next tree's take their places, or with the controller.
    branchStore_.Forget();
    leafStore_.Forget();
    links_.clear();
    branchLinks_.clear();
}

// Lays the ribbon out anew from the parts that exist, without generating them again.
void TreeController::CreateMesh() {
    auto hold = simulationThread.Hold();
    LayOutMesh();
}

void TreeController::LayOutMesh() {
    LayOutRibbon();
    vertices = mesh->vertices;
    mesh->RecalculateBounds();
}

void TreeController::LayOutRibbon() {
    UseMesh(false);
    if (root) root->BuildMesh(mesh->vertices, mesh->triangles, mesh->normals, mesh->uv, mesh->uv2);
}

// With `sized` the lists get their full length, for code that writes by index; without it they
// stay empty with room reserved, for `BuildMesh` to fill.
void TreeController::UseMesh(bool sized) {
    // One mesh for the tree's life: its lists keep their room from one generation to the next.
    if (!mesh) {
        mesh = std::make_unique<Engine::Mesh>();
        mesh->name = "Tree";
    }
    mesh->Clear();
    // A pair of vertices for each segment, and two triangles for each but the root.
    std::size_t pairs = branches.size();
    auto room = [sized](auto& list, std::size_t count) {
        if (sized)
            list.resize(count);
        else
            list.reserve(count);
    };
    room(mesh->vertices, 2 * pairs);
    room(mesh->normals, 2 * pairs);
    room(mesh->uv, 2 * pairs);
    room(mesh->uv2, 2 * pairs);
    // For 4 segments this is 18 indices, beside 8 vertices. The test for 0 matters because `pairs
    // - 1` is unsigned and would wrap to a huge count.
    room(mesh->triangles, pairs > 0 ? 6 * (pairs - 1) : 0);
    // The filter gets a plain pointer, and the controller remains the owner of the mesh.
    if (meshFilter) meshFilter->sharedMesh = mesh.get();
    if (Engine::MeshRenderer* renderer = Renderer()) {
        layer.Set(*renderer);
        renderer->sortingOrder = orderInLayer;
    }
}

void TreeController::CreateNoiseMap() {
    auto hold = simulationThread.Hold();
    noiseMap.clear();
    noiseWidth = noiseHeight = 0;
    // Without a texture the map stays empty, which `BendParts` takes as no wind.
    if (!windNoise) return;
    const Engine::Image& pixels = windNoise->Pixels();
    noiseWidth = pixels.width;
    noiseHeight = pixels.height;
    noiseMap.resize(static_cast<std::size_t>(noiseWidth) * static_cast<std::size_t>(noiseHeight));
    for (int x = 0; x < noiseWidth; ++x) {
        for (int y = 0; y < noiseHeight; ++y) {
            Engine::Color texel = windNoise->GetPixel(x, y);
            // Stored column by column as the usual weighted grey value: with height 4, pixel (2,
            // 1) goes to entry 9. `BendParts` has to use the same formula to read it.
            noiseMap[static_cast<std::size_t>(x) * static_cast<std::size_t>(noiseHeight) +
                     static_cast<std::size_t>(y)] = 0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b;
        }
    }
}

// The thread writes nothing that this reads: forks and distances are fixed at generation.
void TreeController::FindBones() {
    bones.clear();
    if (boneDensity <= 0) {
        Engine::Log::Error("{}: boneDensity must be at least 1", GetSceneObject().name);
        return;
    }
    // Only segments fork: the segments in creation order are the parts' without the leaves.
    for (BuildBranch* part : branches)
        if (CarriesBone(*part)) bones.push_back(part);
}

bool TreeController::CarriesBone(const BuildPart& part) const {
    // With a density of 3 and a minimum of 2, a part with start distance 6 and end distance 5
    // carries a bone; start distance 7 or end distance 2 rules it out. The density must not be 0
    // here.
    return part.isBone && part.startDistance % boneDensity == 0 && part.endDistance > boneMinEndDistance;
}

// Growth and wind

void TreeController::SetGrowth(float value) {
    {
        auto hold = simulationThread.Hold();
        // Only records the level, which never falls below 0.001. The parts take it on the next
        // `GrowParts`, from the thread or from `InvokeGrowthSimulation`.
        growth = Engine::Mathf::Clamp(value, 0.001f, 1.0f);
    }
    if (animator) animator->SetFloat(GROWTH_KEY, growth);
}

void TreeController::SimulateGrowth() {
    auto hold = simulationThread.Hold();
    GrowParts();
}

void TreeController::GrowParts() {
    BuildBranch::Growing growing(growth);
    // `tree` is in creation order and a part is made after its parent, so each parent is grown
    // before its children.
    for (BuildPart* part : tree) {
        if (BuildBranch* branch = part->AsBranch())
            growing.Grow(*branch);
        else
            part->SetGrowth(growth);
    }
}

void TreeController::SimulateWind() {
    if (!simulate) return;
    auto hold = simulationThread.Hold();
    BendParts();
}

void TreeController::BendParts() {
    // Also guards `WrapCell`, which would otherwise divide by a width and height of 0.
    if (noiseMap.empty()) return;
    // Starts after the root, which is never bent.
    for (std::size_t i = 1; i < tree.size(); ++i) {
        BuildPart& part = *tree[i];
        // Time shifts the column, so the noise travels along x while the row depends on height
        // alone. With density 2, x = 3, time 5 and movement 0.5 it reads column 2 * (3 + 2.5) =
        // 11, wrapped to the width.
        int x = WrapCell(windDensity * (part.defaultPosition.x + time * windMovement), noiseWidth);
        int y = WrapCell(windDensity * part.defaultPosition.y, noiseHeight);
        part.SetWind(noiseMap[static_cast<std::size_t>(x) * static_cast<std::size_t>(noiseHeight) +
                              static_cast<std::size_t>(y)] *
                     windStrength);
    }
}

void TreeController::UpdateVertices() {
    auto hold = simulationThread.Hold();
    CopyGeometry();
}

// Expects the hold, so that segments and leaves are copied from one state of the tree. Bounds are
// recalculated last, from the new vertices; `UpdateEffects` takes the tree's height from them.
void TreeController::CopyGeometry() {
    if (!mesh) return;
    for (const BuildBranch* branch : branches) branch->UpdateVertices(vertices);
    for (const auto& system : leafParticleSystems)
        if (system) system->UpdateSystem(growth);
    mesh->vertices = vertices;
    mesh->MarkChanged();
    mesh->RecalculateBounds();
}

// One hold covers both steps, so the thread cannot change the parts between growing and copying.
// It shows a new level at once, even when the simulation is not running.
void TreeController::InvokeGrowthSimulation() {
    auto hold = simulationThread.Hold();
    GrowParts();
    CopyGeometry();
}

void TreeController::JumpToGrowth(int index) {
    if (!data || data->growthOperations.empty()) return;
    // Makes stepping past either end harmless: with 5 operations, index 5 becomes 4 and -1 becomes
    // 0. The check for an empty list has to come first, since `clamp` is undefined when its upper
    // bound is below its lower one.
    index = std::clamp(index, 0, static_cast<int>(data->growthOperations.size()) - 1);
    const GrowOperation* op = data->growthOperations[static_cast<std::size_t>(index)].Get();
    if (!op) return;
    SetGrowth(op->growthUpperLimit);
    InvokeGrowthSimulation();
}

void TreeController::NextGrowth() {
    if (data) JumpToGrowth(data->GetOperationIndex(growth) + 1);
}

void TreeController::PreviousGrowth() {
    if (data) JumpToGrowth(data->GetOperationIndex(growth) - 1);
}

void TreeController::UpdateTreeBounds() {
    if (mesh) mesh->RecalculateBounds();
}

Engine::Bounds TreeController::MeshBounds() const { return mesh ? mesh->GetBounds() : Engine::Bounds{}; }

// Looks

namespace {

// Toward `target` by the frame's share of the speed, or there at once.
float Approach(float current, float target, bool smooth, float fraction) {
    // Moves by a share of the remaining distance, so steps shrink near the target: from 0.5 toward
    // 1 with a fraction of 0.1 it goes to 0.55 and then 0.595.
    return smooth ? Engine::Mathf::Lerp(current, target, fraction) : target;
}

}  // namespace

void TreeController::SimulateNutrients(bool smooth) {
    // The thread reads the shares in `ApplyNutrientShares`, so they are replaced under the hold.
    // Materials are set here on the frame side, never in the thread's pass.
    auto hold = simulationThread.Hold();
    ReadNutrientShares();
    TakeLooks(smooth);
}

void TreeController::ReadNutrientShares() {
    if (!data) return;
    lightPercent = data->GetNutrientAffect(lightNutrient.Get());
    waterPercent = data->GetNutrientAffect(waterNutrient.Get());
    fertilizerPercent = data->GetNutrientAffect(fertilizerNutrient.Get());
    lovePercent = data->GetNutrientAffect(loveNutrient.Get());
}

void TreeController::TakeLooks(bool smooth) {
    using Engine::Mathf::Lerp;
    float fraction = deltaTime * nutrientEffectSpeed;
    currentGrainPow = Approach(currentGrainPow, Lerp(0.5f, 1, waterPercent), smooth, fraction);
    currentTrunkSat = Approach(currentTrunkSat, Lerp(0.5f, 1, fertilizerPercent), smooth, fraction);
    // Shifts as love and fertilizer outweigh water and light: an excess of 0.4 gives 1 - 0.75 *
    // 0.4 = 0.7, and a balance gives 1.
    currentLeafHue = Approach(currentLeafHue,
                              Lerp(1, 0.25f, lovePercent + fertilizerPercent - (waterPercent + lightPercent)),
                              smooth, fraction);
    // Uses the opposite difference and inverts the result, so a balance gives 0 and an excess of
    // 0.4 in water and light gives 0.3.
    currentFlowerHue = Approach(
        currentFlowerHue, 1 - Lerp(1, 0.25f, waterPercent + lightPercent - (lovePercent + fertilizerPercent)),
        smooth, fraction);
    if (trunkMaterial) {
        trunkMaterial->SetFloat("_MainTexturePower", currentGrainPow);
        trunkMaterial->SetFloat("_Saturation", currentTrunkSat);
    }
    if (leafMaterial) leafMaterial->SetFloat("_Hue", currentLeafHue);
    if (flowerMaterial) flowerMaterial->SetFloat("_Hue", currentFlowerHue);
}

void TreeController::SimulateNutrientsThreaded(bool smooth) {
    auto hold = simulationThread.Hold();
    ApplyNutrientShares(smooth);
}

// Touches only parts and its own eased values, none of which `TakeLooks` writes, so it can run in
// the thread's pass. It expects the shares to have been read already.
void TreeController::ApplyNutrientShares(bool smooth) {
    using Engine::Mathf::Lerp;
    float fraction = deltaTime * nutrientEffectSpeed;
    currentLeafAmount = Approach(currentLeafAmount, Lerp(0.5f, 1, lightPercent), smooth, fraction);
    // Sizes follow the mean of two shares: light 0.6 and love 0.2 give 0.4, and so a target of
    // 1.2.
    currentLeafSize =
        Approach(currentLeafSize, Lerp(1, 1.5f, (lightPercent + lovePercent) / 2), smooth, fraction);
    currentTrunkLength =
        Approach(currentTrunkLength, Lerp(1, 1.5f, (lightPercent + fertilizerPercent) / 2), smooth, fraction);
    currentTrunkRadius =
        Approach(currentTrunkRadius, Lerp(1, 1.5f, (waterPercent + fertilizerPercent) / 2), smooth, fraction);
    // Aims at 0 when love is 0, while the leaf amount still aims at 0.5 when light is 0.
    currentFlowerAmount = Approach(currentFlowerAmount, Lerp(0, 1, lovePercent), smooth, fraction);
    currentFlowerSize =
        Approach(currentFlowerSize, Lerp(1, 1.5f, (waterPercent + lovePercent) / 2), smooth, fraction);
    for (BuildLeaf* leaf : leaves) {
        leaf->SetEnableModifier(currentLeafAmount);
        leaf->SetSizeModifier(currentLeafSize);
    }
    for (BuildBranch* branch : branches) {
        branch->SetSizeModifier(currentTrunkLength);
        branch->SetRadiusModifier(currentTrunkRadius);
    }
    for (BuildLeaf* flower : flowers) {
        flower->SetEnableModifier(currentFlowerAmount);
        flower->SetSizeModifier(currentFlowerSize);
    }
    // Nutrients have no influence on fruit, which keeps fixed modifiers.
    for (BuildLeaf* fruit : fruits) {
        fruit->SetEnableModifier(1);
        fruit->SetSizeModifier(1);
    }
}

void TreeController::UpdateEffects() {
    if (leafMaterial) leafMaterial->SetColor("_OutlineColor", leafHighlightColor);
    if (!trunkMaterial) return;
    // Extents are half the size of the bounds, hence the doubling.
    float height = MeshBounds().extents.y * 2;
    if (movingHighlight) {
        trunkMaterial->SetFloat("_HighlightSize", height * 0.25f);
        // The centre lies one tree height below the origin. For a height of 4, position 0.5 gives
        // radius 4, which from there reaches y = 0, and position 1 gives radius 8, which reaches y
        // = 4.
        trunkMaterial->SetFloat("_HighlightRadius", height * trunkHighlightPosition * 2);
        trunkMaterial->SetVector("_HighlightPosition", {0, -height, 0, 0});
    } else {
        // Sets the same three properties to constants, so nothing remains of an earlier moving
        // highlight.
        trunkMaterial->SetFloat("_HighlightSize", 100);
        trunkMaterial->SetFloat("_HighlightRadius", 1);
        trunkMaterial->SetVector("_HighlightPosition", {0, 0, 0, 0});
    }
}

// Effects

void TreeController::CreateEnergyEffect(int amount) {
    LeafParticleSystem* system = GetLeafParticleSystem("Leaf");
    if (!system) {
        Engine::Log::Error("{}: an energy pop-up needs a \"Leaf\" particle system", GetSceneObject().name);
        return;
    }
    // No template means no pop-up and no message, unlike the missing particle system above.
    if (!energyEffectTemplate) return;
    auto* effect = EnergyEffect::Spawn(*energyEffectTemplate, system->RandomPosition(),
                                       energyEffectTemplate->GetTransform().Rotation());
    if (effect) effect->Initialize(amount);
}

// The upgrade is not read, so every upgrade plays the same animation and null is accepted.
void TreeController::PlayHighlightEffectLarge(TreeUpgrade* /*upgrade*/) {
    if (animator) animator->SetTrigger("HighlightLarge");
}

void TreeController::PlayHighlightEffectSmall(TreeUpgrade* /*upgrade*/) {
    if (animator) animator->SetTrigger("HighlightSmall");
}

LeafParticleSystem* TreeController::GetLeafParticleSystem(std::string_view key) const {
    // Empty entries are skipped and the first match wins, so a second system with the same key is
    // never returned. `Build` keeps the result for each character instead of searching for every
    // leaf.
    for (const auto& system : leafParticleSystems)
        if (system && system->key == key) return system.Get();
    return nullptr;
}

Engine::MeshRenderer* TreeController::Renderer() const {
    // Looks on the mesh filter's object and may return null, so callers test the result before
    // using it.
    return meshFilter ? meshFilter->GetSceneObject().GetComponent<Engine::MeshRenderer>() : nullptr;
}
