/*
 * Packs a mesh's separate channels into one interleaved vertex buffer and an index buffer, and
 * keeps the counts and bounds that go with them. The constructor records the attribute layout once
 * in a vertex array, so an update only has to replace the bytes of the two buffers. An update
 * checks its whole input before it touches a member or a buffer, then uploads the vertices,
 * uploads the indices and stores the counts last. One staging vector serves both uploads in turn.
 */
#include "engine/render/mesh_buffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/render/vertex.h"

namespace Engine {

namespace {

/// The interleaved layout on the device.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    // Four bytes from PackColor, which the attribute setup has GL scale back to 0..1.
    std::uint32_t color;
    Vector2 uv0;
    Vector2 uv1;
};

// An empty channel passes, because Update then fills in a default. With 4 positions, 0 or 4
// normals pass and 3 throw.
void CheckChannel(std::size_t size, std::size_t vertices, const char* name) {
    if (size != 0 && size != vertices)
        throw std::invalid_argument(std::string("MeshBuffer::Update: ") + name +
                                    " has another length than positions");
}

}  // namespace

MeshBuffer::MeshBuffer(GraphicsDevice&) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the element buffer binding made while it is bound. It does not
    // record the array buffer binding, but each glVertexAttribPointer call captures the buffer
    // bound at that moment, so vertexBuffer_ must be bound before those calls.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
    auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    // Locations 0 to 4 are those to which Build in shader_program.cpp binds position, normal,
    // color, uv0 and uv1, so the two lists must change together.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, uv0)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, uv1)));
    glBindVertexArray(0);
}

MeshBuffer::~MeshBuffer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void MeshBuffer::Update(const MeshData& data) {
    Update(Channels{data.positions, data.normals, data.colors, data.uv0, data.uv1, data.indices});
}

void MeshBuffer::Update(const Channels& data) {
    std::size_t vertices = data.positions.size();
    CheckChannel(data.normals.size(), vertices, "normals");
    CheckChannel(data.colors.size(), vertices, "colors");
    CheckChannel(data.uv0.size(), vertices, "uv0");
    CheckChannel(data.uv1.size(), vertices, "uv1");
    if (vertices > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::invalid_argument("MeshBuffer::Update: too many vertices");
    if (data.indices.size() % 3 != 0)
        throw std::invalid_argument("MeshBuffer::Update: the index count is not a multiple of three");
    if (std::any_of(data.indices.begin(), data.indices.end(), [&](std::uint32_t i) { return i >= vertices; }))
        throw std::invalid_argument("MeshBuffer::Update: an index is out of range");

    staging_.resize(vertices * sizeof(MeshVertex));
    Vector3 low(0.0f);
    Vector3 high(0.0f);
    // Starting from the first position keeps the origin out of the bounds unless the mesh reaches
    // it. An empty mesh keeps both corners at zero.
    if (vertices > 0) low = high = data.positions[0];
    const std::uint32_t white = PackColor(Vector4(1.0f));
    for (std::size_t i = 0; i < vertices; ++i) {
        MeshVertex vertex{data.positions[i], data.normals.empty() ? Vector3(0, 0, 1) : data.normals[i],
                          data.colors.empty() ? white : PackColor(data.colors[i]),
                          data.uv0.empty() ? Vector2(0.0f) : data.uv0[i],
                          data.uv1.empty() ? Vector2(0.0f) : data.uv1[i]};
        std::memcpy(staging_.data() + i * sizeof(MeshVertex), &vertex, sizeof(MeshVertex));
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // This also brings back indexBuffer_ as the element buffer for the second glBufferData; the
    // array buffer is not part of the vertex array and is bound by hand.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size()), staging_.data(), GL_DYNAMIC_DRAW);

    // Each index is below the vertex count, so 65536 vertices have 65535 as their highest index,
    // which still fits 16 bits. One vertex more needs 32.
    bool wide = vertices > 65536;
    std::size_t indexBytes = data.indices.size() * (wide ? 4 : 2);
    const void* indexData = data.indices.data();
    if (!wide) {
        // The vertex bytes are on the device now, so the staging space is free for the narrow indices.
        staging_.resize(indexBytes);
        for (std::size_t i = 0; i < data.indices.size(); ++i) {
            auto narrow = static_cast<std::uint16_t>(data.indices[i]);
            std::memcpy(staging_.data() + i * 2, &narrow, 2);
        }
        indexData = staging_.data();
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indexData, GL_DYNAMIC_DRAW);
    glBindVertexArray(0);

    vertexCount_ = static_cast<int>(vertices);
    indexCount_ = static_cast<int>(data.indices.size());
    wideIndices_ = wide;
    bounds_ = Bounds::FromMinMax(low, high);
}

}  // namespace Engine
