/*
 * Builds the tables of sprites and materials once, in the constructor, and answers lookups by name
 * from them. Each index record becomes a Texture in pictures_ and a SpriteData that points to it,
 * so pictures_ must keep its elements in place as it grows, which a deque does when appended to.
 * The two read functions let content nodes name a sprite or material of the engine's Art.
 */
#include "platform/drawing/art.hpp"

#include <cstring>

#include "platform/core/files.hpp"
#include "platform/drawing/sprite_index.hpp"
#include "platform/engine.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

Art::Art(const std::string& baked_folder, const std::string& materials_file) {
    for (const std::string& index : files_below(baked_folder, sprite_index_extension)) read_index(index);
    if (const auto yaml = read_file(materials_file)) read_materials(Node::parse(*yaml, materials_file));
}

void Art::read_index(const std::string& path) {
    const std::string bytes = read_file(path).value_or("");
    // Skips the first line. For an index that can't be read, npos + 1 wraps to 0 and the loop ends
    // at once.
    for (std::size_t at = bytes.find('\n') + 1; at < bytes.size();) {
        const std::size_t name_end = bytes.find('\n', at);
        SpriteEntry entry;
        if (name_end != std::string::npos && bytes.size() - name_end > sizeof entry) {
            // Copied, since a record may lie unaligned after a name of any length. The bytes are
            // taken as they are, so whatever writes them must use the same layout of SpriteEntry.
            std::memcpy(&entry, &bytes[name_end + 1], sizeof entry);
        }
        const StoredPicture& stored = entry.picture;
        if (std::min({stored.width, stored.height, stored.bitmap_bytes}) < 1 || stored.patch_count < 0) {
            throw ContentError(path + ":1: damaged; delete it and build again");
        }

        const std::string name = bytes.substr(at, name_end - at);
        Texture* picture = &pictures_.emplace_back(pictures_file(path), stored);
        // If a name occurs twice, the later record wins; the sorted order of the indexes makes
        // that repeatable.
        sprites_[name] = {name, picture, {{0, 0}, {1, 1}}, entry.bounds, entry.border_min, entry.border_max};
        // "body/arm/left" belongs to the sheet "body/arm"; a name without a slash is its own
        // sheet.
        const std::string sheet = name.substr(0, name.rfind('/'));
        if (std::ranges::find(sheets_, sheet) == sheets_.end()) sheets_.push_back(sheet);
        at = name_end + 1 + sizeof entry;
    }
}

void Art::read_materials(const Node& materials) {
    for (const auto& [name, body] : materials.entries()) {
        body.allow_keys({"dark", "light", "strength"});
        // An entry named "none" would replace the built-in one.
        materials_[name.text()] = {body.required("dark").color(), body.required("light").color(),
                                   body.number_or("strength", 1)};
    }
}

Sprite Art::find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? Sprite() : Sprite(found->second);
}

Names Art::names() const {
    Names names = names_in(sprites_);
    std::ranges::sort(names);
    return names;
}

Sprite Art::sprite(const Node& name) const {
    const Sprite found = find(name.text());
    // "none" may be absent from the table and then gives an empty sprite.
    if (!found && name.text() != "none") name.fail_unknown("sprite", names());
    return found;
}

const Material& Art::material(const Node& name) const {
    const auto found = materials_.find(name.text());
    // fail_unknown must not return here, as `found` is the end iterator.
    if (found == materials_.end()) name.fail_unknown("material", names_in(materials_));
    return found->second;
}

void read(const Node& node, Sprite& sprite, const Binding& binding) {
    sprite = binding.engine().art().sprite(node);
}

void read(const Node& node, Material& material, const Binding& binding) {
    material = binding.engine().art().material(node);
}

}  // namespace razmgah
