/*
 * Checks the bounds, counts and index width a MeshBuffer reports after Update, without drawing
 * anything.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_buffer.h"
#include "render/render_fixture.h"

namespace {

using Engine::MeshBuffer;
using Engine::MeshData;
using Engine::Vector3;

class MeshTest : public Testing::RenderTest {};

// No single vertex holds all the minima or maxima, so the bounds must combine all three.
MeshData Triangle() {
    MeshData data;
    data.positions = {{-1, 2, 0}, {3, -4, 1}, {0, 0, -5}};
    data.indices = {0, 1, 2};
    return data;
}

TEST_F(MeshTest, UpdatesRecomputeTheBoundsAndChooseTheIndexWidth) {
    MeshBuffer mesh(Device());
    mesh.Update(Triangle());
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(-1, -4, -5));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(3, 2, 1));
    EXPECT_FALSE(mesh.HasWideIndices());

    MeshData large;
    // The last index is 65536, one more than 16 bits can hold. `i % 7` runs from 0 to 6, and the
    // maximum y falls from 2 to 0, which shows that bounds are recomputed and not just grown.
    for (int i = 0; i < 65537; ++i) large.positions.emplace_back(static_cast<float>(i % 7), 0, 0);
    large.indices = {0, 1, 65536};
    mesh.Update(large);
    EXPECT_TRUE(mesh.HasWideIndices());
    EXPECT_EQ(mesh.VertexCount(), 65537);
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(6, 0, 0));

    MeshData exactly;
    exactly.positions.resize(65536);
    exactly.indices = {0, 1, 65535};
    mesh.Update(exactly);
    EXPECT_FALSE(mesh.HasWideIndices());  // 65535 is the largest 16-bit index
}

// Each mesh is wrong in one way: one normal for three positions, index 3 where 2 is the last, or
// two indices that make no triangle. Update must check before it changes anything.
TEST_F(MeshTest, RejectsInconsistentDataAndKeepsTheOldContents) {
    MeshBuffer mesh(Device());
    mesh.Update(Triangle());
    MeshData shortNormals = Triangle();
    shortNormals.normals = {{0, 0, 1}};
    MeshData outOfRange = Triangle();
    outOfRange.indices = {0, 1, 3};
    MeshData partial = Triangle();
    partial.indices = {0, 1};
    for (const MeshData* bad : {&shortNormals, &outOfRange, &partial}) {
        EXPECT_THROW(mesh.Update(*bad), std::invalid_argument);
        EXPECT_EQ(mesh.VertexCount(), 3);
        EXPECT_EQ(mesh.IndexCount(), 3);
        EXPECT_EQ(mesh.GetBounds().Max(), Vector3(3, 2, 1));
    }
}

}  // namespace
