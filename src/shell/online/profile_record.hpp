// The 23 values of which the server keeps a copy, as they go over the wire. See docs/server.md.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/web/web.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {

class SaveStore;

// In the order of the wire: the numbers, and then the texts.
inline constexpr std::array profile_number_keys{keys::coin,           keys::player_level,   keys::gem,
                                                keys::high_score,     keys::hero_orbs(1),   keys::hero_orbs(2),
                                                keys::hero_orbs(3),   keys::hero_orbs(4),   keys::hero,
                                                keys::skill_points,   keys::banner,         keys::kills,
                                                keys::soldier_kills,  keys::world_kills(1), keys::world_kills(2),
                                                keys::world_kills(3), keys::world_kills(4), keys::world_kills(5),
                                                keys::title};
// The flags of the heroes that are sold travel as they are stored, whatever they hold.
inline constexpr std::array profile_text_keys{
    TextKey(keys::hero_bought(5).name()), TextKey(keys::hero_bought(6).name()), TextKey(keys::hero_bought(7).name()),
    TextKey(keys::hero_bought(8).name())};

struct ProfileRecord {
    static constexpr std::size_t size = profile_number_keys.size() + profile_text_keys.size();

    static std::string_view field_name(std::size_t index);
    static ProfileRecord in(const SaveStore& save);
    // Nothing if a field is missing or is no whole number; further fields are ignored.
    static std::optional<ProfileRecord> parse(std::span<const std::string> fields);

    int number(const IntKey& key) const;
    WebForm form_for(const std::string& user) const;
    // Writes all but the banner and the title, which stay the device's own choice, and but what the player has changed
    // since the save held `before`.
    void write_to(SaveStore& save, const ProfileRecord& before) const;

    std::array<int, profile_number_keys.size()> numbers{};
    std::array<std::string, profile_text_keys.size()> texts;
};

// A decimal number from the server, which may have a sign, and blanks around it.
std::optional<int> parse_wire_number(std::string_view text);

}  // namespace razmgah
