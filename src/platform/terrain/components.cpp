/*
 * Registers the four terrain component types under the names that content files use for them, each
 * name spelled the same as its class.
 */
#include "platform/terrain/components.hpp"

#include "platform/scene/registry.hpp"
#include "platform/terrain/terrain.hpp"
#include "platform/terrain/terrain_renderer.hpp"
#include "platform/terrain/terrain_scatter.hpp"

namespace razmgah {

void register_terrain(Registry& registry) {
    registry.add<Terrain>("Terrain");
    registry.add<TerrainSection>("TerrainSection");
    registry.add<TerrainRenderer>("TerrainRenderer");
    registry.add<TerrainScatter>("TerrainScatter");
}

}  // namespace razmgah
