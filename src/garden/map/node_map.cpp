/*
 * Measures a map's grid and converts between cells, indices and world positions. MeasureGrid has
 * to run first, because the index, offset and lookup code reads the sizes it derives. Cells are
 * reached through UntypedNode, which leaves their kind and storage to the typed map.
 */
#include "garden/map/node_map.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/log.h"
#include "base/mathf.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"

void NodeMapBase::Describe(Engine::TypeBuilder<NodeMapBase>& type) {
    type.Field("dimensions", &NodeMapBase::dimensions).Field("nodeRadius", &NodeMapBase::nodeRadius);
}

// An area 10 wide with a radius of 1.5 holds 3 cells of width 3 and leaves 1 over, so the first
// centre lies 1.5 + 0.5 = 2 from the edge.
Engine::Vector2 NodeMapBase::NodeOffset() const {
    const float cell = 2 * nodeRadius;
    return {nodeRadius + (dimensions.x - cell * static_cast<float>(sizeX)) / 2,
            nodeRadius + (dimensions.y - cell * static_cast<float>(sizeY)) / 2};
}

int NodeMapBase::GetIndex(int x, int y) const {
    if (InMap(x, y)) return x + y * sizeX;
    Engine::Log::Error("Could not find index at coordinates: {} - {}", x, y);
    return -1;
}

Engine::Vector3 NodeMapBase::GetPosition(int x, int y) {
    const Node* node = UntypedNode(x, y);
    if (!node)
        throw std::out_of_range("No cell at " + std::to_string(x) + " - " + std::to_string(y) + " on " +
                                GetSceneObject().Path());
    return GetTransform().TransformPoint(Engine::Vector3(node->position, 0));
}

// Diagonal steps cover the shorter axis and straight ones the rest: offsets of 5 and 2 give 10 * 3
// + 14 * 2 = 58.
int NodeMapBase::GetDistance(const Node& a, const Node& b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    return ADJACENT_DISTANCE * std::abs(dx - dy) + DIAGONAL_DISTANCE * std::min(dx, dy);
}

void NodeMapBase::CalculateWeights() {
    // An empty grid skips the loop, so the modulo and division by sizeX never meet zero.
    for (int index = 0; index < Size(); ++index)
        if (Node* node = UntypedNode(index % sizeX, index / sizeX)) node->CalculateWeight(*this);
}

void NodeMapBase::MeasureGrid() {
    const float cell = 2 * nodeRadius;
    // A cell of no size would make endless cells; such a map has none.
    sizeX = cell > 0 ? std::max(0, static_cast<int>(dimensions.x / cell)) : 0;
    sizeY = cell > 0 ? std::max(0, static_cast<int>(dimensions.y / cell)) : 0;
}

Engine::Vector2 NodeMapBase::GridOrigin() const {
    const Engine::Vector3 position = GetTransform().Position();
    return Engine::Vector2(position.x, position.y) - Center() + NodeOffset();
}

namespace {
// The cell index along one axis for a fraction p of the area (0 at the near edge, 1 at the far one).
bool AxisCell(float p, int size, bool clamp, int& cell) {
    if (clamp) p = Engine::Mathf::Clamp01(p);
    if (!(p <= 1)) return false;  // also refuses a fraction that is not a number
    // Scaling by size - 1 puts 0 on the first cell and 1 on the last: with 5 cells, 0.6 becomes
    // 2.4 and picks cell 2.
    const float rounded = Engine::Mathf::RoundToEven(p * static_cast<float>(size - 1));
    // Without clamping, -0.1 over 5 cells becomes -0.4 and rounds to zero, which passes; -0.2
    // becomes -0.8, rounds to -1 and is refused.
    if (!(rounded >= 0)) return false;
    cell = static_cast<int>(rounded);
    return true;
}
}  // namespace

bool NodeMapBase::CellAt(Engine::Vector2 position, bool clamp, int& x, int& y) const {
    if (Size() == 0) return false;
    const Engine::Vector3 local = GetTransform().InverseTransformPoint(Engine::Vector3(position, 0));
    const Engine::Vector2 center = Center();
    return AxisCell((local.x + center.x) / dimensions.x, sizeX, clamp, x) &&
           AxisCell((local.y + center.y) / dimensions.y, sizeY, clamp, y);
}

void NodeMapBase::OnDrawGuides(Engine::GuideDrawer& guides) { OnDrawSelectedGuides(guides); }

void NodeMapBase::OnDrawSelectedGuides(Engine::GuideDrawer& guides) {
    guides.SetColor({1, 1, 1, 1});
    guides.DrawBox(GetTransform().Position(), Engine::Vector3(dimensions, 1));
    for (int index = 0; index < Size(); ++index) {
        const Node* node = UntypedNode(index % sizeX, index / sizeX);
        if (!node) continue;
        // A weight of 20 gives 0.5, an even mix of red and blue; from 40 up the cell is fully red.
        const float heat =
            node->Available() ? Engine::Mathf::Clamp01(static_cast<float>(node->weight) / 40) : 1;
        guides.SetColor({heat, 0, 1 - heat, 1});
        guides.DrawBox(Engine::Vector3(node->position, 0), Engine::Vector3(nodeRadius));
    }
}
