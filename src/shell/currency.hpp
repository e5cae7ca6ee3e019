// How coins and skill points reach the player, and the pop-up that tells of it.
#pragma once

#include <array>

#include "platform/drawing/painter.hpp"
#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Text;

// One in a scene: every grant of coins goes through it, and it keeps the HUD's totals up to date.
class CoinManager : public Component {
public:
    static constexpr int keyed_worlds = 5;

    static void describe(Schema<CoinManager>& schema);

    void start() override;
    void update() override;

    // What an enemy of world 1 to 5 drops: the operations ADDCoinW1 to ADDCoinW5. Other worlds pay as the first.
    void drop_for_kill(int world);
    // A coin picked up in a level.
    void ADDCoinMohit();
    // What magic stones 6, 12 and 16 may add to a kill.
    void ADDCoinMagicStone();
    void ADDCoinMs();
    void ADDHealMS();
    // The deaths of the final enemy and of a guardian.
    void AddcoinEvil();
    void ADDCoinGUARDIAN();
    // Rewards that come without a pop-up.
    void ADDCoinchlng() { grant(10); }
    void ADDCoingift() { grant(20); }
    void ADDCoinnewmode() { grant(50); }
    void ADDCoinBigchlng() { grant(100); }
    void ADDCoincontactus() { grant(15); }
    // One skill point, unless another was granted a moment ago.
    void ADDSkill();

    std::string scenename;
    int coin = 0;  // the totals as this component last saw them
    int skill = 0;
    int gem = 0;
    int timer = 0;                 // 1 while skill points are locked
    Ref<Text> text, text2, text3;  // coins, skill points, gems
    Ref<SceneObject> skillobj;     // shown when a skill point is gained
    std::array<Template, keyed_worlds> levelupkeyw;

private:
    void grant(int coins);
    void grant_with_pop_up(int coins);
    void show_coin_text();
    void check_hero_quests();
    void award_world_key();
};

// The pop-up that shows a currency's new total.
class materialshower : public Component {
public:
    static void describe(Schema<materialshower>& schema);

    void NOTIF();

    // "c" coins, "g" gems, "wood", "cloth", "stone" the camp's materials; anything else shows the pop-up as it is
    std::string materialmodel;
    Ref<SceneObject> materialui;        // its first child is the icon, and its first text the total
    std::array<Sprite, 2> materialpic;  // coin, gem
    std::array<Sprite, 3> camppic;      // wood, cloth, stone
};

// Has the scene's pop-up, if it has one, show the coins held.
void show_coin_pop_up(const Scene& scene);

// A coin lying in a level: the player's touch takes it.
class Collisionoff : public Component {
public:
    static void describe(Schema<Collisionoff>& schema);

    void on_trigger_enter(Collider& other) override;

    Ref<SceneObject> object1;  // hidden when the coin is taken
    WiredEvent on_taken;
};

}  // namespace razmgah
