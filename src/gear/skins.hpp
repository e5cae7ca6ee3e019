// The stored skin and quest figure, shown when their scene starts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/content/template.hpp"
#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Image;

inline constexpr int skin_count = 35;

// Shows the figure of the chosen "SKIN" and hides the others; a skin it does not know changes nothing.
class skinshow : public Component {
public:
    static void describe(Schema<skinshow>& schema);

    void start() override;

    // In field order: skin1-skin13, skinb1, skinb2, skinf1-skinf5, skin14-skin19, skinb3-skinb6, skinr1-skinr3,
    // skin20, skin21.
    std::array<Ref<SceneObject>, skin_count> figures;
};

// The object shown for a skin, as its place among skinshow's fields; none for a skin outside 0 to 34.
int figure_of_skin(int skin);

// Gives the profile picture of the chosen "SKIN".
class skinpicshow : public Component {
public:
    static void describe(Schema<skinpicshow>& schema);

    void start() override;

    std::vector<Sprite> skin;  // by "SKIN"
    Ref<Image> userProfile;
    int a = 0;  // "SKIN" as last read
};

// Shows the chosen quest figure; its buttons choose the one shown from the next start on.
class questmanskinshow : public Component {
public:
    static void describe(Schema<questmanskinshow>& schema);

    void start() override;

    void choose(int figure);  // skinset1-skinset3

    std::array<Ref<SceneObject>, 3> figures;  // skin1-skin3
};

// Makes the chosen quest figure from its template at a place, and may dress the player's object for it.
class questmanplshow : public Component {
public:
    static void describe(Schema<questmanplshow>& schema);

    void start() override;

    Ref<SceneObject> parent;     // where the figure stands
    std::vector<Template> skin;  // by "questskin"
    int a = 0;                   // "questskin" as last read
    int b = 0;                   // 1: the player's object takes the animation machine `animatename`
    int c = 0;                   // 1: the player's object is drawn twice as large
    std::string animatename;
    int rot = 0;            // degrees about the vertical axis: at 180 the figure faces the other way
    Ref<SceneObject> made;  // the figure made in place of its template
};

}  // namespace razmgah
