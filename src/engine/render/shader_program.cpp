/*
 * Turns one text that holds both stages into a linked GL program and a list of its uniforms. Split
 * cuts the text at its marker lines, Compile builds each stage and Build links them; line numbers
 * in compile errors are mapped back to the file by StageSource. When Build fails it logs the
 * reason and gives 0, and FromSource then builds the placeholder from its own source. Reflect
 * reads the uniforms of whichever program resulted and gives each sampler a texture unit. A
 * ShaderProgram owns its GL program, and a move leaves 0 behind.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "base/log.h"

namespace Engine {

namespace {

// Goes through the same Split and Build as a file's text. It reads only the position attribute and
// the two matrices, so it asks for no material property.
constexpr std::string_view placeholderSource = R"(
--- vertex
uniform mat4 viewProjection;
uniform mat4 modelMatrix;
in vec3 position;
void main() { gl_Position = viewProjection * modelMatrix * vec4(position, 1.0); }
--- fragment
out vec4 fragment;
void main() { fragment = vec4(1.0, 0.0, 1.0, 1.0); }
)";

constexpr std::string_view vertexMarker = "--- vertex";
constexpr std::string_view fragmentMarker = "--- fragment";

// The vertex stages that a file may name on its marker line, `--- vertex sprite`, instead of
// writing them out.
struct NamedStage {
    std::string_view name;
    std::string_view text;
};
// Split's message for an unknown name spells out the names in this table, so a new entry has to be
// added there too.
constexpr NamedStage namedVertexStages[] = {
    // Sprites, panels and text: the vertex colour, the picture's coordinates and the world position,
    // placed by the camera.
    {"sprite", R"(uniform mat4 viewProjection;
uniform mat4 modelMatrix;
in vec3 position;
in vec4 color;
in vec2 uv0;
out vec4 vertexColor;
out vec2 uv;
out vec3 world;
void main() {
    vertexColor = color;
    uv = uv0;
    vec4 placed = modelMatrix * vec4(position, 1.0);
    world = placed.xyz;
    gl_Position = viewProjection * placed;
}
)"},
    // A pass over a whole target: the quad is already in clip space.
    {"screen", R"(in vec3 position;
in vec2 uv0;
out vec2 uv;
void main() {
    uv = uv0;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}
)"},
};

// The view points at a string literal, so it stays valid for the whole run.
std::optional<std::string_view> NamedVertexStage(std::string_view name) {
    for (const NamedStage& stage : namedVertexStages)
        if (stage.name == name) return stage.text;
    return std::nullopt;
}

/// One stage's text ready for the compiler: the loader's header, the shared text (from the file's
/// first line) and the stage's body (from `firstBodyLine`).
struct StageSource {
    std::string text;
    // The shared text's lines plus the empty line that stands for the first marker.
    int sharedLines = 0;
    // The line after the marker, or the marker's own line when namedBody is set.
    int firstBodyLine = 1;
    bool namedBody = false;  // the body is a named stage: its lines are all the marker's line

    static constexpr std::string_view header =
        "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    // Must equal the number of newlines in `header`, or every reported line shifts.
    static constexpr int headerLines = 3;

    /// The file line of the compiler's line `line`, counted from 1; null within the header.
    std::optional<int> FileLine(int line) const {
        if (line <= headerLines) return std::nullopt;
        if (line <= headerLines + sharedLines) return line - headerLines;
        if (namedBody) return firstBodyLine;
        return firstBodyLine + line - headerLines - sharedLines - 1;
    }
};

struct SplitSource {
    StageSource vertex;
    StageSource fragment;
    // Both markers were found. Build tests this before `error`.
    bool complete = false;
    std::string error;  // with its file line, for a named stage that cannot be used
};

// Walks the source line by line and closes the open section at each marker. The stages may come in
// either order, and a repeated marker replaces its stage's earlier section. The views point into
// `source` until the texts are copied out at the end, so the result does not depend on it.
SplitSource Split(std::string_view source) {
    std::string_view shared;
    std::string_view sections[2];
    int firsts[2] = {0, 0};
    int current = -1;  // -1: shared text
    std::size_t sectionStart = 0;
    int line = 1;
    bool seen[2] = {false, false};
    std::optional<std::string_view> named;  // the vertex stage named on its marker line
    std::string error;
    // Files the text from sectionStart up to `end` under the open section. It reads `current`,
    // `named` and `firsts` as they stand, so the loop has to call it before it changes them for
    // the next marker.
    auto close = [&](std::size_t end) {
        std::string_view text = source.substr(sectionStart, end - sectionStart);
        if (current < 0) {
            shared = text;
        } else if (current == 0 && named) {
            // Only white space may follow a named marker. The first error found is the one kept.
            if (text.find_first_not_of(" \t\r\n") != std::string_view::npos && error.empty())
                error = std::to_string(firsts[0]) + ": a named vertex stage has no text of its own";
            sections[0] = *named;
        } else {
            sections[current] = text;
        }
    };
    std::size_t position = 0;
    while (position <= source.size()) {
        std::size_t end = source.find('\n', position);
        if (end == std::string_view::npos) end = source.size();
        std::string_view text = source.substr(position, end - position);
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
        int marker = text == vertexMarker ? 0 : text == fragmentMarker ? 1 : -1;
        std::string_view name;
        // The space is required, so `--- vertexes` stays ordinary text. A marker followed by
        // nothing but spaces was already trimmed to the bare marker.
        if (marker < 0 && text.starts_with(vertexMarker) && text.size() > vertexMarker.size() &&
            text[vertexMarker.size()] == ' ') {
            marker = 0;
            name = text.substr(vertexMarker.size() + 1);
        }
        if (marker >= 0) {
            close(position);
            current = marker;
            seen[marker] = true;
            // A marker on the last line may lack a newline; end + 1 would then lie past the end
            // and substr would throw.
            sectionStart = std::min(end + 1, source.size());
            firsts[marker] = line + 1;
            if (marker == 0) {
                named.reset();
                if (!name.empty()) {
                    named = NamedVertexStage(name);
                    // The stage's own lines stand for the marker's line in the compiler's messages.
                    firsts[0] = line;
                    if (!named && error.empty())
                        error = std::to_string(line) + ": there is no vertex stage called '" +
                                std::string(name) + "'; 'sprite' and 'screen' can be named";
                }
            }
        }
        position = end + 1;
        ++line;
    }
    // No marker follows the last section, so it is closed here. Without any marker, the whole
    // source counts as shared text.
    close(source.size());
    SplitSource result;
    result.complete = seen[0] && seen[1];
    result.error = std::move(error);
    // The shared text ends just before the first marker line, which stays in as an empty line so
    // that the body begins one line later, as in the file.
    int sharedLines = static_cast<int>(std::count(shared.begin(), shared.end(), '\n')) + 1;
    for (int stage = 0; stage < 2; ++stage) {
        StageSource& out = stage == 0 ? result.vertex : result.fragment;
        out.text = StageSource::header;
        out.text.append(shared);
        out.text += '\n';
        out.sharedLines = sharedLines;
        out.text.append(sections[stage]);
        out.firstBodyLine = firsts[stage];
        out.namedBody = stage == 0 && named.has_value();
    }
    return result;
}

/// Reads the line number from a driver's message, `0:12(5): error` or `ERROR: 0:12: ...`.
std::optional<int> MessageLine(std::string_view message) {
    // The 0 is the index of the source string, and Compile passes just one.
    std::size_t colon = message.find("0:");
    if (colon == std::string_view::npos) return std::nullopt;
    int line = 0;
    const char* begin = message.data() + colon + 2;
    // from_chars stops at the first character that is not a digit, so `12(5)` gives 12.
    auto [end, error] = std::from_chars(begin, message.data() + message.size(), line);
    if (error != std::errc() || end == begin) return std::nullopt;
    return line;
}

// Logs each non-empty line of the driver's log as its own error. An empty log still produces one
// message, so a failed stage never goes unreported.
void LogCompileErrors(std::string_view log, const StageSource& stage, std::string_view fileName,
                      std::string_view stageName) {
    bool any = false;
    std::size_t position = 0;
    while (position < log.size()) {
        std::size_t end = log.find('\n', position);
        if (end == std::string_view::npos) end = log.size();
        std::string_view message = log.substr(position, end - position);
        position = end + 1;
        if (message.empty()) continue;
        std::optional<int> line = MessageLine(message);
        // A line within the header belongs to no file line; the message then goes out without a
        // number.
        if (line) line = stage.FileLine(*line);
        if (line)
            Log::Error("{}:{}: {} stage: {}", fileName, *line, stageName, message);
        else
            Log::Error("{}: {} stage: {}", fileName, stageName, message);
        any = true;
    }
    if (!any) Log::Error("{}: the {} stage does not compile", fileName, stageName);
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the closing zero and is 0 when there is no log. At least one byte is
    // kept so that strlen finds a terminator.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

GLuint Compile(GLenum type, const StageSource& stage, std::string_view fileName, std::string_view stageName) {
    GLuint shader = glCreateShader(type);
    const char* text = stage.text.c_str();
    // Without a length array GL reads up to the closing zero. It copies the text, so `text` is
    // needed only during this call.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    LogCompileErrors(InfoLog(shader, false), stage, fileName, stageName);
    glDeleteShader(shader);
    return 0;
}

/// A linked program, or 0 with the errors logged.
GLuint Build(std::string_view source, std::string_view fileName) {
    SplitSource split = Split(source);
    if (!split.complete) {
        Log::Error("{}:1: needs a '{}' and a '{}' line", fileName, vertexMarker, fragmentMarker);
        return 0;
    }
    if (!split.error.empty()) {
        Log::Error("{}:{}", fileName, split.error);
        return 0;
    }
    // Both stages are compiled before either result is tested, so one load reports the errors of
    // both.
    GLuint vertex = Compile(GL_VERTEX_SHADER, split.vertex, fileName, "vertex");
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, split.fragment, fileName, "fragment");
    if (!vertex || !fragment) {
        // GL ignores 0 here, so only the stage that did compile is deleted.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Fixed locations let one vertex layout serve every program.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "normal");
    glBindAttribLocation(program, 2, "color");
    glBindAttribLocation(program, 3, "uv0");
    glBindAttribLocation(program, 4, "uv1");
    // Attribute locations take effect at linking, so they have to be bound before it. Names that
    // the vertex stage does not declare do no harm.
    glLinkProgram(program);
    // Shaders still attached are only marked for deletion and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    Log::Error("{}: link error: {}", fileName, InfoLog(program, true));
    glDeleteProgram(program);
    return 0;
}

// Types without a case, such as int, bool or mat3, become Unsupported; Reflect still lists those
// uniforms.
UniformType TypeOf(GLenum type) {
    switch (type) {
        case GL_FLOAT:
            return UniformType::Float;
        case GL_FLOAT_VEC2:
            return UniformType::Vec2;
        case GL_FLOAT_VEC3:
            return UniformType::Vec3;
        case GL_FLOAT_VEC4:
            return UniformType::Vec4;
        case GL_FLOAT_MAT4:
            return UniformType::Mat4;
        case GL_SAMPLER_2D:
            return UniformType::Sampler;
        default:
            return UniformType::Unsupported;
    }
}

// Lists the active uniforms; those that the linker removed as unused do not appear. No program is
// in use afterwards, so a caller has to bind the one it wants.
std::vector<UniformInfo> Reflect(GLuint program) {
    std::vector<UniformInfo> uniforms;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    GLint longest = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    std::string name(static_cast<std::size_t>(std::max(longest, 1)), '\0');
    // glUniform1i acts on the program in use, so it has to be bound during the loop.
    glUseProgram(program);
    int units = 0;
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), longest, &length, &size, &type, name.data());
        UniformInfo info;
        info.name.assign(name.data(), static_cast<std::size_t>(length));
        // An array is set through its first element only.
        if (info.name.ends_with("[0]")) info.name.resize(info.name.size() - 3);
        // A uniform reported as `lights[0]` is looked up and hashed as `lights`, for which GL
        // gives the first element's location.
        info.location = glGetUniformLocation(program, info.name.c_str());
        if (info.location < 0) continue;  // in a uniform block
        info.id = PropertyId::Of(info.name);
        info.type = TypeOf(type);
        if (info.type == UniformType::Sampler) {
            // Units follow the driver's order: three samplers get 0, 1 and 2. The unit is stored
            // in the program as the uniform's value, so setting it once after linking is enough.
            info.textureUnit = units++;
            glUniform1i(info.location, info.textureUnit);
        }
        uniforms.push_back(std::move(info));
    }
    glUseProgram(0);
    return uniforms;
}

}  // namespace

ShaderProgram ShaderProgram::FromSource(GraphicsDevice&, std::string_view source, std::string_view fileName) {
    ShaderProgram result;
    result.fileName_ = fileName;
    result.program_ = Build(source, fileName);
    if (!result.program_) {
        // fileName_ keeps the requested name, so a placeholder can still be traced to the source
        // that failed.
        result.placeholder_ = true;
        result.program_ = Build(placeholderSource, "built-in placeholder program");
    }
    result.uniforms_ = Reflect(result.program_);
    return result;
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// Leaving 0 in `other` keeps its destructor from deleting the program that now belongs here.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)),
      uniforms_(std::move(other.uniforms_)),
      fileName_(std::move(other.fileName_)),
      placeholder_(other.placeholder_) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this test a self-assignment would delete the program and then keep its dead name.
    if (this != &other) {
        if (program_) glDeleteProgram(program_);
        program_ = std::exchange(other.program_, 0);
        uniforms_ = std::move(other.uniforms_);
        fileName_ = std::move(other.fileName_);
        placeholder_ = other.placeholder_;
    }
    return *this;
}

// The pointer lies inside uniforms_ and must not be kept once this object is assigned to or
// destroyed.
const UniformInfo* ShaderProgram::FindUniform(PropertyId id) const {
    auto it =
        std::find_if(uniforms_.begin(), uniforms_.end(), [id](const UniformInfo& u) { return u.id == id; });
    return it == uniforms_.end() ? nullptr : &*it;
}

}  // namespace Engine
