
/*
 * Draws taunts repeatedly in several worlds and counts the distinct lines, while the talk holds
 * the clock still.
 */
#include "world/taunts.hpp"
#include "platform/ui/text.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

using Taunts = HeroStage;

TEST_F(Taunts, EachWorldDrawsFromItsOwnLinesAndTheEndWorldNamesTheHero) {
    for (const auto& [world, count] : {std::pair{"w1", 4}, {"w2", 3}, {"w5", 4}, {"w6", 3}, {"wend", 1}}) {
        save().set(keys::hero, 4);
        load(world);
        std::set<std::string> lines;
        // With four lines drawn evenly, fifty rolls miss a given one less than once in a million.
        for (int roll = 0; roll < 50; ++roll) {
            the<DIAL_MNG>().StartDial();
            lines.insert(get<Text>("Words").text);
        }
        EXPECT_EQ(lines.size(), count) << world;
        EXPECT_EQ(clock().time_scale, 0);
    }
    EXPECT_THAT(get<Text>("Words").text, testing::HasSubstr("امید"));
    // Staging another scene must set the clock going again.
    stage("[]");
    EXPECT_EQ(clock().time_scale, 1);
}

}  // namespace
}  // namespace razmgah
