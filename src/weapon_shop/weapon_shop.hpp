// The weapon shop: the fighter's melee weapon, secondary weapon and grenade, bought for coins and chosen.
#pragma once

#include <array>
#include <map>
#include <string>

#include "shell/shops.hpp"
#include "weapon_shop/weapon_table.hpp"

namespace razmgah {

class Button;
class Text;

class Weapon_Custom : public StoreMain {
public:
    static void describe(Schema<Weapon_Custom>& schema);

    void start() override;

    // The buy operations, named after the owned keys: frag1, sword1 ... shamkhal1.
    void buy(const WeaponItem& item);
    // Shows what is owned, and the camp's secret reward.
    void UpdateOnBuy();
    // A row of the melee or secondary family: marks it, writes its keys and has the preview redraw.
    void select(WeaponPage page, std::size_t row);
    // The explosive ("f") or the poison ("p") grenade.
    void select_grenade(bool poison);

    Ref<SceneObject> POTKREWLOCK;  // shown once the camp's orbs are all lit
    Ref<SceneObject> lockpotk, lockknife, lockfrag, lockshoty, lockmagicsword, lockmagicsword1;
    std::array<Ref<SceneObject>, 9> lockcl;  // over the reward colour buttons
    std::array<Ref<Button>, 9> cl_btn;
    Ref<SceneObject> rewwep1_lock;  // shown once the blacksmith's weapon reward is held
    Ref<Text> FRAG0_TXT, FRAG1_TXT;
    // The buy buttons, owned markers and colour covers, and the rows' labels, by their fields' names.
    std::map<std::string, Ref<SceneObject>, std::less<>> objects;
    std::map<std::string, Ref<Text>, std::less<>> labels;

private:
    void open_rewards();
    void open_levels();
    void mark_saved();
};

}  // namespace razmgah
