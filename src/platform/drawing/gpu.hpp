// The shaders and the one texture on the graphics card. For this folder's source files only.
#pragma once

#include "platform/drawing/atlas.hpp"
#include "platform/drawing/gl.hpp"

namespace razmgah {

class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    // Draws a whole frame, and returns how many calls that took.
    int draw(std::span<DrawCall> calls, Vec2 size, Color background);

    Atlas& atlas() { return atlas_; }
    // In the last frame.
    std::size_t vertices_sent() const { return vertices_sent_; }
    std::size_t triangles_sent() const { return triangles_sent_; }

private:
    GLuint link(const char* fragment_source) const;
    void warm_up() const;
    void allocate(Atlas::Size size);
    void upload(const Bitmap& image, int x, int y) const;
    void send(std::span<const Vertex> vertices);
    void flush();

    Gl gl_;
    GLuint smooth_program_;
    GLuint textured_program_;
    GLuint buffer_ = 0;
    GLuint texture_ = 0;
    Atlas atlas_;
    // A call's vertices, without the corners that two triangles of a rectangle share, and the triangles that use them.
    std::vector<Vertex> shared_;
    std::vector<GLushort> indices_;
    std::size_t vertices_sent_ = 0;
    std::size_t triangles_sent_ = 0;
};

}  // namespace razmgah
