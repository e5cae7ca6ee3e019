// The shaders and the textures on the graphics card. For this folder's source files only.
#pragma once

#include <unordered_map>

#include "platform/drawing/batch.hpp"
#include "platform/drawing/gl.hpp"
#include "platform/drawing/texture.hpp"

namespace razmgah {

class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    // `scene` changes with each scene load; what only earlier scenes drew is let go a little later.
    void begin_frame(Vec2 size, Color background, int scene);
    void draw(const DrawCall& call);

    int textures_held() const { return int(held_.size()); }

private:
    struct Held {
        GLuint name = 0;
        int last_scene = 0;
    };

    GLuint link(const std::string& fragment_source) const;
    void bind(Texture& texture);
    void upload(const Bitmap& image, int level) const;
    void upload_page(const std::string& file) const;
    void release_unused();

    Gl gl_;
    GLuint plain_program_;
    GLuint full_program_;
    GLuint buffer_ = 0;
    Texture white_{1, 1};
    std::unordered_map<std::uint64_t, Held> held_;
    int scene_ = 0;
    int frames_in_scene_ = 0;
};

}  // namespace razmgah
