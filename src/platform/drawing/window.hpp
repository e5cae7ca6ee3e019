// The program's window, with the OpenGL ES context that the renderer draws into.
#pragma once

#include <memory>

#include "platform/core/math.hpp"
#include "platform/drawing/bitmap.hpp"

struct SDL_Window;

namespace razmgah {

struct WindowOptions {
    std::string title;
    Vec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  // shows nothing and needs no display
};

// Throws std::runtime_error if it cannot be opened.
class Window {
public:
    explicit Window(const WindowOptions& options);

    // In pixels.
    Vec2 size() const;
    // Shows what has been drawn, in step with the display where the driver can do that.
    void present();
    // Whether the screen may dim and sleep while nobody touches it.
    static void keep_screen_awake(bool awake);

    // What has been drawn since the last `present`. Saving throws std::runtime_error if it fails.
    Bitmap capture() const;
    void save_screenshot(const std::string& png) const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace razmgah
