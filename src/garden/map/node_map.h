#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"
#include "garden/map/node.h"

/// The untyped core of a grid map: a rectangle of `dimensions` in the x-y plane, centred on the
/// map's object and cut into square cells `2 * nodeRadius` wide. The cells themselves live in
/// `NodeMap<T>`, which knows their kind.
class NodeMapBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NodeMapBase>& type);

    /// Grid distances, in tenths of a cell.
    static constexpr int ADJACENT_DISTANCE = 10;
    static constexpr int DIAGONAL_DISTANCE = 14;

    int SizeX() const { return sizeX; }
    int SizeY() const { return sizeY; }
    int Size() const { return sizeX * sizeY; }
    float NodeRadius() const { return nodeRadius; }
    Engine::Vector2 Center() const { return dimensions / 2.0f; }
    /// From the area's corner to the first cell's centre: half the width and height that whole cells
    /// leave over, plus half a cell.
    virtual Engine::Vector2 NodeOffset() const;

    bool InMap(int x, int y) const { return x >= 0 && x < sizeX && y >= 0 && y < sizeY; }
    /// x + y * `SizeX`; outside the map an error and -1.
    int GetIndex(int x, int y) const;
    /// The map's transform applied to the position of the cell at (x, y); throws when there is none.
    Engine::Vector3 GetPosition(int x, int y);
    /// Octile distance in tenths of a cell.
    static int GetDistance(const Node& a, const Node& b);

    /// Lays the grid out anew, then weighs it.
    virtual void GenerateMap() = 0;
    /// Every cell works out its weight, in grid order.
    virtual void CalculateWeights();

    /// The cell at (x, y) as its base class; null outside the map or before the grid exists.
    virtual Node* UntypedNode(int x, int y) = 0;

    Engine::Vector2 dimensions{0, 0};  // world units
    float nodeRadius = 0.5f;           // half a cell
    int sizeX = 0;
    int sizeY = 0;

protected:
    void OnDrawGuides(Engine::GuideDrawer& guides) override;
    /// Outlines the area and marks each cell, blue when free through red when costly or unavailable.
    virtual void OnDrawSelectedGuides(Engine::GuideDrawer& guides);

    /// x + y * `sizeX` for a cell inside the map.
    std::size_t Slot(int x, int y) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(sizeX);
    }
    /// Works out `sizeX` and `sizeY` from the area and the cell size.
    void MeasureGrid();
    /// The world position of cell (0, 0)'s centre; the map's rotation and scale are not applied.
    Engine::Vector2 GridOrigin() const;
    /// The cell that a world position falls in, through the map's full transform; false when none.
    bool CellAt(Engine::Vector2 position, bool clamp, int& x, int& y) const;
};

/// A grid map whose cells are of kind T (a `Node`), made by the derived map's `CreateNode`.
template <class T>
class NodeMap : public NodeMapBase {
public:
    const std::vector<T>& Grid() const { return grid; }

    /// The cell at (x, y); null outside the map or before the grid exists.
    T* GetNode(int x, int y) { return InMap(x, y) && !grid.empty() ? &grid[Slot(x, y)] : nullptr; }
    /// The cell that a world position falls in. Without `clamp` a position past the right or top
    /// edge has none, while one just before the left or bottom edge still rounds to the edge cell.
    virtual T* GetNode(Engine::Vector2 position, bool clamp) {
        int x = 0, y = 0;
        return CellAt(position, clamp, x, y) ? GetNode(x, y) : nullptr;
    }
    Node* UntypedNode(int x, int y) override { return GetNode(x, y); }

    void GenerateMap() override {
        MeasureGrid();
        grid.assign(static_cast<std::size_t>(Size()), T());
        const float cell = 2 * nodeRadius;
        const Engine::Vector2 origin = GridOrigin();
        for (int x = 0; x < sizeX; ++x)
            for (int y = 0; y < sizeY; ++y)
                grid[Slot(x, y)] = CreateNode(
                    x, y,
                    origin + Engine::Vector2(cell * static_cast<float>(x), cell * static_cast<float>(y)));
        CalculateWeights();
    }

    /// The positions of a path with every straight run collapsed to its two ends.
    std::vector<Engine::Vector2> SimplifyPath(const std::vector<T*>& path) const {
        std::vector<Engine::Vector2> points;
        if (path.empty()) return points;
        points.push_back(path.front()->position);
        Engine::Vector2Int lastDirection{0, 0};
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Engine::Vector2Int direction{path[i - 1]->x - path[i]->x, path[i - 1]->y - path[i]->y};
            if (direction == lastDirection)
                points.back() = path[i]->position;
            else
                points.push_back(path[i]->position);
            lastDirection = direction;
        }
        return points;
    }

    std::vector<T> grid;  // cell (x, y) at x + y * sizeX; empty until GenerateMap

protected:
    virtual T CreateNode(int x, int y, Engine::Vector2 point) = 0;
};
