// Pictures baked from the sheets of art, and the named recolourings that can be laid over them.
#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace razmgah {

class Node;
class Texture;
struct Binding;

// A sprite in the world is this many of its pixels to the unit.
inline constexpr float pixels_per_unit = 100;

// Sizes are in the pixels of the drawing, with y pointing down.
struct SpriteData {
    std::string name;
    Texture* texture = nullptr;
    Rect uv;
    Rect bounds;      // around the pivot
    Vec2 border_min;  // nine-slice borders: left and top
    Vec2 border_max;  // right and bottom
};

// Empty, or a picture that lives as long as the engine.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData& data) : data_(&data) {}

    explicit operator bool() const { return data_ != nullptr; }
    const SpriteData* operator->() const { return data_; }
    friend bool operator==(Sprite, Sprite) = default;

private:
    const SpriteData* data_ = nullptr;
};

// Maps a picture's brightness onto a ramp from `dark` to `light`, keeping its shading. The default changes nothing.
struct Material {
    Color dark{0, 0, 0};
    Color light;
    float strength = 0;

    friend bool operator==(const Material&, const Material&) = default;
};

void read(const Node& node, Sprite& sprite, const Binding& binding);      // "folder/sheet/id"
void read(const Node& node, Material& material, const Binding& binding);  // a name from content/materials.yaml

}  // namespace razmgah
