#include "platform/store/save_store.hpp"

#include <limits>

#include <gtest/gtest.h>

namespace razmgah {
namespace {

constexpr IntKey counter{"counter"};
constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

// A counter or a purse that has reached the end of the range stays there instead of wrapping round.
TEST(SaveStore, CountersStopAtTheEndsOfTheIntRange) {
    const struct {
        int held, amount, expected;
    } cases[] = {
        {most - 1, 1, most},    {most, 1, most},    {most - 5, 100, most}, {most, least, -1},
        {least + 1, -1, least}, {least, -1, least}, {least, most, -1},     {0, least, least},
    };
    for (const auto& [held, amount, expected] : cases) {
        SaveStore save;
        save.set(counter, held);
        EXPECT_EQ(save.add(counter, amount), expected) << held << " + " << amount;
        EXPECT_EQ(save.get(counter), expected) << held << " + " << amount;
    }
}

// Some keys are written under one type and read under another; the reader gets its own type's default.
TEST(SaveStore, AKeyReadAsAnotherTypeGivesThatTypesDefault) {
    SaveStore save;
    save.set(TextKey("Gun"), "12");
    save.set(IntKey("levelfill"), 1);
    save.set(FloatKey("number"), 2.5F);
    EXPECT_EQ(save.get(IntKey("Gun")), 0);
    EXPECT_EQ(save.get(FloatKey("levelfill")), 0.0F);
    EXPECT_EQ(save.get(TextKey("number")), "");
    EXPECT_FALSE(save.get(FlagKey("number")));
    EXPECT_EQ(save.add(IntKey("Gun")), 1);  // counting over a text starts from nothing
}

}  // namespace
}  // namespace razmgah
