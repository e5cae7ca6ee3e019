/*
 * Binds each online component type to the name under which content files ask for it. The strings
 * are part of the content format, so renaming a class must leave its string alone, and a new
 * component needs a line here.
 */
#include "shell/online/components.hpp"

#include "platform/scene/registry.hpp"
#include "shell/online/account.hpp"
#include "shell/online/leaderboards.hpp"
#include "shell/online/profile_download.hpp"
#include "shell/online/rewarded_video.hpp"

namespace razmgah {

void register_online(Registry& registry) {
    registry.add<getuserinfo>("getuserinfo");
    registry.add<GetData>("GetData");
    registry.add<Login_check>("Login_check");
    registry.add<checkforlogin>("checkforlogin");
    registry.add<showifnotsign>("showifnotsign");
    registry.add<ServerNotice>("ServerNotice");
    registry.add<leaderboard>("leaderboard");
    registry.add<leaderboard1>("leaderboard1");
    registry.add<leaderboard2>("leaderboard2");
    registry.add<leaderboard3>("leaderboard3");
    registry.add<AD_TAP>("AD_TAP");
}

}  // namespace razmgah
