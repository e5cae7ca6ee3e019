// A Cairo image with its drawing context.
#pragma once

#include <memory>

#include <cairo.h>

namespace razmgah {

struct CairoImage {
    CairoImage(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          context(cairo_create(surface.get()), cairo_destroy) {}

    // Cairo keeps a pixel as one word, 0xAARRGGBB, and puts no gap between such rows.
    std::uint32_t* words() const {
        cairo_surface_flush(surface.get());
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    }

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

}  // namespace razmgah
