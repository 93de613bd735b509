#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/render/graphics_device.h"
#include "engine/render/vertex.h"

namespace Engine {

class MeshBuffer;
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
        const MeshBuffer* mesh = nullptr;  // null: quads
        Matrix4 transform{1.0f};           // for meshes
        int firstQuad = 0;
        int quadCount = 0;
    };

    void Clear();
    void AddMesh(const DrawState& state, const MeshBuffer& mesh, const Matrix4& transform);
    /// Room for `count` quads in world space, four corners each; it joins the previous draw when
    /// that was quads of the same state and sort position. Valid until the next Add.
    std::span<QuadVertex> AddQuads(const DrawState& state, int count);
    /// Copies quads, taking their positions through `transform`.
    void AddQuads(const DrawState& state, std::span<const QuadVertex> vertices, const Matrix4& transform);

    /// One draw call: a mesh command, or quads of neighbouring commands that share a call.
    struct Batch {
        int command = 0;    // whose state and mesh it draws
        int firstQuad = 0;  // in Stream()
        int quadCount = 0;
    };

    /// Sorts the commands into drawing order (equal keys keep the order of adding) and works out
    /// the draw calls, with the quads copied into the stream in that order. The device calls it
    /// on Submit when the queue changed since.
    void Prepare();
    bool Prepared() const { return prepared_; }

    std::span<const Command> Commands() const { return commands_; }
    std::span<const QuadVertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return batches_; }
    std::span<const QuadVertex> Stream() const { return stream_; }

private:
    std::vector<Command> commands_;
    std::vector<QuadVertex> vertices_;  // in the order of adding
    std::vector<int> sorted_;
    std::vector<Batch> batches_;
    std::vector<QuadVertex> stream_;  // in drawing order
    bool prepared_ = false;
};

}  // namespace Engine
