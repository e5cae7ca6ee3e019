// The run's points and scores, and the endless run that is built ahead of the player.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Text;

// One in every level.
class newmode_mng : public Component {
public:
    // The people met on an endless run.
    enum class Npc { blacksmith, musician, assassin, poet };

    static void describe(Schema<newmode_mng>& schema);

    void start() override;
    void update() override;

    // Builds the next chunk or room of the endless run at the marker.
    void Create_Env();
    // Fills the lose panel.
    void ending();
    // Ends every speed potion.
    void ResetALL();

    // From the fighting or the calm music to the opening music, and back.
    void audioupper() { change_music(sndstartlow, snd1low, snd1); }
    void audioCalmupper() { change_music(sndstartlow, sndcalmlow, sndcalm); }
    void audiolower() { change_music(snd1low, sndstartlow, sndstart); }
    void audioCalmlower() { change_music(sndcalmlow, sndstartlow, sndstart); }

    // The operations DO_AHANGARTALK, DO_DODUKTALK, DO_ASSASSINTALK and DO_POETRYTALK.
    void talk_to(Npc npc);
    void deleterdone();

    int world = 1;       // whose kills the lose panel shows
    int mohitcount = 0;  // chunks so far
    int midboss = 20;    // the counts at which the two boss rooms are due
    int shopandendboss = 40;
    Ref<SceneObject> deleter;  // the sign of the person whose panel is open
    // The opening, fighting and calm music, each with its quiet variant.
    Ref<SceneObject> sndstart, sndstartlow, snd1, snd1low, sndcalm, sndcalmlow;
    std::array<Template, 4> talks;  // by Npc
    Ref<Text> pointscoretxt, highscoretxt, worldscore, killscorebest;
    Ref<SceneObject> pointer;             // the HUD's point counter
    Ref<SceneObject> CR_Point;            // the marker of the last build
    std::vector<Template> ENVs;           // the chunks to draw from
    std::vector<Ref<SceneObject>> clone;  // the chunk last made from each template
    std::array<Template, 3> Bossroom;     // mid-boss, shop and boss, end
    std::array<Ref<SceneObject>, 3> Bossclone;
    int a = 0;      // which template the last chunk came from
    int kept = 0;   // pieces kept behind the newest, counting it: older ones are destroyed; 0 keeps them all
    Template rear;  // put where the oldest piece kept begins, so that the road behind ends there and not in the void
    Ref<SceneObject> ui_travel, ui_ahangar, ui_ahangar_talk, ui_doduk, ui_assassin, ui_poetry;

private:
    void build_chunk();
    SceneObject* build_at_marker(Template piece);
    void change_music(SceneObject* rising, SceneObject* falling, SceneObject* finisher);
    void keep_recent(SceneObject* made);

    std::deque<Ref<SceneObject>> made_;  // the pieces built, oldest first
    Ref<SceneObject> rear_;              // the wall at the near end of the oldest of them
};

// The trigger near the end of a chunk, which asks for the next one.
class newmode_event : public Component {
public:
    static void describe(Schema<newmode_event>& schema);

    void on_trigger_enter(Collider& other) override;

    int a = 1;  // 2 once it has fired
};

// A pick-up that is worth run points.
class getpoint : public Component {
public:
    static void describe(Schema<getpoint>& schema);

    void Point_Add();

    int classpoint = 1;
};

}  // namespace razmgah
