#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/render/graphics_device.h"
#include "engine/render/vertex.h"

namespace Engine {

class Mesh;
class PropertyTable;
class ShaderProgram;

/// How one draw is made and where it sorts. The tables and program are borrowed until Submit.
struct DrawState {
    const ShaderProgram* program = nullptr;  // null: the device's sprite program
    const PropertyTable* material = nullptr;
    const PropertyTable* block = nullptr;  // overrides the material for this draw
    int layer = 0;                         // sorted first, low first
    int order = 0;                         // within a layer, low first
    float depth = 0;                       // within an order, larger (farther) first
    bool depthTest = false;
    std::optional<PixelRect> scissor{};

    /// Whether two draws may share a draw call: same program, material, depth test and scissor,
    /// and blocks of equal values.
    bool SharesCallWith(const DrawState& other) const;
};

/// The draws of one frame: meshes and quads, sorted and submitted by the device. Quads are kept in
/// world space, so neighbours that share state become one draw call. Clear keeps the storage, so a
/// steady frame does not allocate.
class DrawQueue {
public:
    struct Command {
        DrawState state{};
        const Mesh* mesh = nullptr;  // null: quads
        Matrix4 transform{1.0f};     // for meshes
        int firstQuad = 0;
        int quadCount = 0;
    };

    void Clear();
    void AddMesh(const DrawState& state, const Mesh& mesh, const Matrix4& transform);
    /// Room for `count` quads in world space, four corners each; it joins the previous draw when
    /// that was quads of the same state and sort position. Valid until the next Add.
    std::span<QuadVertex> AddQuads(const DrawState& state, int count);
    /// Copies quads, taking their positions through `transform`.
    void AddQuads(const DrawState& state, std::span<const QuadVertex> vertices, const Matrix4& transform);

    /// Puts the commands in drawing order; the order of equal keys is the order of adding.
    void Sort();

    std::span<const Command> Commands() const { return commands_; }
    std::span<const int> SortedOrder() const { return sorted_; }
    std::span<const QuadVertex> Vertices() const { return vertices_; }

private:
    std::vector<Command> commands_;
    std::vector<int> sorted_;
    std::vector<QuadVertex> vertices_;
};

}  // namespace Engine
