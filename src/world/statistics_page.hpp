// The page of the player's lifetime counters.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Text;

// Reads the counters once, and the time played in every frame.
class statistics : public Component {
public:
    static constexpr std::size_t line_count = 25;

    static void describe(Schema<statistics>& schema);

    void start() override;
    void update() override;

    // Content knows each line's text by the line's name, and its count by that name with an "s".
    std::array<Ref<Text>, line_count> texts;
    std::array<int, line_count> counts{};
    Ref<Text> timeplay;
    float a = 0;  // seconds played
};

}  // namespace razmgah
