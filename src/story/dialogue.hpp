// The story's conversations and the three faction bars that their answers move.
#pragma once

#include <array>

#include "platform/drawing/sprite.hpp"
#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Animator;
class Image;
class Text;
class dialogue_lines;

// Buttons play a conversation through its triggers; its answers raise or lower the red, green and blue bars, which it
// shows as numbers on the HUD, coloured by how high they stand.
class dialogsystem : public Component {
public:
    static void describe(Schema<dialogsystem>& schema);

    // Brings the stored bars back into 0 to 100, and opens the conversation if it starts by itself.
    void start() override;
    // Keeps the fields equal to the stored bars, and shows them.
    void update() override;

    void startdial() { play("start"); }
    void answer1() { play("answer1"); }
    void answer2() { play("answer2"); }
    void answer3() { play("answer3"); }
    void answer4() { play("answer4"); }
    void Card() { play("minigame"); }
    void end() { play("end"); }
    void end1() { play("end1"); }

    // A raise counts as a good choice for that faction even when its bar is full, and then stores nothing.
    void redhigh(int value);
    void greenhigh(int value);
    void bleuhigh(int value);
    // `value1` is negative. An empty bar stays as it is.
    void redlow(int value1);
    void greenlow(int value1);
    void bleulow(int value1);

    // The conversation gives the fighter a shotgun.
    void gunchng();
    // Marks one of the story's people, unless the mark is already the stronger one.
    void khodayar();
    void sasan();
    void farbod();

    Ref<Text> redfaction, greenfaction, bluefaction;                    // the pop-ups of the last change
    Ref<Text> redfactionshower, greenfactionshower, bluefactionshower;  // the HUD numbers
    std::string onstart = "t";
    Ref<Animator> animator;
    Ref<dialogue_lines> lines;  // the conversation's steps, where they are written as data
    std::vector<Sprite> QUIZ_SPRITE;
    int quizicon_shower = 0;
    Ref<Image> quiz_objcet;
    int high = 0;
    int low = 0;
    bool replaying = false;      // while an answer taken before in this visit is taken again: the bars stay
    int a = 50, b = 50, c = 50;  // red, green and blue

private:
    struct Bar;
    void play(std::string_view trigger);
    void raise(const Bar& bar, int value);
    void lower(const Bar& bar, int value);
};

// The text colour of a bar's number.
Color faction_colour(int value);

// A conversation written as data: each step names its speaker, their portrait, the line and up to three answers, and
// where each trigger of the conversation leads from it. It shows the current step on its panel.
class dialogue_lines : public Component {
public:
    struct Answer {
        std::string text;
        WiredEvent actions;  // before the answer's trigger, such as "dialogsystem.greenhigh 20"
    };
    struct Step {
        std::string name;
        std::string speaker;
        Sprite portrait;
        std::string line;
        std::vector<Answer> answers;
        std::string card;  // the label of the duel's button, where the step offers one
        std::vector<std::pair<std::string, std::string>> go;  // trigger, then the step it leads to ("" closes)
        std::string entered_by;  // a trigger that leads here from any step, or while the panel is closed
        WiredEvent on_show;
    };

    static void describe(Schema<dialogue_lines>& schema);

    void start() override;

    // What an answer button calls: the answer's actions, then its trigger on the conversation.
    void choose(int number);
    // A trigger of the conversation. "start" opens it at the first step. A trigger that the step does not name leads
    // to the step entered by it, where there is one, even while the panel is closed (the duel's end, a choice screen's
    // answer); else it does nothing, except that "end", "end1" and "minigame" close the panel.
    void take(std::string_view trigger);
    const Step* current() const;

    std::vector<Step> steps;
    Ref<SceneObject> panel;  // shown while a step is
    Ref<Text> speaker;
    Ref<Image> portrait;
    Ref<Text> line;
    std::array<Ref<SceneObject>, 3> answer_buttons;
    std::array<Ref<Text>, 3> answer_labels;
    Ref<SceneObject> card_button;
    Ref<Text> card_label;
    Ref<SceneObject> continue_button;  // shown where a step offers neither answers nor the duel: it plays "end"
    Ref<dialogsystem> conversation;
    WiredEvent on_minigame;  // "minigame", the duel's trigger
    WiredEvent on_close;
    std::string shown;  // the step's name, or empty while the panel is closed

private:
    void show(const Step* step);
};

void read(const Node& node, dialogue_lines::Answer& answer, const Binding& binding);
void read(const Node& node, dialogue_lines::Step& step, const Binding& binding);

// More triggers for a conversation's animation.
class DIALCHANGER : public Component {
public:
    static void describe(Schema<DIALCHANGER>& schema);

    Ref<Animator> animator;
};

// Shows one of its texts, picked by an earlier choice of the story.
class TEXTSHOWER : public Component {
public:
    static void describe(Schema<TEXTSHOWER>& schema);

    void start() override;

    std::vector<std::string> textdone;
    Ref<Text> textplace;
    int textshower = 0;   // by the third fork
    int textshower1 = 0;  // by the eighth
    int textshower2 = 0;  // by the sixth
    std::string a = "t";  // which of the three: "t", "f" or "k"
};

}  // namespace razmgah
