// The end of a run, and the notices that a level shows on the way.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class AudioSource;

class gamemanager : public Component {
public:
    static void describe(Schema<gamemanager>& schema);

    // The player has died: shows the score, and starts the level again.
    void endgame();
    void restart();
    // Ends a pause and restarts a second later.
    void reseter();

    void NOTIFI() { notif.activate(); }
    void NOTIFY_QUEST() { Qnotif.activate(); }
    void hittingshield() { canvasonhittingshield.activate(); }
    void SLOW();
    // Around a scripted scene.
    void PLSTOP();
    void PLMOVE();
    void buttonsizechange();

    bool gamehasended = false;
    float restartDelay = 1;
    Ref<SceneObject> losepanel;
    Ref<SceneObject> mainsnd;  // the level's music
    Ref<AudioSource> losesnd, slowmo;
    Ref<SceneObject> player;
    Ref<SceneObject> button_anything;
    Ref<SceneObject> canvasonhittingshield;  // the hint on striking an enemy's shield
    Ref<SceneObject> notif, Qnotif;          // the notices of a completed challenge and quest
};

}  // namespace razmgah
