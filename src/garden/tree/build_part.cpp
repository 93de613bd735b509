#include "garden/tree/build_part.h"

#include <algorithm>

#include "base/mathf.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"

BuildPart::BuildPart(TreePart& description, TreeData& tree, BuildPart* parentPart, Engine::Vector3 position,
                     Engine::Vector3 direction, float angle)
    : parent(parentPart),
      defaultPosition(position),
      defaultDirection(direction),
      // A leaf stands where its part was made: the same noise sample.
      variance(parentPart && parentPart->defaultPosition == position
                   ? parentPart->variance
                   : tree.GetVariance({position.x, position.y})),
      defaultRotation(angle),
      data(&description),
      direction_(direction) {
    if (!parent) return;
    startDistance = parent->startDistance + 1;
    parent->connections.Add(this);
}

std::vector<BuildPart*> BuildPart::Subtree() {
    std::vector<BuildPart*> order;
    std::vector<BuildPart*> stack{this};
    stack.reserve(64);
    while (!stack.empty()) {
        BuildPart* part = stack.back();
        stack.pop_back();
        order.push_back(part);
        for (auto child = part->connections.rbegin(); child != part->connections.rend(); ++child)
            stack.push_back(*child);
    }
    return order;
}

void BuildPart::Initialize(TreeData& tree) { InitializeInOrder(tree, Subtree()); }

void BuildPart::InitializeInOrder(TreeData& tree, std::span<BuildPart* const> parts) {
    // Each walk over a large tree goes out to memory, so the work shares as few walks as its order
    // allows. Sizes and the order of the children: children before their parent.
    int unindexed = 0;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) unindexed += (*part)->Complete() ? 1 : 0;
    InitializeCompleted(tree, parts, unindexed);
}

bool BuildPart::Complete() {
    CalculateSize();
    SortConnections();
    return treeIndex_ == -1;
}

void BuildPart::InitializeCompleted(TreeData& tree, std::span<BuildPart* const> parts, int unindexed,
                                    Visitor* settled) {
    // The growth order: each level walks the graph `branchIterations` times; the parts that a walk
    // collects start their subtrees with the same index as the walk's next part.
    int next = 0;
    int highestGroup = 0;
    std::vector<BuildPart*> collected;
    for (const auto& op : tree.growthOperations) {
        if (!op) continue;
        for (int i = 0; i < op->branchIterations; ++i) {
            int before = next;
            TreeSortCalculateIndex(&collected, next, op->endDistanceOverride, tree);
            unindexed -= next - before;
            for (BuildPart* part : collected) {
                int group = next;
                part->TreeSortCalculateIndex(nullptr, group, -1, tree);
                unindexed -= group - next;
                highestGroup = std::max(highestGroup, group);
                part->collected_ = false;
            }
            collected.clear();
        }
        next += op->indexBump;
        if (op->resetIterator)
            for (BuildPart* part : parts) part->ResetIteratorIndex();
    }
    // The highest group ever reached, not the last one: otherwise a part could get an index past
    // the count, and never grow. The parts still without an index get the next ones, in pre-order.
    next = std::max(next, highestGroup);
    float offset = 1.0f / static_cast<float>(std::max(next + unindexed, 1));

    // Shape, the remaining indices and the growth offsets, parents first; the root's shape comes
    // from its first segment's, so it is taken last. A visitor sees the root first, so then it is
    // taken first as well: a shape taken again comes out the same.
    if (settled) {
        for (BuildPart* child : connections) child->CalculateShape(endDistance);
        CalculateShape(endDistance);
    }
    std::vector<BuildPart*> stack{this};
    stack.reserve(64);
    while (!stack.empty()) {
        BuildPart* part = stack.back();
        stack.pop_back();
        if (part != this) part->CalculateShape(endDistance);
        if (part->treeIndex_ == -1) part->treeIndex_ = next++;
        part->CalculateOffset(offset);
        if (settled) settled->Settled(*part);
        for (auto child = part->connections.rbegin(); child != part->connections.rend(); ++child)
            stack.push_back(*child);
    }
    CalculateShape(endDistance);
}

void BuildPart::SetGrowth(float treeGrowth) {
    growth = Engine::Mathf::Clamp01(Engine::Mathf::Clamp01(treeGrowth - growthOffset) * growthSpeed);
    // (1 - offset) times 1 / (1 - offset) can round to just below 1: a grown tree is whole.
    if (treeGrowth >= 1) growth = 1;
}

void BuildPart::CalculateSize() {
    endDistance = 0;
    for (const BuildPart* child : connections) endDistance = std::max(endDistance, child->endDistance + 1);
}

void BuildPart::SortConnections() {
    // A stable insertion sort: lists are short, and it needs no buffer.
    for (std::size_t i = 1; i < connections.size(); ++i) {
        BuildPart* moving = connections[i];
        std::size_t j = i;
        for (; j > 0 && connections[j - 1]->endDistance < moving->endDistance; --j)
            connections[j] = connections[j - 1];
        connections[j] = moving;
    }
}

void BuildPart::CalculateOffset(float offset) {
    growthOffset = static_cast<float>(treeIndex_) * offset;
    growthSpeed = std::max(data->growthSpeed, 1.0f / (1.0f - growthOffset));
    if (parent) defaultPosition.z = Layering();
}

float BuildPart::Layering() const {
    int depth = endDistance >= 10 ? endDistance : startDistance;
    return -0.001f * static_cast<float>(depth);
}

bool BuildPart::KeyMatches(std::string_view key) const { return data->key == key; }

float BuildPart::GetSize(Engine::Random& random) const { return data->GetSize(random); }

bool BuildPart::TreeSortCalculateIndex(std::vector<BuildPart*>* list, int& counter, int endDistanceOverride,
                                       TreeData& tree) {
    // The walk follows one path down and tries a fork's children in turn from its rotation
    // counter; a child's success raises the counter of every fork on the way back up.
    struct Step {
        BuildPart* part;
        int threshold;
        std::size_t tried;
    };
    // Entering a part: true or false when it is decided at once, else the part's first step.
    enum class Entered { True, False, Descend };
    auto enter = [&](BuildPart* part, Step& step) {
        if (part->treeIndex_ == -1) {
            part->treeIndex_ = counter++;
            if (part->connections.empty()) return Entered::True;
        }
        if (list && endDistanceOverride != 0 && part->endDistance == endDistanceOverride &&
            !part->collected_) {
            list->push_back(part);
            part->collected_ = true;
        }
        if (part->connections.empty()) return Entered::False;
        int threshold = 0;
        if (part->connections.size() >= 2) {
            int largest = 0;
            for (const BuildPart* child : part->connections) largest = std::max(largest, child->endDistance);
            threshold = tree.GetRandom(0, largest);
        }
        step = {part, threshold, 0};
        return Entered::Descend;
    };

    std::vector<Step> path;
    Step first{};
    Entered entered = enter(this, first);
    if (entered != Entered::Descend) return entered == Entered::True;
    path.push_back(first);
    bool result = false;
    while (!path.empty()) {
        Step& step = path.back();
        std::size_t count = step.part->connections.size();
        if (step.tried == count) {  // no child succeeded
            path.pop_back();
            result = false;
            if (!path.empty()) ++path.back().tried;
            continue;
        }
        auto index = (step.tried + static_cast<std::size_t>(step.part->treeIteratorIndex)) % count;
        BuildPart* child = step.part->connections[index];
        if (child->endDistance < step.threshold) {
            ++step.tried;
            continue;
        }
        Step childStep{};
        entered = enter(child, childStep);
        if (entered == Entered::Descend) {
            path.push_back(childStep);
            continue;
        }
        if (entered == Entered::False) {
            ++step.tried;
            continue;
        }
        for (Step& each : path) ++each.part->treeIteratorIndex;
        result = true;
        break;
    }
    return result;
}

void BuildPart::CalculateIndex(int& next) {
    for (BuildPart* part : Subtree())
        if (part->treeIndex_ == -1) part->treeIndex_ = next++;
}
