// The pause, and what the back key does in levels and in menus.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class AudioSource;

// Pauses a level, and opens the screens that the pause panel offers.
class backbtn : public Component {
public:
    static void describe(Schema<backbtn>& schema);

    void update() override;

    // Shows the panel and stops time, or the reverse.
    void Pause();
    // The pause button.
    void UIPAUSE();
    void startshower();
    void Skillshow() { open(Skill); }
    void CHALLENGESHOW() { open(Challenge); }
    void bioshow() { open(BIO); }
    // Lets the skills learned during the pause take effect.
    void Skill_Set();
    void NormalTime();
    void Exit();

    // Content names an object of the scene, or a template as {template: NAME}.
    struct StartPanel {
        Ref<SceneObject> object;
        Template source;
    };

    std::string startmenu = "f";  // "t": `START` takes the place of `bpanel`
    Ref<SceneObject> bpanel;      // the pause panel
    StartPanel START;
    Template Skill, Challenge, BIO;  // the skill, challenge and bestiary screens
    Ref<SceneObject> Skill1;         // the screen made last
    int a = 0;                       // latch: the back key is heard only at 0
    SceneName leave_to = "menu";     // the scene that the way out of the level leads to

private:
    void open(Template screen);
};

void read(const Node& node, backbtn::StartPanel& panel, const Binding& binding);

// Lets the buttons of a template reach the scene's `backbtn`.
class startmng : public Component {
public:
    static void describe(Schema<startmng>& schema);

    void start() override;

    // Leaves for the menu and forgets the checkpoint.
    void exit_command();

    Ref<backbtn> back_btn;
};

// In a menu, the back key swaps one panel for another.
class backbtnmenu : public Component {
public:
    static void describe(Schema<backbtnmenu>& schema);

    void update() override;

    Ref<SceneObject> panelActive, panelDActive;  // shown, hidden
    Ref<AudioSource> AUDIO;
};

}  // namespace razmgah
