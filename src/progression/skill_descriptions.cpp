/*
 * Builds the icon, title, tag and text for a node of a hero's tree from tables of Persian wording.
 * gains_of gathers figures from body_powers, then from skill_powers, then from the hero's own rows
 * here, and keeps those of the asked node. describe_skill lets the first gain set the icon, title
 * and tag, and joins the texts of them all. The tables are tied together by position: by hero
 * index, and by the order of the Figure enums.
 */
#include "progression/skill_descriptions.hpp"

#include <fmt/core.h>

#include "heroes/hero_profiles.hpp"
#include "heroes/skill_powers.hpp"

namespace razmgah {
namespace {

// In the texts {0} is the amount, {1} the hero's own ability and {2} its special strike. One without an icon has that
// ability's; one without a title only ever follows another.
struct Effect {
    std::string_view icon, title, tag, text;
};

// Stands in for a node with no gain at all; gains_of adds it so that its list is never empty.
constexpr Effect step{"cards/roster/step", "پله", "", "خودش اثری ندارد و گامی است به سوی مهارت بعدی."};
// Placed by hand in own_gains, since the fallback would say that a further skill follows.
constexpr Effect last_step{"cards/roster/step", "پله‌ی آخر", "",
                           "خودش اثری ندارد و گامی است به سوی کامل کردن درخت و گرفتن سنگ جادویی."};

// In the order of BodyPower::Figure.
constexpr Effect body_effects[] = {
    {"ui/icons/heart", "سخت‌جانی", "+{0}", "{0} عدد به جانت اضافه می‌شود."},
    {"cards/roster/recovery", "نفس تازه", "{0}",
     "اگر جانت کمتر از {0} باشد، کم‌کم تا {0} پر می‌شود."},
    {"ui/icons/boot", "گام تند", "+{0}", "سرعت دویدن {0} عدد بیشتر می‌شود."},
};

// In the order of SkillPower::Figure.
constexpr Effect melee_effects[] = {
    {"ui/hud/light", "حمله‌ی سبک", "+{0}",
     "آسیب حمله‌ی سبک {0} عدد بیشتر می‌شود."},
    {"ui/hud/heavy", "حمله‌ی سنگین", "+{0}",
     "آسیب حمله‌ی سنگین {0} عدد بیشتر می‌شود."},
    {"ui/hud/spear", "نیزه‌ی تیز", "+{0}", "آسیب یورش نیزه {0} عدد بیشتر می‌شود."},
    {"ui/icons/energy", "دست چابک", "",
     "حمله‌های سبک و سنگین {0} ثانیه زودتر آماده می‌شوند."},
    {"ui/hud/heavy_bow", "کمان چابک", "",
     "حمله‌ی سنگین {0} ثانیه زودتر آماده می‌شود."},
};

// The icon is left empty, so the ability's glyph is used: where this leads at node 17 of hero 13,
// the path is ui/hud/thunder and the tag +3.
constexpr Effect damage{"", "نیروی {1}", "+{0}", "آسیب {1} {0} عدد بیشتر می‌شود."};
constexpr Effect charges{"cards/roster/pouch", "ذخیره‌ی {1}", "+{0}", "در هر نبرد {0} {1} بیشتر داری."};
constexpr Effect cooldown{"ui/icons/clock", "آمادگی {1}", "-{0}",
                          "{1} {0} ثانیه زودتر آماده می‌شود."};
constexpr Effect duration{"", "{1} پایدار", "+{0}", "{1} {0} ثانیه بیشتر می‌ماند."};
constexpr Effect healing_use{"ui/hud/heal", "شفا با {1}", "+{0}",
                             "هر بار که {1} را به کار ببری، {0} جان می‌گیری."};
constexpr Effect dash{"ui/hud/dash_right", "جاخالی چابک", "-{0}",
                      "جاخالی {0} ثانیه زودتر آماده می‌شود."};
// Text alone: it follows dash at node 8 of hero 4. Put first, it would leave the node without a
// title or tag.
constexpr Effect far_dash{.text = "جهش آن هم بلندتر می‌شود."};
constexpr Effect special_sooner{"ui/icons/battle", "آمادگی {2}", "-{0}", "{2} {0} حمله زودتر می‌رسد."};
constexpr Effect special_damage{"ui/icons/battle", "نیروی {2}", "+{0}",
                                "آسیب {2} {0} عدد بیشتر می‌شود."};
constexpr Effect short_fuse{"", "فتیله‌ی کوتاه", "-{0}",
                            "بمب {0} ثانیه زودتر می‌ترکد."};
constexpr Effect wide_blast{"", "انفجار بزرگ", "", "انفجار {1} تا کمی دورتر می‌رسد."};
constexpr Effect quick_rage{"", "خون جوشان", "",
                            "نوار خشم با هر ضربه {0} درصد بیشتر پر می‌شود."};
constexpr Effect blocks{"", "سپر استوار", "+{0}",
                        "سپر پیش از شکستن {0} ضربه بیشتر تاب می‌آورد."};
constexpr Effect healing_break{"ui/hud/heal", "سپر جان‌بخش", "+{0}",
                               "هر بار که سپر بشکند، {0} جان می‌گیری."};
// The 3 and 6 are written out in the words, not filled in from the amount, so a change to the
// burn's damage has to be made here by hand.
constexpr Effect burn{"ui/hud/rage", "آتش تیز", "+3",
                      "دشمن بیشتر می‌سوزد و آسیب هر زبانه از 3 به 6 می‌رسد."};
constexpr Effect showers{"ui/hud/rain_arrow", "ترکش پُر", "+{0}", "در هر نبرد {0} باران تیر بیشتر داری."};
constexpr Effect healing_shower{"ui/hud/heal", "باران جان‌بخش", "+{0}",
                                "با هر باران تیر {0} جان می‌گیری."};
// Hero 6 has this as its sole own gain at nodes 2 and 8, so the title there has to come from a
// body or skill power, which gains_of puts ahead of it.
constexpr Effect laser_sooner{.text = "تیر نور {0} حمله زودتر می‌رسد."};
constexpr Effect big_bolt_sooner{.text = "نوبت آن هم {0} گلوله زودتر می‌رسد."};
constexpr Effect laser{"ui/hud/heavy_bow", "نیروی تیر نور", "+{0}",
                       "آسیب تیر نور {0} عدد بیشتر می‌شود."};
constexpr Effect small_bolt{"ui/hud/bolts", "گلوله‌ی آتش", "+{0}",
                            "آسیب گلوله‌ی کوچک {0} عدد بیشتر می‌شود."};
constexpr Effect big_bolt{"ui/hud/bolts", "گلوله‌ی بزرگ", "+{0}",
                          "آسیب گلوله‌ی بزرگ {0} عدد بیشتر می‌شود."};
constexpr Effect healing{"", "دست شفا", "+{0}", "درمان {0} جان بیشتر می‌دهد."};
// The amount is the whole health on return, not an addition, so the tag has no plus. The 15 it
// replaces is fixed in the text.
constexpr Effect revival{"ui/hud/up", "جان دوباره", "{0}",
                         "هنگام بازگشت از مرگ، به جای 15 جان، {0} جان می‌گیری."};
// Also a total: 3 at node 8 and 4 at node 17 are the bolts per throw, not bolts added.
constexpr Effect volley{"ui/hud/rain_arrow", "رگبار جادو", "{0}",
                        "هر بار {0} تیر جادو با هم پرتاب می‌شود."};
constexpr Effect thrust{
    "ui/hud/spear", "نیزه‌ی تیز", "+{0}",
    "آسیب نیزه در تندر و ضربه‌ی ویژه {0} عدد بیشتر می‌شود."};

// The special strike is named as on the hero's card; only heroes 7 and 13 have one.
struct Ability {
    // The glyph is the last part of a path under ui/hud. The special stays empty where a hero has
    // none, so effects that use {2} belong in the rows of heroes 7 and 13.
    std::string_view glyph, name, special;
};

constexpr Ability abilities[hero_count] = {
    {"bomb", "بمب"},
    {"bomb_small", "کوزه"},
    {"rage", "خشم"},
    {"spear", "یورش نیزه"},
    {"shield", "سپر"},
    {"disk", "چرخ"},
    {"arrow", "تیر"},
    {"explosive", "ترقه", "چرخش میل"},
    {"heal", "درمان"},
    {"bolts", "تیر جادو"},
    {"shield_power", "سپر آتش"},
    {"knife", "خنجر"},
    {"poison", "ابر زهر"},
    {"thunder", "تندر", "ضربه‌ی ویژه"},
};

struct Gain {
    int node;
    // Points at the constants above, which live as long as the program, so a Gain can be copied
    // freely.
    const Effect* effect;
    float amount = 0;
};

std::vector<Gain> body_gains(int hero) {
    std::vector<Gain> gains;
    for (const BodyPower& power : body_powers(hero)) {
        // The figure serves directly as the index, so a new BodyPower::Figure needs its row in
        // body_effects at the same place.
        gains.push_back({power.node, &body_effects[int(power.figure)], float(power.amount)});
    }
    return gains;
}

// These figures are applied by the heroes' own components and projectiles: change both together.
// clang-format off
const std::vector<Gain> own_gains[hero_count] = {
    /* 0 */ {{2, &short_fuse, 1}, {8, &charges, 1}, {14, &charges, 1}},
    /* 1 */ {{2, &wide_blast}, {8, &charges, 1}, {14, &charges, 1}},
    /* 2 */ {{2, &quick_rage, 0.5F}, {14, &quick_rage, 0.45F}, {16, &healing_use, 5}, {17, &last_step}},
    /* 3 */ {{8, &cooldown, 2}, {15, &cooldown, 2}},
    /* 4 */ {{2, &dash, 1}, {5, &blocks, 5}, {8, &dash, 1}, {8, &far_dash}, {14, &cooldown, 2},
             {16, &healing_break, 2}, {17, &blocks, 5}},
    /* 5 */ {{2, &burn}, {5, &charges, 2}, {14, &damage, 5}, {16, &healing_use, 2}, {17, &damage, 5},
             {17, &charges, 3}, {18, &dash, 1}, {19, &dash, 1}},
    /* 6 */ {{2, &laser_sooner, 1}, {3, &damage, 2}, {5, &showers, 1}, {8, &laser_sooner, 1}, {12, &damage, 2},
             {14, &laser, 3}, {15, &damage, 2}, {16, &healing_shower, 3}, {17, &laser, 2}, {17, &showers, 2},
             {18, &dash, 1}, {19, &dash, 1}},
    /* 7 */ {{2, &special_sooner, 2}, {5, &charges, 1}, {8, &special_damage, 2}, {14, &damage, 2}, {14, &charges, 1},
             {16, &healing_use, 2}, {17, &damage, 2}, {17, &charges, 1}, {18, &dash, 1}, {19, &dash, 1}},
    /* 8 */ {{0, &small_bolt, 2}, {2, &healing, 3}, {5, &cooldown, 2}, {6, &small_bolt, 2}, {8, &charges, 1},
             {14, &healing, 3}, {15, &big_bolt, 5}, {15, &big_bolt_sooner, 2}, {16, &revival, 30}, {17, &cooldown, 1}},
    /* 9 */ {{2, &damage, 1}, {5, &cooldown, 1}, {8, &volley, 3}, {14, &damage, 1}, {17, &volley, 4}},
    /* 10 */ {{2, &cooldown, 1}, {5, &duration, 2}, {8, &duration, 1}, {8, &cooldown, 1}, {14, &duration, 2},
              {16, &healing_use, 5}, {17, &cooldown, 1}},
    /* 11 */ {{2, &damage, 3}, {5, &charges, 1}, {8, &cooldown, 2}, {14, &damage, 5}, {16, &healing_use, 2},
              {17, &charges, 1}},
    /* 12 */ {{2, &damage, 1}, {5, &charges, 1}, {8, &duration, 2}, {14, &damage, 1}, {14, &cooldown, 2},
              {16, &healing_use, 2}, {17, &charges, 1}},
    /* 13 */ {{2, &thrust, 1}, {5, &special_sooner, 2}, {8, &cooldown, 2}, {14, &thrust, 1}, {14, &cooldown, 2},
              {17, &damage, 3}, {18, &dash, 1}, {19, &dash, 1}},
};
// clang-format on

// The first one gives the node its name and picture.
std::vector<Gain> gains_of(int hero, int node) {
    std::vector<Gain> gains = body_gains(hero);
    for (const SkillPower& power : skill_powers(hero)) {
        gains.push_back({power.node, &melee_effects[int(power.figure)], power.amount});
    }
    gains.insert(gains.end(), own_gains[hero].begin(), own_gains[hero].end());
    // The order of the rest is kept, so at node 8 of hero 4 dash still stands before far_dash.
    std::erase_if(gains, [node](const Gain& gain) { return gain.node != node; });
    if (gains.empty()) gains.push_back({node, &step});
    return gains;
}

}  // namespace

SkillDescription describe_skill(int hero, int node) {
    // The hero is not checked here and must be a valid index; a node that no table mentions simply
    // comes out as a step.
    const Ability& ability = abilities[hero];
    const auto fill = [&](std::string_view pattern, const Gain& gain) {
        // The patterns are picked at run time, hence fmt::runtime. All three values are passed
        // each time and a pattern uses those it names; whole floats print without a decimal point,
        // 2 rather than 2.0.
        return fmt::format(fmt::runtime(pattern), gain.amount, ability.name, ability.special);
    };
    const std::vector<Gain> gains = gains_of(hero, node);
    const Effect& main = *gains.front().effect;

    SkillDescription description{
        .icon = main.icon.empty() ? fmt::format("ui/hud/{}", ability.glyph) : std::string(main.icon),
        .title = fill(main.title, gains.front()),
        .tag = fill(main.tag, gains.front()),
    };
    for (const Gain& gain : gains) {
        if (!description.text.empty()) description.text += ' ';
        // Each gain is filled with its own amount: hero 5's own gains at node 17 give one sentence
        // with 5 and one with 3, while the tag has room for the first gain's figure alone.
        description.text += fill(gain.effect->text, gain);
    }
    return description;
}

}  // namespace razmgah
