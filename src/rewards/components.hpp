// The components of chests, the calendar, the wheel, gifts, titles and banners, and the tables that their screens list.
#pragma once

namespace razmgah {

class Registry;

void register_rewards(Registry& registry);

}  // namespace razmgah
