// The small moving parts of the menus: tips, tickers, the pop-up at the start, and switches.
#pragma once

#include <array>

#include "platform/drawing/sprite.hpp"
#include "platform/scene/binding.hpp"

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

    std::vector<Ref<Image>> circles;  // the page dots; the lit one tells which page is showing
    std::vector<Sprite> sprpic;
    Ref<Image> basepic;
    Ref<Text> basetxt;
    std::array<Ref<SceneObject>, page_count> BT;  // each page's button
    int b = 0;                                    // 1 while the next page is waited for

private:
    void turn_page();
};

// Shows canned lines in a random order.
class ChatTicker : public Component {
public:
    std::vector<std::string> tx1;  // the lines
    Ref<Text> GameChat;
    int numberOfMessages = 14;  // lines are drawn from below this number
    int message = 0;            // the next line, counted from 1

protected:
    template <class T>
    static void describe_lines(Schema<T>& schema);

    void pick_line();
    void show_line() const;
};

// A new line every 8 seconds of real time.
class world_chatFA : public ChatTicker {
public:
    static void describe(Schema<world_chatFA>& schema);

    void start() override;
    void update() override;

    void DESTROYER() { remove(); }

    std::string a = "t";  // "t": ready for the next line; "f": one is showing

private:
    TimedRoutine show_next();

    bool line_due_ = false;
};

// A new line every 5 seconds of game time, so a pause keeps the one that it began with.
class PAUSE_MENUCHAT : public ChatTicker {
public:
    static void describe(Schema<PAUSE_MENUCHAT>& schema);

    void start() override;

    void Chat();

private:
    TimedRoutine keep_chatting();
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
