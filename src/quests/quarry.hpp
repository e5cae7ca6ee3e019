// What quests and daily challenges send the player after: enemies and breakable props, each with its counter.
#pragma once

#include <string_view>

namespace razmgah {

// The views point at string literals, which live as long as the program, so entries can be copied
// freely, as the challenge goals do to change a name.
struct Quarry {
    // The save key of the counter is made from this text. Changing it would start a new counter at
    // its default and leave the saved one behind.
    std::string_view kind;  // also the name of its counter
    // Inserted as it stands into sentences such as that of a kill goal, after the count.
    std::string_view name;
    std::string_view picture;
};

namespace quarry {

// The order of these entries has no effect; lists elsewhere pick them by name, and the order of
// those lists is what may matter.
inline constexpr Quarry mushroom{"mush_kill", "قارچ", "enemies/w1/mushroom/portrait"};
inline constexpr Quarry worm{"worm", "کرم", "enemies/w1/worm/head"};
inline constexpr Quarry swamp_skeleton{"skel_kill", "اسکلت مرداب", "enemies/w1/swamp_skeleton/head"};
inline constexpr Quarry goblin{"goblin_kill", "گابلین", "enemies/w1/goblin/head"};
inline constexpr Quarry bat{"bat_kill", "خفاش", "enemies/w1/bat/body"};
inline constexpr Quarry soldier{"soldier_kill", "سرباز", "enemies/w2/soldier/head"};
// Sorcerer, magus and jinn have similar kinds but separate counters, so a kill of one does not
// advance a goal for another.
inline constexpr Quarry sorcerer{"magic", "جادوگر", "enemies/w2/sorcerer/head"};
inline constexpr Quarry possessed{"nighten_kill", "تسخیرشده", "enemies/w2/possessed/head"};
inline constexpr Quarry fire_bat{"batevil_kill", "خفاش اهریمنی", "enemies/w2/fire_bat/body"};
inline constexpr Quarry bomber{"bomber_kill", "انتحاری", "enemies/w2/bomber/body"};
inline constexpr Quarry tomb{"tomb_kill", "گور نفرین‌شده", "enemies/w2/tomb/head"};
inline constexpr Quarry archer{"arrowman", "کماندار", "enemies/w2/archer/head"};
inline constexpr Quarry burnt_skeleton{"skel2_kill", "اسکلت سوخته", "enemies/w2/burnt_skeleton/head"};
// This name holds a zero-width non-joiner, while the daily challenges replace it with a spelling
// that has a space. A change to the name here therefore does not reach them.
inline constexpr Quarry spearman{"spearman_sld", "سرباز نیزه‌دار", "enemies/w4/spearman/head"};
inline constexpr Quarry swordsman{"swordman_sld", "سرباز شمشیرزن", "enemies/w4/swordsman/head"};
inline constexpr Quarry magus{"magicman_sld", "سرباز جادوگر", "enemies/w4/magus/head"};
// Separate from archer and snow_archer: the three count under "arrowman_sld", "arrowman" and
// "arrowmansnow". The picture's folder is called archer too, but lies under w4.
inline constexpr Quarry bowman{"arrowman_sld", "سرباز کماندار", "enemies/w4/archer/head"};
inline constexpr Quarry spear_skeleton{"spearskel", "اسکلت نیزه‌دار", "enemies/w5/spear_skeleton/head"};
inline constexpr Quarry armoured_skeleton{"armorskel", "اسکلت زره‌پوش",
                                          "enemies/w5/armoured_skeleton/head"};
inline constexpr Quarry snow_archer{"arrowmansnow", "کماندار حرفه‌ای", "enemies/w5/archer/head"};
inline constexpr Quarry samurai{"samurayi_kill", "سامورایی", "enemies/w6/samurai/head"};
inline constexpr Quarry jinn{"magicguy", "جن کویر", "enemies/w6/jinn/head"};
inline constexpr Quarry gunner{"gunner", "تفنگدار", "enemies/w6/gunner/head"};

// Props are counted through kinds just like enemies, but their challenge goals use a sentence
// about breaking and one fixed count.
inline constexpr Quarry pumpkin{"kado", "کدو", "props/breakables/kado"};
inline constexpr Quarry scarecrow{"matarsak", "مترسک", "props/breakables/matarsak"};
inline constexpr Quarry dummy{"dummy", "حریف تمرینی", "props/breakables/dummy"};
inline constexpr Quarry jar{"koze", "کوزه", "props/breakables/koze"};

}  // namespace quarry

// The worlds 1 to 5 have a guardian each.
inline constexpr int guarded_worlds = 5;

// Worlds 1 to 6.
constexpr std::string_view world_ordinal(int world) {
    // World 1 takes index 0 and world 6 index 5. Nothing checks the range, so the caller must keep
    // to it; the result stays valid because the literals outlive the array.
    constexpr std::string_view ordinals[] = {"اول", "دوم", "سوم", "چهارم", "پنجم", "ششم"};
    return ordinals[world - 1];
}

constexpr std::string_view guardian_picture(int world) {
    // There is one picture fewer than there are ordinals, so world 6 is valid above but not here.
    // Raising guarded_worlds without adding a picture would still compile and give an empty path
    // for the new world.
    constexpr std::string_view pictures[guarded_worlds] = {
        "enemies/w1/guardian/head", "enemies/w2/guardian/head", "enemies/w3/guardian/head",
        "enemies/w4/guardian/head", "enemies/w5/guardian/head",
    };
    return pictures[world - 1];
}

}  // namespace razmgah
