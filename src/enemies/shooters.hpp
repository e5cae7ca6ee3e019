// What lets the enemies' bolts fly.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/binding.hpp"

namespace razmgah {

class AudioSource;

// Makes bolts when an attack clip says so.
class arrowshot : public Component {
public:
    static void describe(Schema<arrowshot>& schema);

    void shot();
    void shotmultiple();
    void shotmorethanone();  // one of the three templates
    void shotPIS();          // from the second of `shootplaces`
    void heal();             // one bolt for each living enemy

    std::string multiple = "f";  // "t": every shot is a volley of four
    Template projectile, projectile1, projectile2;
    Ref<SceneObject> shootplace;
    std::vector<Ref<SceneObject>> shootplaces;
    std::vector<Ref<SceneObject>> enemy_S;  // those alive at the last healing volley

private:
    void fire(Template bolt, const SceneObject* place);
    void fire_from(int place);
};

// What the two shooters share: a bolt at a fixed rhythm.
class RhythmicShooter : public Component {
public:
    float timebtwshot = 0;       // seconds to the next shot
    float starttimebwwshot = 0;  // and between two
    Template projectile;
    Ref<SceneObject> player;

protected:
    template <class T>
    static void describe_rhythm(Schema<T>& schema);
    void count_down(const SceneObject* muzzle);
};

// A shooter that drifts up to the hero's head, keeps its distance or backs away.
class enemyfire : public RhythmicShooter {
public:
    static void describe(Schema<enemyfire>& schema);

    void update() override;

    float speed = 0;
    float stoppingdistance = 0;
    float retreatdistance = 0;
    float tooloarz = 0;  // its scale
};

// A shooter that stays where it is.
class enemyfirestay : public RhythmicShooter {
public:
    static void describe(Schema<enemyfirestay>& schema);

    void update() override;

    std::string playershot = "t";  // "t": only while the player is in range; "f": always
    Ref<SceneObject> shotpoint;
    float angerrange = 0;
};

// The sound of a special attack.
class enemySPatackSND : public Component {
public:
    static void describe(Schema<enemySPatackSND>& schema);

    void SP_SND();
    void SP_SNDRandom();  // one time in five

    Ref<AudioSource> SPATCKSND;
};

}  // namespace razmgah
