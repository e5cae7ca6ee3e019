// The enemy that walks up to the hero and strikes; flags make it a flyer or a bomber.
#pragma once

#include "enemies/enemy.hpp"

namespace razmgah {

class EnemyBase final : public Enemy {
public:
    static void describe(Schema<EnemyBase>& schema);

    void start() override;
    void update() override;
    void fixed_update() override;

    void takedamageEN(int damage) { take_blow(damage); }
    void takedamageENBL(int damage) override;
    void TAKEAKICK(int damage) override;
    // Raises the shield, or else the health, together with its full value.
    void Heal(int amount);
    void DIEFORBOMBERCODE() { die_if_spent(); }

    void chaseplayer() override;
    void stopchasingplayer() override;
    void stopchasingplayer1() { reset_trigger("walk"); }
    // End a slow-down and a stun, a little later.
    void CANWALK();
    void CANWALK1();

    // For the animation clips.
    void AttackPL();
    void attacksnd();
    void changetoshield();
    void changetonormal();
    void BombDie();

    std::string entype;  // its kind, which is also the name of its kill counter
    std::string Bomber = "f";
    std::string FLIGHT = "f";
    std::string dietype = "f";  // anything else leaves out the death animation
    float speedholder = 0;      // the speed to go back to
    int bomberonoroff = 0;      // a bomber lights its fuse only at 0
    float wait = 0;             // seconds by which the chase lags
    std::vector<Template> blooddecal;
    Ref<SceneObject> blooddecalplace;
    Template bombafterdeath;
    Ref<AudioSource> attacksound;

private:
    void take_blow_on_shield(int damage) override;
    void answer_blow(int damage) override;
    void answer_blast(int damage) override;
    void answer_burn(int damage) override;
    void perish() override;

    bool can_flinch() const { return ENBIG == "f" && Bomber == "f"; }
    void stun();
};

}  // namespace razmgah
