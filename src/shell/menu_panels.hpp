// The small moving parts of the menus: tips, the pop-up at the start, and switches.
#pragma once

#include <array>
#include <vector>

#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class Image;
class Text;

// The carousel of tips.
class manupanelcode : public Component {
public:
    static constexpr int page_count = 8;

    static void describe(Schema<manupanelcode>& schema);

    void start() override;
    void update() override;

    void circleselect(int circle);
    void resetB() { b = 0; }

    std::vector<Ref<Image>> circles;              // the page dots; the lit one tells which page is showing
    std::vector<Sprite> sprpic;                   // each page's picture
    Ref<Image> basepic;                           // shows it
    Ref<Text> basetxt;                            // shows the tip
    std::array<Ref<SceneObject>, page_count> BT;  // each page's button
    int b = 0;                                    // 1 while the next page is waited for

private:
    void turn_page();
};

// When the menu starts: checks for the very-hard reward and, from the second run on, shows one of five pop-ups.
class bundlepopUp : public Component {
public:
    static void describe(Schema<bundlepopUp>& schema);

    void start() override;

    Ref<SceneObject> gold, contactus, rateus, powerup, wheel;
    int b = 0;  // the pop-up drawn
};

// Hides the offers that the player owns, and shows what they gave.
class ontextchange : public Component {
public:
    static constexpr std::size_t offer_count = 11;

    static void describe(Schema<ontextchange>& schema);

    void update() override;

    std::array<Ref<SceneObject>, offer_count> offers, goods;
};

// Follows the setting for on-screen help.
class quest_tracker_onoroff : public Component {
public:
    static void describe(Schema<quest_tracker_onoroff>& schema);

    void update() override;

    Ref<SceneObject> header, body;
};

// Keeps `objecttoenable` active exactly when `dis` is not.
class showonactive : public Component {
public:
    static void describe(Schema<showonactive>& schema);

    void update() override;

    Ref<SceneObject> dis, objecttoenable;
};

}  // namespace razmgah
