/*
 * Collects a frame's meshes and quads and turns them into an ordered list of draw calls. Adding
 * appends commands, with the corners of all quads in one shared array. Prepare sorts indices to
 * the commands, copies the quads into a stream in that order and merges neighbours that can share
 * a call. Adding or clearing resets the prepared flag, so batches and stream match the commands
 * only after Prepare has run again.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/property_table.h"

namespace Engine {

std::uint32_t PackColor(Vector4 color) {
    auto channel = [](float value, int shift) {
        // Clamping first keeps a channel within its eight bits, so it cannot spill into the next.
        // Red is the lowest byte: (1, 0.5, 0, 1) gives 255, 128, 0, 255 and packs to 0xFF0080FF.
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)) << shift;
    };
    return channel(color.r, 0) | channel(color.g, 8) | channel(color.b, 16) | channel(color.a, 24);
}

bool DrawState::SharesCallWith(const DrawState& other) const {
    if (program != other.program || material != other.material || depthTest != other.depthTest ||
        scissor != other.scissor)
        return false;
    // Equal pointers, two nulls included, need no comparison of values.
    if (block == other.block) return true;
    // A missing block counts as an empty table, so a draw without overrides can share a call with
    // one whose block holds nothing.
    static const PropertyTable none;
    return *(block ? block : &none) == *(other.block ? other.block : &none);
}

void DrawQueue::Clear() {
    commands_.clear();
    vertices_.clear();
    batches_.clear();
    stream_.clear();
    prepared_ = false;
}

void DrawQueue::AddMesh(const DrawState& state, const MeshBuffer& mesh, const Matrix4& transform) {
    prepared_ = false;
    Command& command = commands_.emplace_back();
    command.state = state;
    command.mesh = &mesh;
    command.transform = transform;
}

std::span<QuadVertex> DrawQueue::AddQuads(const DrawState& state, int count) {
    prepared_ = false;
    // Counted in quads, not vertices: with 12 vertices stored, the new quads start at 3.
    int first = static_cast<int>(vertices_.size() / 4);
    vertices_.resize(vertices_.size() + static_cast<std::size_t>(count) * 4);
    bool joins = false;
    if (!commands_.empty()) {
        const Command& last = commands_.back();
        // Joining needs the previous quads to end where these begin, which holds for the last
        // command because quads are only ever appended.
        joins = !last.mesh && last.state.layer == state.layer && last.state.order == state.order &&
                last.state.depth == state.depth && last.state.SharesCallWith(state);
    }
    if (joins) {
        commands_.back().quadCount += count;
    } else {
        Command& command = commands_.emplace_back();
        command.state = state;
        command.firstQuad = first;
        command.quadCount = count;
    }
    // The pointer is taken after the resize, which may have moved the array.
    return {vertices_.data() + static_cast<std::size_t>(first) * 4, static_cast<std::size_t>(count) * 4};
}

void DrawQueue::AddQuads(const DrawState& state, std::span<const QuadVertex> vertices,
                         const Matrix4& transform) {
    // Vertices beyond the last whole quad are dropped: 10 given means 8 copied. The input must not
    // view this queue's own vertices, since making room may move them.
    std::span<QuadVertex> out = AddQuads(state, static_cast<int>(vertices.size() / 4));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = vertices[i];
        out[i].position = Vector3(transform * Vector4(vertices[i].position, 1.0f));
    }
}

void DrawQueue::Prepare() {
    sorted_.resize(commands_.size());
    for (std::size_t i = 0; i < sorted_.size(); ++i) sorted_[i] = static_cast<int>(i);
    std::sort(sorted_.begin(), sorted_.end(), [this](int a, int b) {
        const DrawState& x = commands_[static_cast<std::size_t>(a)].state;
        const DrawState& y = commands_[static_cast<std::size_t>(b)].state;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.depth != y.depth) return x.depth > y.depth;
        // std::sort does not keep equal elements in order, so the index, which follows the order
        // of adding, decides ties.
        return a < b;
    });
    batches_.clear();
    stream_.clear();
    for (int index : sorted_) {
        const Command& command = commands_[static_cast<std::size_t>(index)];
        if (command.mesh) {
            batches_.push_back({index, 0, 0});
            continue;
        }
        // Skipped before any batch is made, so an empty command does not part the neighbours on
        // either side of it.
        if (command.quadCount == 0) continue;
        auto first = vertices_.begin() + static_cast<std::ptrdiff_t>(command.firstQuad) * 4;
        int streamQuad = static_cast<int>(stream_.size() / 4);
        stream_.insert(stream_.end(), first, first + static_cast<std::ptrdiff_t>(command.quadCount) * 4);
        if (!batches_.empty()) {
            Batch& last = batches_.back();
            // Sort keys need not match here, because the stream is already in drawing order. Quads
            // always go to the stream's end, so a run stays contiguous: commands of 2 and 3 quads
            // become one batch from quad 0 with count 5. A mesh batch in between ends the run.
            const Command& previous = commands_[static_cast<std::size_t>(last.command)];
            if (!previous.mesh && previous.state.SharesCallWith(command.state)) {
                last.quadCount += command.quadCount;
                continue;
            }
        }
        batches_.push_back({index, streamQuad, command.quadCount});
    }
    prepared_ = true;
}

}  // namespace Engine
