/*
 * Plays through the world map's gates and reads the world statistics, both staged over a save that
 * the test fills in first. Every gate is tried one key short and then with its exact price, on one
 * map, so the gates opened earlier stay open behind the later ones.
 */
#include "world/gates.hpp"

#include "platform/ui/text.hpp"
#include "shell/keys/progress.hpp"
#include "support/hero_stage.hpp"

namespace razmgah {
namespace {

using WorldMap = HeroStage;

TEST_F(WorldMap, EachGateTakesExactlyItsKeysOrNone) {
    const std::pair<std::string, std::vector<int>> gates[] = {
        {"2", {1}}, {"3", {1, 2}}, {"4", {2, 3}}, {"5", {4}}, {"6", {5, 4}}, {"End", {1, 2, 3, 4, 5}},
    };
    stage("[{use: world_map}]");
    for (const auto& [id, price] : gates) {
        SCOPED_TRACE(id);
        // One of each key in the price except the last, which is set to 0: for gate 6, one key of
        // world 5 and none of world 4.
        for (const int world : price) save().set(keys::world_keys(world), world != price.back());
        tap("Lock" + id);
        tap("OpenGate");
        EXPECT_TRUE(object("Gate" + id).find_below("TooFewKeys")->active());
        EXPECT_TRUE(object("Lock" + id).active());

        save().add(keys::world_keys(price.back()));
        tap("OpenGate");
        // The price was held exactly, so all five counts must now be zero.
        for (int world = 1; world <= 5; ++world) EXPECT_EQ(save().get(keys::world_keys(world)), 0);
        EXPECT_FALSE(touch_point("OpenGate"));
        tap("Close");
        EXPECT_TRUE(touch_point("World" + id));
    }
}

TEST_F(WorldMap, StatisticsStandInTheColumnsOfTheirWorlds) {
    const std::tuple<const char*, const char*, const char*> cells[] = {
        {"w6_kill", "Of6", "Kills"},    {"evil_kill", "OfEnd", "Kills"}, {"guardianw5_kill", "Of5", "Guardians"},
        {"koze", "Of4", "Secret1"},     {"kado", "Of5", "Secret1"},      {"snowball", "Of5", "Secret0"},
        {"matarsak", "Of3", "Secret0"},
    };
    // The values run from 1 to 7, all different, so a count shown in another cell's place cannot
    // pass.
    for (int value = 1; const auto& [key, column, row] : cells) save().set(IntKey(key), value++);
    stage("[{use: world_statistics}]");
    for (int value = 1; const auto& [key, column, row] : cells) {
        EXPECT_EQ(object(column).find_below(row)->find_below("Count")->get<Text>()->text, std::to_string(value++));
    }
}

}  // namespace
}  // namespace razmgah
