// Save keys: chests, the wheel, gifts, titles and player banners.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

// Timestamps: the local time in ticks of 100 ns since the year 1, as decimal text.
inline constexpr TextKey last_wheel_spin{"lastwheelspinned"};
inline constexpr TextKey last_daily_chest{"lastrew"};
inline constexpr TextKey last_daily_reward{"lastrewdaily"};
inline constexpr std::string_view long_ago = "5";

inline constexpr IntKey reward_day{"rewnumber"};               // the day reached in the reward calendar
inline constexpr IntKey quest_chests{"questchest"};            // chests held
inline constexpr IntKey magic_chest_steps{"magic_chest"};      // steps used
inline constexpr IntKey history_chest_steps{"history_chest"};  // steps used
inline constexpr FlagKey very_hard_reward{"vh_reward"};        // earned by finishing the story on very hard

// Won from a chest and not yet paid.
inline constexpr IntKey coins_due{"coin_due"};
inline constexpr IntKey gems_due{"gem_due"};

// 1 while the reward for following the link is still to be paid.
inline constexpr IntKey discord_reward{"discord"};
inline constexpr IntKey telegram_reward{"telegram"};
inline constexpr IntKey instagram_reward{"instagram"};
inline constexpr int link_reward_open = 1;

// The flags of the promo codes, all named "gift...", are in the settings.

inline constexpr IntKey title{"nickname"};  // the selected title, 1 to 35
inline constexpr int no_title = 0;
constexpr FlagKey title_unlocked(int number) { return FlagKey("nick", number); }

inline constexpr IntKey banner{"banner"};                      // the selected player banner, 0 to 12
inline constexpr IntKey wheel_banner_pieces{"banner_fw_rew"};  // won at the wheel
// Banners 1 to 10.
constexpr IntKey banner_pieces(int number) { return IntKey("banner", number, "_rew"); }
// Banners 1 and 2.
constexpr FlagKey banner_bought(int number) { return FlagKey("banner", number, "buy"); }

}  // namespace razmgah::keys
