// Every baked sprite and every material, by name.
#pragma once

#include <deque>

#include "platform/core/names.hpp"
#include "platform/drawing/sprite.hpp"
#include "platform/drawing/texture.hpp"

namespace razmgah {

class Art {
public:
    // Reads the indexes only; no picture is read before it is drawn.
    Art(const std::string& baked_folder, const std::string& materials_file);

    // An empty sprite if there is none of that name.
    Sprite find(std::string_view name) const;
    // Sorted.
    Names names() const;
    // The names of the sheets: those of the sprites without their last part.
    const Names& sheets() const { return sheets_; }

    // These fail with the nearest valid name.
    Sprite sprite(const Node& name) const;
    const Material& material(const Node& name) const;

private:
    void read_index(const std::string& path);
    void read_materials(const Node& materials);

    std::deque<Texture> pictures_;
    NameMap<SpriteData> sprites_;
    Names sheets_;
    NameMap<Material> materials_{{"none", Material{}}};
};

}  // namespace razmgah
