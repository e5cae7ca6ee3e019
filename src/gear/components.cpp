#include "gear/components.hpp"

#include "gear/weight_rule.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

void register_gear(Registry& registry) {
    registry.add<Armor_Vazn>("Armor_Vazn");
}

}  // namespace razmgah
