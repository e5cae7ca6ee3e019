#include "platform/drawing/gpu.hpp"

#include <cstddef>
#include <stdexcept>

#include "platform/core/files.hpp"
#include "platform/core/log.hpp"
#include "platform/drawing/atlas_index.hpp"

namespace razmgah {
namespace {

// A new scene has this long to show that it still uses a texture.
constexpr int frames_of_grace = 30;

struct Attribute {
    const char* name;
    int floats;
    std::size_t offset;
};

constexpr std::array attributes{
    Attribute{"point", 4, offsetof(Vertex, position)},
    Attribute{"color", 4, offsetof(Vertex, by_color)},
    Attribute{"brightness", 3, offsetof(Vertex, by_brightness)},
    Attribute{"alpha_and_slot", 4, offsetof(Vertex, by_alpha)},
};

constexpr const char* varyings = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
varying vec4 by_color;
varying vec3 by_brightness;
varying vec4 by_alpha;
)";

constexpr const char* vertex_shader = R"(
attribute highp vec4 point;
attribute vec4 color;
attribute vec3 brightness;
attribute vec4 alpha_and_slot;
void main() {
    gl_Position = vec4(point.xy, 0.0, 1.0);
    uv = point.zw;
    by_color = color;
    by_brightness = brightness;
    by_alpha = alpha_and_slot;
})";

// The bias keeps a sprite at full size until it is drawn at half of it.
constexpr const char* sampling = R"(
#define TEXEL(slot) texture2D(pages[slot], uv, -0.5)
)";

constexpr const char* plain_shader = R"(
uniform sampler2D pages[1];
void main() { gl_FragColor = TEXEL(0) * by_color; })";

static_assert(DrawCall::most_textures == 6);
constexpr const char* full_shader = R"(
uniform sampler2D pages[6];
void main() {
    float slot = by_alpha.w;
    vec4 texel;
    if (slot < 0.5) texel = TEXEL(0);
    else if (slot < 1.5) texel = TEXEL(1);
    else if (slot < 2.5) texel = TEXEL(2);
    else if (slot < 3.5) texel = TEXEL(3);
    else if (slot < 4.5) texel = TEXEL(4);
    else texel = TEXEL(5);
    float brightness = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    gl_FragColor = texel * by_color + vec4(brightness * by_brightness + texel.a * by_alpha.rgb, 0.0);
})";

}  // namespace

Gpu::Gpu() : plain_program_(link(plain_shader)), full_program_(link(full_shader)) {
    const std::uint8_t opaque = 255;
    white_.write_coverage(0, 0, 1, 1, &opaque, 1);

    gl_.GenBuffers(1, &buffer_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint i = 0; i < attributes.size(); ++i) {
        gl_.EnableVertexAttribArray(i);
        gl_.VertexAttribPointer(i, attributes[i].floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                reinterpret_cast<const void*>(attributes[i].offset));
    }
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    for (const auto& [id, held] : held_) gl_.DeleteTextures(1, &held.name);
    gl_.DeleteBuffers(1, &buffer_);
    gl_.DeleteProgram(plain_program_);
    gl_.DeleteProgram(full_program_);
}

GLuint Gpu::link(const std::string& fragment_source) const {
    const GLuint program = gl_.CreateProgram();
    const auto attach = [&](GLenum stage, const char* body) {
        const std::array source{varyings, sampling, body};
        const GLuint shader = gl_.CreateShader(stage);
        gl_.ShaderSource(shader, source.size(), source.data(), nullptr);
        gl_.CompileShader(shader);
        gl_.AttachShader(program, shader);
        gl_.DeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, vertex_shader);
    attach(GL_FRAGMENT_SHADER, fragment_source.c_str());
    for (GLuint i = 0; i < attributes.size(); ++i) gl_.BindAttribLocation(program, i, attributes[i].name);
    gl_.LinkProgram(program);

    GLint linked = 0;
    gl_.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        gl_.GetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", log.data()));
    }
    gl_.UseProgram(program);
    for (int slot = 0; slot < int(DrawCall::most_textures); ++slot) {
        gl_.Uniform1i(gl_.GetUniformLocation(program, fmt::format("pages[{}]", slot).c_str()), slot);
    }
    return program;
}

void Gpu::begin_frame(Vec2 size, Color background, int scene) {
    if (scene != scene_) frames_in_scene_ = 0;
    scene_ = scene;
    if (frames_in_scene_ < frames_of_grace && ++frames_in_scene_ == frames_of_grace) release_unused();

    gl_.Viewport(0, 0, GLsizei(size.x), GLsizei(size.y));
    gl_.ClearColor(background.r, background.g, background.b, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
}

void Gpu::release_unused() {
    std::erase_if(held_, [this](const auto& entry) {
        const bool unused = entry.second.last_scene != scene_;
        if (unused) gl_.DeleteTextures(1, &entry.second.name);
        return unused;
    });
}

void Gpu::draw(const DrawCall& call) {
    for (std::size_t slot = 0; slot < (call.plain() ? 1 : DrawCall::most_textures); ++slot) {
        gl_.ActiveTexture(GLenum(GL_TEXTURE0 + slot));
        bind(slot < call.textures.size() && call.textures[slot] ? *call.textures[slot] : white_);
    }
    gl_.UseProgram(call.plain() ? plain_program_ : full_program_);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(call.vertices.size() * sizeof(Vertex)), call.vertices.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, GLsizei(call.vertices.size()));
}

void Gpu::bind(Texture& texture) {
    Held& held = held_[texture.id()];
    held.last_scene = scene_;
    const bool fresh = held.name == 0;
    if (fresh) gl_.GenTextures(1, &held.name);
    gl_.BindTexture(GL_TEXTURE_2D, held.name);
    if (fresh) {
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    const Bitmap& image = texture.image();
    const auto [first, end] = texture.take_changes();
    if (fresh && image.pixels.empty()) {
        upload_page(texture.file());
    } else if (fresh) {
        upload(image, 0);
    } else if (first != end) {
        gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                          &image.at(0, first));
    }
}

void Gpu::upload_page(const std::string& file) const {
    auto page = unpack_bitmap(read_file(file).value_or(""));
    if (!page) {
        log_warning("{} is missing or damaged; build again", file);
        page.emplace(1, 1);
    }
    // Plain ES 2 has smaller levels only for textures whose sides are powers of two.
    if (!SDL_GL_ExtensionSupported("GL_OES_texture_npot")) return upload(*page, 0);

    // Set first, so that the driver makes room for all levels at once. ES 3 has the limit built in, under the same
    // number; a driver without it uses every level.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, atlas_halvings);
    upload(*page, 0);
    // Halving here is quicker than leaving it to a software driver.
    for (int level = 1; page->pixels.size() > 1; ++level) {
        page = halved(*page);
        upload(*page, level);
    }
}

void Gpu::upload(const Bitmap& image, int level) const {
    gl_.TexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.pixels.data());
}

}  // namespace razmgah
