/*
 * Checks a grid of cells laid over a rectangular area: its layout, the lookup of cells by position
 * and by coordinates, distances, neighbours, weights, path simplification and guide drawing.
 * MakeMap builds the maps, setting a map's fields and then generating its cells. Most tests use an
 * area of 10 by 5 with radius 0.5, which gives one cell per unit and lets expected values be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/object/type_registry.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"
#include "engine/world_fixture.h"
#include "foundation/registration.h"
#include "garden/map/node_map.h"
#include "garden/registration.h"
#include "services/registration.h"

namespace {

/// The smallest map: plain cells.
class PlainMap : public NodeMap<Node> {
public:
    using NodeMap<Node>::OnDrawSelectedGuides;

protected:
    Node CreateNode(int x, int y, Engine::Vector2 point) override { return Node(x, y, point); }
};

class NodeMapTest : public Testing::WorldTest {
protected:
    NodeMapTest() {
        // The garden describes classes derived from the foundation's and the services'.
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        RegisterGardenTypes();
        Engine::TypeRegistry::Add<PlainMap, NodeMapBase>("PlainMap");
    }

    // Area, radius and position must be set before GenerateMap, because the cells store world
    // positions derived from them.
    PlainMap& MakeMap(Engine::Vector2 dimensions, float radius = 0.5f, Engine::Vector3 at = {0, 0, 0}) {
        Engine::SceneObject& object = Create("Map");
        object.GetTransform().SetPosition(at);
        PlainMap& map = object.AddComponent<PlainMap>();
        map.dimensions = dimensions;
        map.nodeRadius = radius;
        map.GenerateMap();
        return map;
    }

    // Reduces nodes to their coordinates in the order given, so that comparisons check the order
    // as well as the contents.
    static std::vector<std::pair<int, int>> Cells(const std::vector<Node*>& nodes) {
        std::vector<std::pair<int, int>> cells;
        cells.reserve(nodes.size());
        for (const Node* node : nodes) cells.emplace_back(node->x, node->y);
        return cells;
    }
};

TEST_F(NodeMapTest, CellsCoverTheAreaCentredOnTheMap) {
    PlainMap& map = MakeMap({10, 5});
    EXPECT_EQ(map.SizeX(), 10);
    EXPECT_EQ(map.SizeY(), 5);
    EXPECT_EQ(map.NodeOffset(), Engine::Vector2(0.5f, 0.5f));
    // The area starts at -5, -2.5 and the first centre lies half a cell further in, at -4.5, -2.
    EXPECT_EQ(map.GetNode(0, 0)->position, Engine::Vector2(-4.5f, -2));
    EXPECT_EQ(map.GetNode(9, 4)->position, Engine::Vector2(4.5f, 2));
    // The grid is stored row by row, so a cell's index is x + y * SizeX.
    EXPECT_EQ(&map.Grid()[3 + 2 * 10], map.GetNode(3, 2));
    EXPECT_EQ(map.GetNode(3, 2)->x, 3);
    EXPECT_EQ(map.GetNode(10, 0), nullptr);
    EXPECT_EQ(map.GetNode(0, -1), nullptr);

    // Cells of 1.5 leave a margin that is split evenly on both sides.
    PlainMap& coarse = MakeMap({10, 5}, 0.75f, {2, 1, 0});
    // Only whole cells count: 10 / 1.5 is cut to 6 and 5 / 1.5 to 3.
    EXPECT_EQ(coarse.SizeX(), 6);
    EXPECT_EQ(coarse.SizeY(), 3);
    // Six cells cover 9 of the 10 units. Half the remaining 1, plus the radius 0.75, gives 1.25;
    // vertically it is 0.25 + 0.75 = 1.
    EXPECT_EQ(coarse.NodeOffset(), Engine::Vector2(1.25f, 1));
    EXPECT_EQ(coarse.GetNode(0, 0)->position, Engine::Vector2(2 - 5 + 1.25f, 1 - 2.5f + 1));
}

TEST_F(NodeMapTest, PositionsFindTheirCells) {
    PlainMap& map = MakeMap({10, 5});
    struct Case {
        Engine::Vector2 at;
        bool clamp;
        int x, y;  // -1: none
    };
    // Without clamping, a position whose rounded cell lies outside the grid gives null; with
    // clamping it gives the nearest edge cell on each axis, so x = 6 becomes column 9.
    const Case cases[] = {
        {{4.9f, 2.4f}, false, 9, 4}, {{0, 0}, false, 4, 2},  // 4.5 rounds to the even 4
        {{6, 0}, false, -1, -1},     {{6, 0}, true, 9, 2},
        {{-5.2f, 0}, false, 0, 2},  // just before the left edge still rounds to it
        {{-9, 0}, false, -1, -1},    {{-9, -9}, true, 0, 0},
    };
    for (const Case& c : cases) {
        const Node* node = map.GetNode(c.at, c.clamp);
        if (c.x < 0) {
            EXPECT_EQ(node, nullptr) << c.at.x << ", " << c.at.y;
        } else {
            ASSERT_NE(node, nullptr) << c.at.x << ", " << c.at.y;
            EXPECT_EQ(std::tie(node->x, node->y), std::tie(c.x, c.y)) << c.at.x << ", " << c.at.y;
        }
    }

    // The lookup goes through the map's whole transform, the layout only through its position.
    map.GetTransform().SetPosition({100, 0, 0});
    // The map is not generated again after the move, so both results come from the transform as it
    // is at the call.
    EXPECT_EQ(map.GetNode({104.9f, 2.4f}, false)->x, 9);
    EXPECT_EQ(map.GetPosition(0, 0), Engine::Vector3(95.5f, -2, 0));
}

TEST_F(NodeMapTest, AnEmptyAreaHasNoCells) {
    // A zero radius makes the cell size zero as well, so the size calculation has to cope with
    // that divisor too.
    for (float radius : {0.5f, 0.0f}) {
        PlainMap& map = MakeMap({0, 5}, radius);
        EXPECT_EQ(map.Size(), 0);
        EXPECT_TRUE(map.Grid().empty());
        EXPECT_EQ(map.GetNode({0, 0}, true), nullptr);
        EXPECT_EQ(map.GetNode(0, 0), nullptr);
        EXPECT_THROW(map.GetPosition(0, 0), std::out_of_range);
    }
}

TEST_F(NodeMapTest, IndexesAndDistances) {
    PlainMap& map = MakeMap({10, 5});
    EXPECT_EQ(map.GetIndex(3, 2), 23);
    // Column 10 is rejected before the index is formed; 10 + 2 * 10 = 30 would otherwise name cell
    // 0, 3.
    EXPECT_EQ(map.GetIndex(10, 2), -1);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Could not find index at coordinates: 10 - 2"));
    // A diagonal step costs 14 and a straight one 10. Three across and one up is one diagonal and
    // two straight steps: 14 + 20 = 34.
    EXPECT_EQ(NodeMapBase::GetDistance(*map.GetNode(0, 0), *map.GetNode(3, 1)), 34);
    EXPECT_EQ(NodeMapBase::GetDistance(*map.GetNode(3, 1), *map.GetNode(0, 0)), 34);
    EXPECT_EQ(NodeMapBase::GetDistance(*map.GetNode(2, 2), *map.GetNode(2, 2)), 0);
}

TEST_F(NodeMapTest, NeighboursAreADiamondInGridOrder) {
    PlainMap& map = MakeMap({10, 5});
    using Cells = std::vector<std::pair<int, int>>;
    // The local alias hides the fixture's function of the same name, hence the this->. Results run
    // by x and then y, unlike the grid's storage, and cells beyond the edge are left out.
    EXPECT_EQ(this->Cells(map.GetNode(0, 0)->FindNeighbours(map, true, 1)), (Cells{{0, 1}, {1, 0}}));
    EXPECT_EQ(this->Cells(map.GetNode(0, 0)->FindNeighbours(map, true, 2)),
              (Cells{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}));
    // Without diagonals, cells off both axes drop out, here 1, 1, while the reach along the axes
    // stays 2.
    EXPECT_EQ(this->Cells(map.GetNode(0, 0)->FindNeighbours(map, false, 2)),
              (Cells{{0, 1}, {0, 2}, {1, 0}, {2, 0}}));
    EXPECT_EQ(this->Cells(map.GetNode(5, 2)->FindNeighbours(map, true, 1)),
              (Cells{{4, 2}, {5, 1}, {5, 3}, {6, 2}}));
}

TEST_F(NodeMapTest, WeightsSpreadAndAreRecomputed) {
    PlainMap& map = MakeMap({10, 5});
    Node& centre = *map.GetNode(5, 2);
    // The two spreads add up. A cell one step away is in both and gets 20 + 20; 6, 3 is two steps
    // away and gets 20 once; 7, 3 is three away and gets nothing. The centre itself is not
    // weighted.
    centre.AddWeightToNeighbours(map, true, 2, Node::MEDIUM_WEIGHT);
    centre.AddWeightToNeighbours(map, true, 1, Node::MEDIUM_WEIGHT);
    EXPECT_EQ(centre.weight, 0);
    EXPECT_EQ(map.GetNode(5, 3)->weight, 40);
    EXPECT_EQ(map.GetNode(6, 3)->weight, 20);
    EXPECT_EQ(map.GetNode(7, 3)->weight, 0);

    map.GetNode(1, 1)->weight = 99;
    EXPECT_TRUE(map.GetNode(1, 1)->Available());
    map.GetNode(1, 1)->weight = Node::AVOID_WEIGHT;
    EXPECT_FALSE(map.GetNode(1, 1)->Available());

    // A plain map has no weights of its own, so recomputing clears the spread ones and those set
    // by hand, the avoided cell included.
    map.CalculateWeights();
    for (const Node& node : map.Grid()) EXPECT_EQ(node.weight, 0);
    EXPECT_TRUE(Node::IsDiagonal(1, -1));
    EXPECT_FALSE(Node::IsDiagonal(0, 1));
}

TEST_F(NodeMapTest, PathsCollapseToTheEndsOfTheirStraightRuns) {
    PlainMap& map = MakeMap({10, 5});
    auto at = [&](int x, int y) { return map.GetNode(x, y); };
    using Points = std::vector<Engine::Vector2>;
    EXPECT_EQ(map.SimplifyPath({}), Points{});
    EXPECT_EQ(map.SimplifyPath({at(3, 3)}), Points{at(3, 3)->position});
    // A point survives where the direction changes, and both ends are kept: 1, 0 and 2, 1 lie
    // inside straight runs and go.
    EXPECT_EQ(map.SimplifyPath({at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2)}),
              (Points{at(0, 0)->position, at(2, 0)->position, at(2, 2)->position}));
    // The heading changes from diagonal to horizontal at 1, 1, so that point stays although the
    // next step skips a cell.
    EXPECT_EQ(map.SimplifyPath({at(0, 0), at(1, 1), at(3, 1)}),
              (Points{at(0, 0)->position, at(1, 1)->position, at(3, 1)->position}));
}

TEST_F(NodeMapTest, GuidesShowTheAreaAndEachCellsCost) {
    PlainMap& map = MakeMap({2, 1});
    map.GetNode(1, 0)->weight = Node::AVOID_WEIGHT;
    Engine::GuideDrawer guides;
    map.OnDrawSelectedGuides(guides);
    ASSERT_EQ(guides.Lines().size(), 36u);  // three boxes of twelve edges
    EXPECT_EQ(guides.Lines()[12].color, Engine::Vector4(0, 0, 1, 1));
    EXPECT_EQ(guides.Lines()[24].color, Engine::Vector4(1, 0, 0, 1));
}

}  // namespace
