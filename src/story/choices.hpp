// What the story remembers of the player's choices, and the screens that read it: the last choice at a fork, its
// consequences, the reactions of the people met, and the endings.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// The choice screen of forks 2 to 4. Its extreme choices stay covered until the moral score reaches 120 or -120.
class finalchoice : public Component {
public:
    static void describe(Schema<finalchoice>& schema);

    void start() override;
    void update() override;

    void Finalgood() { choose(2, "G"); }
    void Finaldef() { choose(2, "D"); }
    void Finalbad() { choose(2, "B"); }
    void Finalgoodpart2() { choose(3, "G"); }
    void Finaldefpart2() { choose(3, "D"); }
    void Finalbadpart2() { choose(3, "B"); }
    void Finalgoodpart3() { choose(4, "G"); }
    void Finaldefpart3() { choose(4, "D"); }
    void Finalbadpart3() { choose(4, "B"); }

    int a = 0;  // the moral score
    Ref<SceneObject> badlock, goodlock;

private:
    void choose(int fork, std::string_view way) const;
};

// Shows what came of the choices at forks 2 to 4.
class finalchoiceresult : public Component {
public:
    static void describe(Schema<finalchoiceresult>& schema);

    void update() override;  // fork 2
    void PART3();
    void PART4();

    Ref<SceneObject> good, def, bad;  // fork 2
    Ref<SceneObject> good1, bad1;     // fork 4
    Ref<SceneObject> good2, bad2;     // fork 3
};

// The reactions of the story's people to what was chosen before, fired when the scene starts.
class npc_event : public Component {
public:
    static void describe(Schema<npc_event>& schema);

    void start() override;

    WiredEvent hootanevent, hootaneventbad;
    WiredEvent naderevent, nadereventdef, nadereventbad;
    WiredEvent meryeventgood, meryeventbad;
    WiredEvent borzoeventgood, borzoeventbad;
    WiredEvent bijangoodevent, bijandefevent, bijanbadevent;
    WiredEvent kiandokhtgoodevent, kiandokhtbadevent;
    WiredEvent siavashgoodevent, siavashdefevent, siavashbadevent;
    WiredEvent lasteventG, lasteventB, lasteventR;
    WiredEvent LASTREDEVENT, LASTREDEVENT2;
    WiredEvent ENDINGEVENTBAD, ENDINGEVENTFARID;
};

// Uncovers the endings whose faction stands high enough.
class ENDINGEVENT : public Component {
public:
    static void describe(Schema<ENDINGEVENT>& schema);

    void start() override;

    Ref<SceneObject> A, B, C;  // the covers over the green, red and blue endings
};

}  // namespace razmgah
