/*
 * Shapes the tree's ribbon segment by segment and moves its vertices as the tree grows and bends.
 * Sizes come first, since they collect the child branches that the shape and the mesh walk use;
 * then the root's `BuildMesh` lays every segment out and gives it its place in the vertex list.
 * After that, growing recomputes a segment's two vertices and `UpdateVertices` writes them back to
 * that place. Both laying out and growing read the parent's results, so a parent must be handled
 * before its children.
 */
#include "garden/tree/build_branch.h"

#include <algorithm>
#include <cmath>

#include "base/mathf.h"
#include "base/vector_math.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"

namespace {

// `v` turned by `degrees` about the back axis (clockwise as the viewer sees it).
Engine::Vector3 TurnBack(Engine::Vector3 v, float degrees) {
    // An unbent vector skips the trigonometry and comes back exactly as it was.
    if (degrees == 0) return v;
    float radians = degrees * Engine::Mathf::Deg2Rad;
    float c = std::cos(radians);
    float s = std::sin(radians);
    // Up, (0, 1), turned by 90 has c = 0 and s = 1 and gives (1, 0), which is to the right.
    return {v.x * c + v.y * s, v.y * c - v.x * s, v.z};
}

}  // namespace

BuildBranch::BuildBranch(TreePart& description, TreeData& tree, BuildPart* parentPart,
                         Engine::Vector3 position, Engine::Vector3 direction, float angle)
    : BuildPart(description, tree, parentPart, position, direction, angle),
      dataBranch(&static_cast<TreeBranch&>(description)) {
    // The turtle makes segments only of branch parts, and only on branches.
    if (parentPart) {
        parentBranch = &static_cast<BuildBranch&>(*parentPart);
        uvOffset = parentBranch->uvOffset;
    } else {
        // Drawn once at the root and handed down, so all segments share one texture offset and the
        // pattern runs on across joints.
        uvOffset = tree.GetRandom() * 10.0f;
    }
}

void BuildBranch::CalculateSize() {
    BuildPart::CalculateSize();
    // The variance is relative to the radius: radius 2, `radiusVariance` 0.25 and `variance` 0.5
    // give 2 + 0.25 = 2.25.
    defaultRadius = dataBranch->radius + variance * dataBranch->radiusVariance * dataBranch->radius;
    // Emptied first, so sizing again doesn't list a child twice.
    branchConnections.Clear();
    for (BuildPart* child : connections)
        if (BuildBranch* branch = child->AsBranch()) branchConnections.Add(branch);
    // Only branches count here: a segment with one branch and several leaves is no fork.
    isBone = branchConnections.size() > 1;
}

void BuildBranch::CalculateShape(int treeHeight) {
    BuildPart::CalculateShape(treeHeight);
    if (parentBranch) {
        radius = defaultRadius * dataBranch->shape.Evaluate(Height());
    } else if (!branchConnections.empty()) {
        // The root takes its first branch's width, so the ribbon doesn't step at its base; that
        // child's radius must be known by now.
        radius = branchConnections.front()->radius;
    }
}

void BuildBranch::BuildMesh(std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles,
                            std::vector<Engine::Vector3>& normalList, std::vector<Engine::Vector2>& uv0List,
                            std::vector<Engine::Vector2>& uv1List) {
    // An explicit stack keeps a long chain of segments from deepening the call stack. Children are
    // pushed in reverse, so the first one created is popped first.
    std::vector<BuildBranch*> stack{this};
    while (!stack.empty()) {
        BuildBranch* branch = stack.back();
        stack.pop_back();
        branch->LayOut(branch->dataBranch->positionVariance.Evaluate(branch->Height()));
        // Taken before the pair is added: in an empty list the first three segments get 0, 2 and
        // 4. The normals and both uv lists also gain two entries per segment and so stay parallel
        // to the vertices.
        branch->vertexIndex = static_cast<int>(vertices.size());
        vertices.push_back(branch->vertexA);
        vertices.push_back(branch->vertexB);
        normalList.insert(normalList.end(), branch->normals.begin(), branch->normals.end());
        uv0List.insert(uv0List.end(), branch->uv0.begin(), branch->uv0.end());
        uv1List.insert(uv1List.end(), branch->uv1.begin(), branch->uv1.end());
        if (branch->parentBranch) branch->ConnectMesh(*branch->parentBranch, triangles);
        for (auto child = branch->branchConnections.rbegin(); child != branch->branchConnections.rend();
             ++child)
            stack.push_back(*child);
    }
}

float BuildBranch::Height() const {
    // The casts keep the quotient fractional, so 3 of 4 gives 0.75; a zero `maxDistance` gives 0
    // instead of a division by zero.
    return maxDistance > 0 ? static_cast<float>(endDistance) / static_cast<float>(maxDistance) : 0;
}

void BuildBranch::LayOut(float positionShift) {
    Engine::Vector3 direction = Direction();
    right = {direction.y, -direction.x, direction.z};  // a quarter turn about the back axis
    offsetRight = radius * right;
    // Adds to the position, so a segment must be laid out only once. It precedes `growOffset`,
    // which has to span the shifted ends of both parent and child.
    defaultPosition += variance * right * positionShift;
    if (parent) {
        growOffset = defaultPosition - parent->defaultPosition;
        // A segment that changes direction is pushed along its parent's heading, which rounds the
        // outside of the bend.
        if (!Engine::VectorMath::Approximately(parent->defaultDirection, defaultDirection))
            growOffset += parent->defaultDirection * radius * dataBranch->bendSmoothing;
    }
    CreateVertices();
}

void BuildBranch::CreateVertices() {
    vertexA = defaultPosition - offsetRight;
    vertexB = defaultPosition + offsetRight;
    localVertexFinal = -offsetRight;
    // The young edge uses the radius before the shape curve, the final edge the one after it;
    // `Grow` blends between them.
    localVertexStart = -defaultRadius * right;
    normals = {Engine::VectorMath::Normalize(-right), Engine::VectorMath::Normalize(right)};
    uv0 = {Engine::Vector2(0, 0), Engine::Vector2(1, 0)};
    auto depth = static_cast<float>(startDistance);
    float u = uvOffset + dataBranch->uvSpiral * depth;
    float v = uvOffset + dataBranch->uvScroll * depth;
    uv1 = {Engine::Vector2(u, v), Engine::Vector2(u + 1, v)};
}

void BuildBranch::ConnectMesh(const BuildBranch& parentPart, std::vector<int>& triangles) const {
    int p = parentPart.vertexIndex;
    int c = vertexIndex;
    // With the parent's pair at 0 and this one at 2, the triangles are 0, 2, 3 and 3, 1, 0, both
    // wound the same way.
    triangles.insert(triangles.end(), {p, c, c + 1, c + 1, p + 1, p});
}

void BuildBranch::UpdateVertices(std::vector<Engine::Vector3>& vertices) const {
    auto index = static_cast<std::size_t>(vertexIndex);
    vertices[index] = vertexA;
    vertices[index + 1] = vertexB;
}

void BuildBranch::Growing::Grow(BuildBranch& branch) {
    // `kind_` starts null, so the first segment always reads the curves. The key leaves out the
    // tree growth, so a new growth needs a new `Growing`.
    if (branch.dataBranch != kind_) {
        kind_ = branch.dataBranch;
        widening_ = kind_->radiusGrowthRate.Evaluate(treeGrowth_);
        lengthening_ = kind_->growthRate.Evaluate(treeGrowth_);
    }
    branch.Grow(treeGrowth_, widening_, lengthening_);
}

void BuildBranch::SetGrowth(float treeGrowth) {
    Grow(treeGrowth, dataBranch->radiusGrowthRate.Evaluate(treeGrowth),
         data->growthRate.Evaluate(treeGrowth));
}

void BuildBranch::Grow(float treeGrowth, float widening, float lengthening) {
    BuildPart::SetGrowth(treeGrowth);
    growVertex = (localVertexStart + (localVertexFinal - localVertexStart) * widening) * radiusModifier;
    if (!parentBranch) {
        vertexA = growPosition + growVertex;
        vertexB = growPosition - growVertex;
        return;
    }
    // A segment bends no further than sideways, and no further from its parent than it is flexible.
    float bend = rotation;
    if (bend != 0) {
        if (!bendLimitsKnown_) {
            // The signed angles from the heading to either side about the back axis.
            Engine::Vector3 d = defaultDirection;
            // A heading of (0.6, 0.8) gives about 53 to the right and -127 to the left: a segment
            // leaning right has less room on that side.
            bendLimitRight_ =
                (d.y >= 0 ? 1.0f : -1.0f) * std::atan2(std::abs(d.y), d.x) * Engine::Mathf::Rad2Deg;
            bendLimitLeft_ =
                (d.y <= 0 ? 1.0f : -1.0f) * std::atan2(std::abs(d.y), -d.x) * Engine::Mathf::Rad2Deg;
            bendLimitsKnown_ = true;
        }
        float limit = bend > 0 ? bendLimitRight_ : bendLimitLeft_;
        if (limit > -90 && limit < 0) bend *= defaultDirection.y;
        bend = Engine::Mathf::Clamp(bend, -std::abs(limit), std::abs(limit));
    }
    float flexibility = data->flexibility;
    // Applied even to a bend of 0: with the parent at 10 and a flexibility of 5, the segment is
    // drawn along to 5.
    bend = Engine::Mathf::Clamp(bend, parentBranch->rotation - flexibility,
                                parentBranch->rotation + flexibility);
    // Stored back, because the children are limited against this value.
    rotation = bend;

    Engine::Vector3 reach = growOffset * (lengthening * sizeModifier);
    growPosition = parentBranch->growPosition + TurnBack(reach, rotation);
    // At growth 0 the pair lies on the parent's and the segment has no area; at 1 it reaches its
    // own place.
    vertexA = parentBranch->vertexA + (growPosition + growVertex - parentBranch->vertexA) * growth;
    vertexB = parentBranch->vertexB + (growPosition - growVertex - parentBranch->vertexB) * growth;
}
