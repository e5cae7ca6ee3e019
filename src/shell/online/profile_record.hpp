// The 23 values of which the server keeps a copy, as they go over the wire. See docs/server.md.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "heroes/hero_profiles.hpp"
#include "platform/web/web.hpp"
#include "rewards/catalogue.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {

class SaveStore;

// What the save may hold under each number of the profile. A value outside that is no value of the key.
struct WireNumber {
    IntKey key;
    int lowest = 0;
    int highest = std::numeric_limits<int>::max();
};

// In the order of the wire: the numbers, and then the texts.
inline constexpr std::array profile_numbers{
    WireNumber{keys::coin},
    WireNumber{keys::player_level, 1, keys::top_player_level},
    WireNumber{keys::gem},
    WireNumber{keys::high_score},
    WireNumber{keys::hero_orbs(1)},
    WireNumber{keys::hero_orbs(2)},
    WireNumber{keys::hero_orbs(3)},
    WireNumber{keys::hero_orbs(4)},
    WireNumber{keys::hero, 0, hero_count - 1},
    WireNumber{keys::skill_points},
    WireNumber{keys::banner, 0, banner_count - 1},
    WireNumber{keys::kills},
    WireNumber{keys::soldier_kills},
    WireNumber{keys::world_kills(1)},
    WireNumber{keys::world_kills(2)},
    WireNumber{keys::world_kills(3)},
    WireNumber{keys::world_kills(4)},
    WireNumber{keys::world_kills(5)},
    WireNumber{keys::title, 0, title_count},
};
// The flags of the heroes that are sold: "t" bought; "0", "f" or nothing not bought.
inline constexpr std::array profile_text_keys{
    TextKey(keys::hero_bought(5).name()), TextKey(keys::hero_bought(6).name()), TextKey(keys::hero_bought(7).name()),
    TextKey(keys::hero_bought(8).name())};

struct ProfileRecord {
    static constexpr std::size_t size = profile_numbers.size() + profile_text_keys.size();

    static std::string_view field_name(std::size_t index);
    static ProfileRecord in(const SaveStore& save);
    // Reads the fields in order up to the first that is missing or holds no value that its key may hold; that one and
    // those after it count as not sent. Fields after the last are ignored.
    static ProfileRecord parse(std::span<const std::string> fields);

    int number(const IntKey& key) const;
    WebForm form_for(const std::string& user) const;
    // Whether field `index` came with the record.
    bool has(std::size_t index) const { return index < sent; }
    bool has(const IntKey& key) const;
    // Takes that field and those after it as not sent.
    void cut_at(const IntKey& key);
    // Writes the fields sent, the texts only if all four came, but for the banner and the title, which stay the
    // device's own choice, and but what the player has changed since the save held `before`.
    void write_to(SaveStore& save, const ProfileRecord& before) const;

    std::array<int, profile_numbers.size()> numbers{};
    std::array<std::string, profile_text_keys.size()> texts;
    std::size_t sent = size;  // the fields, from the first, that hold values
};

// A decimal number from the server, which may have a sign, and blanks around it.
std::optional<int> parse_wire_number(std::string_view text);

}  // namespace razmgah
