// The enemy that keeps its distance and shoots or casts.
#pragma once

#include "enemies/enemy.hpp"

namespace razmgah {

class ENEMYARROWMAN final : public Enemy {
public:
    static void describe(Schema<ENEMYARROWMAN>& schema);
    ENEMYARROWMAN() { starthealthSH = 100; }

    void start() override;
    void update() override;
    void fixed_update() override { push_if_kicked(); }

    void takedamageAR(int damage) { take_blow(damage); }
    void takedamageENBL(int damage) override;
    void TAKEAKICK(int damage) override;

    void chaseplayer() override;
    void stopchasingplayer() override;

    std::string type;           // its kind, which is also the name of its kill counter
    float magiccloserange = 0;  // within this distance it uses its close attack
    Ref<SceneObject> shieldeffectclone;

private:
    void take_blow_on_shield(int damage) override { hit_shield(damage); }
    void answer_blow(int damage) override;
    void answer_blast(int damage) override { answer_blow(damage); }
    void perish() override;
    void keep_shield_effect(SceneObject* effect) override { shieldeffectclone = effect; }

    void stand_and_shoot();
};

}  // namespace razmgah
