// The lines of the narrator that take turns in the menu and on the pause panel.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"

namespace razmgah {

class Text;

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

}  // namespace razmgah
