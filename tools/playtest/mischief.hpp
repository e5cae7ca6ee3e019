// Treats the game worse than a player would, to see what breaks.
#pragma once

#include <functional>

#include "hands.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/names.hpp"

namespace razmgah {
class Component;
}

namespace razmgah::playtest {

class Mischief {
public:
    Mischief(Engine& engine, Hands& hands, std::uint64_t seed, std::function<void()> run_frame)
        : engine_(engine), hands_(hands), random_(seed), run_frame_(std::move(run_frame)) {}

    // Random touches and keys. Fails if they take anything that is spent below 0, or leave the player stranded.
    void shake(long frames);
    // Calls its operations and writes its fields, in random order and with odd values, for as long as it lives.
    // Each deed is printed beforehand, as the line of a script that would repeat it.
    void meddle(Component& component, int rounds);

private:
    void run_frames(int count);
    void find_way_back();
    void call_oddly(Component& component, std::size_t operation);
    void put_oddly(Component& component);

    Engine& engine_;
    Hands& hands_;
    Random random_;
    std::function<void()> run_frame_;
};

}  // namespace razmgah::playtest
