// A colour button: writes one colour of the fighter's look into the save and has the preview show it.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace razmgah {

class Scene;

// One per swatch; the page sets every field. `Color_SET` writes a colour name (hair, beard, brows, eyes);
// `Color_SET_Helmet` writes a material index into whichever "_cl" key `prefsname` names, gear or weapon.
class color_custom : public Component {
public:
    static void describe(Schema<color_custom>& schema);

    void on_enable() override;

    void Color_SET();
    void Color_SET_Helmet();

    // Whether the save holds this swatch's colour under its key (its name where it has one, else its index) for the
    // piece that is worn: a swatch of a row counts only while that row's piece is the one its slot wears.
    bool holds_its_colour() const;
    // Shows `mark` exactly while the swatch's colour is the one in use.
    void show_mark();

    std::string s = "f";  // "t": the swatch sits in the weapon shop and refreshes its weapon preview
    std::string prefsname;
    std::string color;
    int HELMET_COLOR = 0;
    std::string row;        // the gear or weapon row whose colours this swatch is one of; none for the face's
    Ref<SceneObject> mark;  // what tells the colour in use from the others
    bool in_use = false;    // what `mark` shows, as it last showed it
};

// Moves the marks of the swatches on show to the colours that the save now holds; whatever writes a colour key
// calls it. A swatch out of sight marks itself when it comes into view.
void mark_colours_in_use(const Scene& scene);

}  // namespace razmgah
