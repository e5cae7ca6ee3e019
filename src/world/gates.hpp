// The world map: the gates that keys open, their locks, and the counts of each world.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Text;
struct Gate;

// The panel of one gate.
class key_manager : public Component {
public:
    static void describe(Schema<key_manager>& schema);

    void start() override { allstart(); }

    // Refreshes the panel.
    void allstart();

    std::string PANEL = "w1";  // the world behind the gate
    std::array<Ref<Text>, 5> key_counts;
    Ref<SceneObject> buy, bought, error;  // shown while it is shut, once it is open, and for too few keys

private:
    void open(const Gate& gate);
};

// Takes the locks of the open worlds off the map.
class world_manager : public Component {
public:
    static void describe(Schema<world_manager>& schema);

    void start() override { Starter(); }
    void Starter();

    std::vector<Ref<SceneObject>> worldlock;  // of worlds 2 to 5, the end world and world 6
};

// Fills the page of world statistics.
class world_score : public Component {
public:
    static void describe(Schema<world_score>& schema);

    void start() override;

    std::vector<Ref<Text>> kill;               // worlds 1 to 5, the final enemy and world 6
    std::vector<Ref<Text>> guardian, secret1;  // worlds 1 to 6
    std::vector<Ref<Text>> secret2;            // worlds 1, 4 and 5
};

}  // namespace razmgah
