// The roster: how heroes are unlocked, bought, leafed through and selected.
#pragma once

#include "heroes/hero_profiles.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

class AudioSource;
class Slider;
class Text;

struct UnlockRule {
    enum class Kind { always, orbs, second_world, quests, gems };

    Kind kind;
    int goal = 1;  // orbs, quests or the price
    int orb = 0;   // which kind of orb
};

const UnlockRule& unlock_rule(int hero);
bool hero_unlocked(const SaveStore& save, int hero);

class HERO_BUY_EQUIP : public Component {
public:
    static void describe(Schema<HERO_BUY_EQUIP>& schema);

    void start() override { Onstart(); }

    // Brings the screen up to date. It never locks a hero again.
    void Onstart();
    void howmuch(int price) { b = price; }
    void HEROBUY(int hero);
    void HEROSLCT(int hero);

    std::vector<Ref<SceneObject>> buybtn, boughtbtn;  // the locked and the owned state; entry 0 is hero 1's
    std::array<Ref<Text>, hero_count> labels;         // of the select buttons
    int b = 0;                                        // the price in gems of the next purchase
    Ref<AudioSource> succes, failed;                  // the sounds of a purchase and of a refusal
    Ref<SceneObject> refusal;                         // shown with `failed`
};

// Shows one hero's page at a time.
class HERO_SELECT : public Component {
public:
    static void describe(Schema<HERO_SELECT>& schema);

    void update() override;

    void R_PANEL() { turn_by(1); }
    void L_PANEL() { turn_by(-1); }
    void CHRESET();
    void turn_to(int page);

    int Activepanel = 0;
    std::array<std::vector<Ref<SceneObject>>, hero_count> pages;
    Ref<SceneObject> left, right;  // the arrows

private:
    void turn_by(int step);
    void show(int page);
};

// Shows how near a hero is to being unlocked. Every part is optional.
class UnlockProgress : public Component {
public:
    static void describe(Schema<UnlockProgress>& schema);

    void start() override { update(); }
    void update() override;

    int hero = 0;
    Ref<Slider> bar;
    Ref<Text> label;
    Ref<SceneObject> while_locked;
    // The first hero is only lent: once put down, he has to be unlocked like the others.
    Ref<SceneObject> while_lent;
};

}  // namespace razmgah
