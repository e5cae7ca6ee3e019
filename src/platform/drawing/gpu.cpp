/*
 * Draws a frame's calls with two shader programs, one vertex buffer and one texture. The
 * constructor links the programs and sets all lasting state, and draw then only switches programs
 * and sends vertices. The atlas decides what lies where in the texture and reaches the card
 * through allocate and upload. send gathers a call's triangles in shared_ and indices_, and flush
 * draws and empties both. The buffer and the texture stay bound throughout, so binding another one
 * elsewhere would break later frames.
 */
#include "platform/drawing/gpu.hpp"

#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace razmgah {
namespace {

// 12 MiB hold any one menu screen, and 40 MiB all that is seen in a world.
constexpr Atlas::Size first_atlas{2048, 1536};
constexpr Atlas::Size full_atlas{4096, 2560};

// What one call can index.
constexpr std::size_t most_vertices = std::numeric_limits<GLushort>::max() + std::size_t(1);

// One input of the vertex shader, and where its floats start within a Vertex.
struct Attribute {
    const char* name;
    int floats;
    std::size_t offset;
};

// The place in this list is the attribute's location in both programs. The first entry reads
// position and uv as one group of four, and the last reads by_alpha and depth, so these pairs must
// stay neighbours in Vertex.
constexpr std::array attributes{
    Attribute{"point", 4, offsetof(Vertex, position)},
    Attribute{"color", 4, offsetof(Vertex, by_color)},
    Attribute{"brightness", 3, offsetof(Vertex, by_brightness)},
    Attribute{"alpha_and_depth", 4, offsetof(Vertex, by_alpha)},
};

// Put in front of every shader body, so that both stages declare the same varyings. A fragment
// shader in ES 2 has no default precision for floats and wouldn't compile without one.
constexpr const char* varyings = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
varying vec4 by_color;
varying vec3 by_brightness;
varying vec3 by_alpha;
)";

constexpr const char* vertex_shader = R"(
attribute highp vec4 point;
attribute vec4 color;
attribute vec3 brightness;
attribute highp vec4 alpha_and_depth;
void main() {
    gl_Position = vec4(point.xy, alpha_and_depth.w, 1.0);
    uv = point.zw;
    by_color = color;
    by_brightness = brightness;
    by_alpha = alpha_and_depth.rgb;
})";

constexpr const char* smooth_shader = "void main() { gl_FragColor = by_color; }";

// The weights add up to 1, so white has brightness 1. The last term adds nothing to alpha, which
// comes from the texel and by_color alone.
constexpr const char* textured_shader = R"(
uniform sampler2D atlas;
void main() {
    vec4 texel = texture2D(atlas, uv);
    float brightness = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    gl_FragColor = texel * by_color + vec4(brightness * by_brightness + texel.a * by_alpha, 0.0);
})";

}  // namespace

// No state but the program ever changes: a software driver stalls to compile code for each new combination.
Gpu::Gpu()
    : smooth_program_(link(smooth_shader)),
      textured_program_(link(textured_shader)),
      atlas_(first_atlas, full_atlas, std::bind_front(&Gpu::allocate, this), std::bind_front(&Gpu::upload, this)) {
    gl_.GenBuffers(1, &buffer_);
    // Must come before the pointers are set, since each remembers the buffer that is bound at that
    // moment.
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint i = 0; i < attributes.size(); ++i) {
        gl_.EnableVertexAttribArray(i);
        gl_.VertexAttribPointer(i, attributes[i].floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                reinterpret_cast<const void*>(attributes[i].offset));
    }
    gl_.Enable(GL_BLEND);
    // Colours arrive with alpha multiplied in, so the source is added as it is.
    gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.Enable(GL_DEPTH_TEST);
    // Equal depth must pass: the farthest depth, 1, is also what the depth buffer is cleared to.
    gl_.DepthFunc(GL_LEQUAL);
    warm_up();
}

// A software driver turns a program into machine code for the state in use at its first draw, which takes longer than
// a whole frame. Drawing nothing with each program now, while the game is still reading its content, spares the first
// frame that wait.
void Gpu::warm_up() const {
    // All corners lie on one point, so the triangle covers no pixel.
    const std::array<Vertex, 3> nothing{};
    const std::array<GLushort, 3> triangle{0, 1, 2};
    gl_.BufferData(GL_ARRAY_BUFFER, sizeof(nothing), nothing.data(), GL_STREAM_DRAW);
    for (const GLuint program : {smooth_program_, textured_program_}) {
        gl_.UseProgram(program);
        gl_.DrawElements(GL_TRIANGLES, GLsizei(triangle.size()), GL_UNSIGNED_SHORT, triangle.data());
    }
}

// The GL context must still be current here. Names that are still 0 are ignored.
Gpu::~Gpu() {
    gl_.DeleteTextures(1, &texture_);
    gl_.DeleteBuffers(1, &buffer_);
    gl_.DeleteProgram(smooth_program_);
    gl_.DeleteProgram(textured_program_);
}

// Runs while the members are being initialised, and so relies on gl_ being declared before the
// programs. A shader that doesn't compile also makes the linking fail, so the one check below
// covers both stages.
GLuint Gpu::link(const char* fragment_source) const {
    const GLuint program = gl_.CreateProgram();
    const auto attach = [&](GLenum stage, const char* body) {
        const std::array source{varyings, body};
        const GLuint shader = gl_.CreateShader(stage);
        gl_.ShaderSource(shader, source.size(), source.data(), nullptr);
        gl_.CompileShader(shader);
        gl_.AttachShader(program, shader);
        // Only marks the shader; it lives on for as long as the program holds it.
        gl_.DeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, vertex_shader);
    attach(GL_FRAGMENT_SHADER, fragment_source);
    // Locations take effect at linking, so they are bound first. With the same ones in both
    // programs, the pointers set in the constructor serve either.
    for (GLuint i = 0; i < attributes.size(); ++i) gl_.BindAttribLocation(program, i, attributes[i].name);
    gl_.LinkProgram(program);

    GLint linked = 0;
    gl_.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        gl_.GetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", log.data()));
    }
    return program;
}

// Frees the old texture before making the new one, so the two never take up memory together. The
// new one starts with undefined pixels.
void Gpu::allocate(Atlas::Size size) {
    gl_.DeleteTextures(1, &texture_);
    gl_.GenTextures(1, &texture_);
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    // ES 2 allows no repeating for sides that aren't powers of two, such as 1536 or 2560.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default filter wants mipmaps, and a texture without them would read as black.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// Writes to whichever texture is bound. Rows lie close together, four bytes to a pixel, which
// suits GL's default alignment of four.
void Gpu::upload(const Bitmap& image, int x, int y) const {
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.pixels.data());
}

int Gpu::draw(std::span<DrawCall> calls, Vec2 size, Color background) {
    atlas_.provide_for(calls);
    gl_.Viewport(0, 0, GLsizei(size.x), GLsizei(size.y));
    gl_.ClearColor(background.r, background.g, background.b, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    vertices_sent_ = triangles_sent_ = 0;
    int made = 0;
    for (const DrawCall& call : calls) {
        if (call.vertices.empty()) continue;
        gl_.UseProgram(call.textured() ? textured_program_ : smooth_program_);
        send(call.vertices);
        ++made;
    }
    return made;
}

// A software driver shades every vertex that it is given, so each corner that two triangles share goes once. The
// triangles keep their corners in the same order, so that they are drawn exactly as before.
void Gpu::send(std::span<const Vertex> vertices) {
    shared_.clear();
    indices_.clear();
    std::array<GLushort, 3> last{};
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        // Leaves room for three new corners. At 65533 they still fit, the last with index 65535;
        // at 65534 the batch is drawn first.
        if (shared_.size() + 3 > most_vertices) flush();
        // After a flush, last holds indices into a batch that is gone, so nothing may be matched
        // against it.
        const bool follows = !indices_.empty();
        std::array<GLushort, 3> triangle{};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = vertices[first + corner];
            const auto same = [&](GLushort index) {
                return std::memcmp(&shared_[index], &vertex, sizeof(Vertex)) == 0;
            };
            // Looks only at the triangle before, which keeps the cost per corner constant. The
            // corners A B C, A C D send four vertices with the indices 0 1 2, 0 2 3. Corners must
            // match bit for bit; a missed match only sends one more vertex.
            const auto found = follows ? std::ranges::find_if(last, same) : last.end();
            if (found != last.end()) {
                triangle[corner] = *found;
            } else {
                triangle[corner] = GLushort(shared_.size());
                shared_.push_back(vertex);
            }
        }
        indices_.insert(indices_.end(), triangle.begin(), triangle.end());
        last = triangle;
    }
    flush();
}

void Gpu::flush() {
    if (indices_.empty()) return;
    vertices_sent_ += shared_.size();
    triangles_sent_ += indices_.size() / 3;
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(shared_.size() * sizeof(Vertex)), shared_.data(), GL_STREAM_DRAW);
    // No index buffer is ever bound, so the last argument is read as an address in main memory.
    gl_.DrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    shared_.clear();
    indices_.clear();
}

}  // namespace razmgah
