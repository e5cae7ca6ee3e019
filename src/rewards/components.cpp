/*
 * Registers the reward components, each under a fixed name, and then has add_reward_tables add to
 * the same registry.
 */
#include "rewards/components.hpp"

#include "platform/scene/registry.hpp"
#include "rewards/calendar.hpp"
#include "rewards/chests.hpp"
#include "rewards/dues.hpp"
#include "rewards/fortune_wheel.hpp"
#include "rewards/gifts.hpp"
#include "rewards/honours.hpp"
#include "rewards/shown_while_shut.hpp"
#include "rewards/tables.hpp"

namespace razmgah {

// The name is a string apart from the type, so renaming a class leaves its registered name as it
// was. In each pair here the two are equal. A new component needs a line of its own.
void register_rewards(Registry& registry) {
    registry.add<CHEST_MNG>("CHEST_MNG");
    registry.add<DuesSettler>("DuesSettler");
    registry.add<reward_daily>("reward_daily");
    registry.add<fortunewheel>("fortunewheel");
    registry.add<pieceinventory>("pieceinventory");
    registry.add<gift>("gift");
    registry.add<link>("link");
    registry.add<SocialButtons>("SocialButtons");
    registry.add<ShownWithSocialPages>("ShownWithSocialPages");
    registry.add<vh_reward>("vh_reward");
    registry.add<ShownWhileShut>("ShownWhileShut");
    registry.add<nickname>("nickname");
    registry.add<banner>("banner");
    registry.add<Bannershower>("Bannershower");
    registry.add<PlayerBadge>("PlayerBadge");

    add_reward_tables(registry);
}

}  // namespace razmgah
