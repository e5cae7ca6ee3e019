/*
 * SDL's video system, the window and the OpenGL ES 2 context are built in that order, each needing
 * the one before, and a failure in any of them throws with SDL's own message. Offscreen mode goes
 * through the same steps with a hidden window and no waiting for the display. A frame ends with
 * present; capture reads the pixels back for screenshots.
 */
#include "platform/drawing/window.hpp"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/drawing/gl.hpp"

#ifdef __SANITIZE_ADDRESS__
// Keeps the OpenGL driver loaded to the end. Once it is gone, the leak checker takes all that its globals held for
// lost.
extern "C" int dlclose(void* /*library*/) {
    // Zero reports success, so callers carry on as if the library had been unloaded.
    return 0;
}
#endif

namespace razmgah {
namespace {

constexpr int smallest_width = 480;
constexpr int smallest_height = 270;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* open_window(const WindowOptions& options) {
    // SDL takes these into account when it creates the window, so they must be set beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    // This kind of fullscreen keeps the desktop's resolution instead of switching the display's
    // mode.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(options.size.x), int(options.size.y), flags);
    if (!window) fail("cannot open a window");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, smallest_width, smallest_height);
    return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // The hint must come before the initialisation that reads it. Override priority makes it win
    // over an environment variable.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot reach a display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are initialised as the class declares them, so the declarations must keep this order:
// video, window, context. Destruction then runs the other way.
Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(open_window(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    // Pixels, not window units; on a dense display there can be more of them. At least 1 each way
    // is returned, so callers can divide by it.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

void Window::keep_screen_awake(bool awake) {
    // Awake means that the screen saver is off; nothing is called if that already holds.
    if (awake == (SDL_IsScreenSaverEnabled() == SDL_FALSE)) return;
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

Bitmap Window::capture() const {
    Bitmap image(int(size().x), int(size().y));
    Gl().ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL hands over the bottom row first, so rows change places around the middle. With height
    // 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    // Alpha left over from blending would otherwise make parts of the saved picture see-through.
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Window::save_screenshot(const std::string& png) const {
    Bitmap image = capture();
    // The surface borrows the pixels of `image` without copying them, so `image` is declared first
    // and outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                           image.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0) fail("cannot write " + png);
}

}  // namespace razmgah
