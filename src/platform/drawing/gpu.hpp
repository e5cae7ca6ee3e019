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

private:
    GLuint link(const char* fragment_source) const;
    void warm_up() const;
    void allocate(Atlas::Size size);
    void upload(const Bitmap& image, int x, int y) const;

    Gl gl_;
    GLuint smooth_program_;
    GLuint textured_program_;
    GLuint buffer_ = 0;
    GLuint texture_ = 0;
    Atlas atlas_;
};

}  // namespace razmgah
