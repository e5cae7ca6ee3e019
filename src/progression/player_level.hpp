// The player's level and the experience bar that raises it.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Image;
class Text;

// One in every level: it takes the gains, shows the bar, and turns a full bar into a level.
class levelsystem : public Component {
public:
    static void describe(Schema<levelsystem>& schema);

    void start() override;
    void update() override;

    void levelupenemykill();
    void levelupenemykillMagicStone() { gain(0.015F); }
    void leveluphiddenitem() { gain(0.75F); }
    // A whole bar.
    void levelup();

    Ref<SceneObject> player1;
    Ref<SceneObject> onkilllevelupshower;  // shown at every gain
    Ref<Image> levelfill;
    Ref<Image> backing;  // filled alike, beneath it: the colours of the bar are translucent
    Ref<Text> leveltext;
    int a = 0;    // the level
    float b = 0;  // the bar; 1 is full
    Template levelupscreen;

private:
    // What a kill is worth at the stored level.
    void Levelupset();
    void gain(float amount);
    void set_bar(float value);
    void fill_bar() const;
    void raise_level();
};

// Shows the stored level.
class levelshow : public Component {
public:
    static void describe(Schema<levelshow>& schema);

    void update() override;

    Ref<Text> text;
};

}  // namespace razmgah
