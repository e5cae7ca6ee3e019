// The screens that show which quests and which story challenges are done.
#pragma once

#include "platform/scene/registry.hpp"

namespace razmgah {

class Image;
struct Quest;

class Quest_done : public Component {
public:
    static void describe(Schema<Quest_done>& schema);

    void start() override;

    // Switches on the marks of the done quests; it switches none off.
    void OnStart();

    std::vector<Ref<Image>> GNRL, KILL, CHAR;  // the marks of the general, kill and hero quests, by quest number
};

// The rows of the board: `text`, `picture`, `inset`, `has_inset`, `counter`, `target` and `has_bar`.
std::vector<TableRow> board_rows(const std::vector<Quest>& quests);

// Shows how near a saved counter is to a target when it starts.
class CounterBar : public Component {
public:
    static void describe(Schema<CounterBar>& schema);

    void start() override;

    std::string counter;
    int target = 1;
};

// Ticks off the challenges of the story levels.
class Challengeshower : public Component {
public:
    static void describe(Schema<Challengeshower>& schema);

    void update() override;

    std::array<Ref<SceneObject>, 27> ticks;  // tik1 to tik27
};

}  // namespace razmgah
